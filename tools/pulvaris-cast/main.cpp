// Casts a chart and prints its fifteen houses with their texts, for terminals and scripts.
#include "appfolder.h"
#include "castreport.h"
#include "settingsstore.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    const SettingsStore store;
    const CastRun run =
        runCast(args, data::findAppFolder(QCoreApplication::applicationDirPath()), store);
    QTextStream out(stdout);
    QTextStream err(stderr);
    out << run.output;
    err << run.error;
    return run.status;
}
