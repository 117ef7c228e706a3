// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one whole English reading through the real windows as fast as the timers allow and
// ends; the peak memory of the run is measured from outside (scripts/bench-startup runs it
// under /usr/bin/time -v).
#include "chartwindow.h"
#include "introwindow.h"
#include "processstate.h"
#include "settingsstore.h"
#include "startup.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir home;
    ProcessState state(QStringLiteral(PULVARIS_APP_DIR));
    SettingsStore store(home.filePath(QStringLiteral("settings.ini")));
    store.save(QStringLiteral("interval"), QStringLiteral("1"));
    Startup startup(state, store, MusicOutput{QStringLiteral("no-such-driver"), {}});
    startup.run();
    while (!state.textDatabase.isOpen())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    startup.intro()->skip();
    ChartWindow *window = startup.chartWindow();
    if (!window)
        return 1;
    for (QTimer *timer : window->findChildren<QTimer *>())
        timer->setInterval(1);
    window->findChild<QPushButton *>(QStringLiteral("Command3_0"))->click();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [window] {
        if (window->readingShown())
            QCoreApplication::quit();
    });
    poll.start(5);
    return QApplication::exec();
}
