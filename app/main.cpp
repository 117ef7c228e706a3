// SPDX-License-Identifier: GPL-3.0-or-later
#include "appfolder.h"
#include "processstate.h"
#include "pulvarisversion.h"
#include "settingsstore.h"
#include "startup.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <optional>

namespace
{

bool hasDisplay()
{
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
           qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}

// The program's own options: --help and --version, which answer without a display.
class Options
{
public:
    Options()
    {
        m_parser.setApplicationDescription(
            QStringLiteral("Geomantic divination: casts a chart for the question you hold in mind "
                           "and shows what each of its fifteen houses says."));
        // "-platform" is one of Qt's options, not the short options p, l, a ...
        m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        m_parser.addOptions({m_help, m_version});
    }

    bool parse(const QStringList &arguments) { return m_parser.parse(arguments); }

    // What --help or --version print, and the exit code; nothing when the program is to run.
    std::optional<int> answer() const
    {
        if (m_parser.isSet(m_version)) {
            std::fputs("pulvaris " PULVARIS_VERSION "\n", stdout);
            return 0;
        }
        if (m_parser.isSet(m_help)) {
            // Without an application object the parser does not know the program's name.
            QString text = m_parser.helpText();
            text.replace(QLatin1String("<executable_name>"), QLatin1String("pulvaris"));
            std::fputs(qPrintable(text), stdout);
            return 0;
        }
        return std::nullopt;
    }

    // What remains once Qt has taken its own options.
    std::optional<QString> error() const
    {
        if (!m_parser.errorText().isEmpty())
            return m_parser.errorText();
        if (!m_parser.positionalArguments().isEmpty())
            return QStringLiteral("unexpected argument '%1'")
                .arg(m_parser.positionalArguments().constFirst());
        return std::nullopt;
    }

private:
    QCommandLineParser m_parser;
    const QCommandLineOption m_help{{QStringLiteral("h"), QStringLiteral("help")},
                                    QStringLiteral("Shows this help.")};
    const QCommandLineOption m_version{{QStringLiteral("v"), QStringLiteral("version")},
                                       QStringLiteral("Shows the version.")};
};

} // namespace

int main(int argc, char *argv[])
{
    // --help and --version first: they need neither a display nor Qt's options, which only
    // QApplication knows and takes out of the arguments.
    {
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        Options early;
        early.parse(arguments);
        if (const auto code = early.answer())
            return *code;
    }
    if (!hasDisplay()) {
        std::fputs("Pulvaris is a desktop program and needs a display.\n"
                   "Start it from a desktop session, or under a virtual display:\n"
                   "    xvfb-run -a pulvaris\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pulvaris"));
    QApplication::setApplicationVersion(QStringLiteral(PULVARIS_VERSION));
    // Ties the windows to the desktop entry, for the icon and the name in the task bar.
    QGuiApplication::setDesktopFileName(QStringLiteral(PULVARIS_APP_ID));
    Options options;
    options.parse(QCoreApplication::arguments());
    if (const auto error = options.error()) {
        std::fprintf(stderr, "pulvaris: %s (see --help)\n", qPrintable(*error));
        return 2;
    }

    // Everything the program keeps lives in this scope, after the application and before its end.
    ProcessState state(data::findAppFolder(QCoreApplication::applicationDirPath()));
    SettingsStore store;
    Startup startup(state, store);
    int status = 0;
    QObject::connect(&startup, &Startup::finished, &app, [&status](int code) {
        status = code;
        QCoreApplication::exit(code);
    });
    startup.run();
    const int loopStatus = QApplication::exec();
    return status != 0 ? status : loopStatus;
}
