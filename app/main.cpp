#include "processstate.h"
#include "settingsstore.h"
#include "startup.h"

#include <QApplication>

#include <cstdio>

namespace
{

bool hasDisplay()
{
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
           qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char *argv[])
{
    if (!hasDisplay()) {
        std::fputs("Pulvaris is a desktop program and needs a display.\n"
                   "Start it from a desktop session, or under a virtual display:\n"
                   "    xvfb-run -a pulvaris\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pulvaris"));

    // Everything the program keeps lives in this scope, after the application and before its end.
    ProcessState state(QCoreApplication::applicationDirPath());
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
