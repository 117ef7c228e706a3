#include "benchmode.h"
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

    int status = 0;
    {
        SettingsStore store;
        Startup startup(store, QCoreApplication::applicationDirPath());
        QObject::connect(&startup, &Startup::finished, &app, [&](int code) {
            status = code;
            QCoreApplication::exit(code);
        });
        BenchMode::install(startup);
        if (!startup.run())
            return 1;
        const int loopStatus = app.exec();
        if (status == 0)
            status = loopStatus;
    }
    process().textDatabase.close();
    return status;
}
