// SPDX-License-Identifier: GPL-3.0-or-later
// Casts a chart and prints its fifteen houses with their texts, for terminals and scripts.
#include "appfolder.h"
#include "castreport.h"
#include "settingsstore.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace
{

// Written and flushed: a full disk or a closed pipe is an error, not a silent success.
bool writeAll(FILE *stream, const QString &text, QString *error)
{
    QFile out;
    if (!out.open(stream, QIODevice::WriteOnly)) {
        *error = out.errorString();
        return false;
    }
    const QByteArray bytes = text.toUtf8();
    if (out.write(bytes) != bytes.size() || !out.flush()) {
        *error = out.errorString();
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    const SettingsStore store;
    const CastRun run =
        runCast(args, data::findAppFolder(QCoreApplication::applicationDirPath()), store);
    QString error;
    if (!writeAll(stdout, run.output, &error)) {
        writeAll(stderr,
                 run.error +
                     QStringLiteral("pulvaris-cast: cannot write the output: %1\n").arg(error),
                 &error);
        return 1;
    }
    if (!run.error.isEmpty() && !writeAll(stderr, run.error, &error))
        return run.status == 0 ? 1 : run.status;
    return run.status;
}
