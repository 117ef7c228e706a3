// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the language databases from the text sources under texts/.
#include "folderconfig.h"
#include "textdatabase.h"
#include "textdatabasewriter.h"
#include "textsource.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

// Exit status is 2 when either option is missing, 1 when the folder configuration can't be read,
// has no password, or any language fails, and 0 otherwise. A failing language doesn't stop the
// others.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Builds geom.mdb, engl.mdb and germ.mdb from the text sources."));
    parser.addHelpOption();
    QCommandLineOption textsOption(QStringLiteral("texts"), QStringLiteral("Text sources folder."),
                                   QStringLiteral("dir"));
    QCommandLineOption outOption(QStringLiteral("out"),
                                 QStringLiteral("Application folder with pulvaris.ini."),
                                 QStringLiteral("dir"));
    parser.addOption(textsOption);
    parser.addOption(outOption);
    // QCommandLineParser::process handles --help itself and ends the program on an unknown option,
    // so the checks below only see known options.
    parser.process(app);

    QTextStream err(stderr);
    QTextStream out(stdout);
    if (!parser.isSet(textsOption) || !parser.isSet(outOption)) {
        err << "pulvaris-textdb: --texts and --out are required\n";
        return 2;
    }
    const QDir texts(parser.value(textsOption));
    const QString appFolder = parser.value(outOption);
    const data::FolderConfig config = data::FolderConfig::read(appFolder);
    if (!config.isReadable()) {
        // Errors are written as path, line and message, so editors and build tools can jump to the
        // configuration file.
        err << config.path() << ":1: " << config.error() << '\n';
        return 1;
    }
    const QString password = config.databasePassword();
    // Without a password no database is written at all, not even for languages whose sources load
    // cleanly.
    if (password.isEmpty()) {
        err << config.path() << ":1: no database/password setting\n";
        return 1;
    }

    // Collects failures instead of returning early, so every language gets its errors reported in
    // one run.
    bool failed = false;
    // Each language's sources stand in a folder named by its LanguageCode.
    for (const data::LanguageDatabase &language : data::languageDatabases()) {
        const QString code = QLatin1String(language.languageCode);
        const data::LoadedTexts loaded = data::loadLanguageTexts(texts.filePath(code));
        for (const QString &e : loaded.errors)
            err << e << '\n';
        // A language with any source error writes no database, which leaves any existing file for
        // it untouched.
        if (!loaded.errors.isEmpty()) {
            failed = true;
            continue;
        }
        // The database lands in the application folder under the file name its language entry
        // gives, beside pulvaris.ini.
        const QString file = QDir(appFolder).filePath(QLatin1String(language.fileName));
        QString error;
        if (!data::writeTextDatabase(file, loaded.texts, password, &error)) {
            err << file << ": " << error << '\n';
            failed = true;
            continue;
        }
        // Each missing entry is printed as its key and value, for example key x with value 3 as "x
        // 3", joined by commas. The line is printed even when nothing is missing, and then ends
        // after the colon.
        QStringList missing;
        for (auto it = loaded.missing.cbegin(); it != loaded.missing.cend(); ++it)
            missing << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        out << code << ": texts still missing: " << missing.join(QStringLiteral(", ")) << '\n';
    }
    return failed ? 1 : 0;
}
