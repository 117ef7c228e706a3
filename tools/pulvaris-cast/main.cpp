// Casts a chart and prints its fifteen houses with their texts, for terminals and scripts.
#include "castreport.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();
    QTextStream out(stdout);
    QTextStream err(stderr);
    const CastRun run = runCast(args, QCoreApplication::applicationDirPath());
    out << run.output;
    err << run.error;
    return run.status;
}
