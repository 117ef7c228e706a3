/*
 * Runs one of two timed measurements chosen by an environment variable, prints its numbers and
 * ends the program. In startup mode, an event filter on the whole application waits for the first
 * paint of any widget whose top-level window is named anima. It then prints the milliseconds since
 * the script's stamp and the peak memory, and queues an exit. In reading mode, once the event loop
 * runs, the intro is told to hand over and the chart window's timers are set to one millisecond. A
 * button is then clicked, and a 5 ms poll exits once the window reports its reading shown.
 */
#include "benchmode.h"

#include "chartwindow.h"
#include "introwindow.h"
#include "startup.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <sys/resource.h>

namespace
{

// Peak resident size of this process from getrusage; on Linux ru_maxrss is counted in kilobytes,
// which matches the printed label.
long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Watches the whole application from before start-up: the intro's first paint may reach one
// of its children before the window itself.
class FirstPaint : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        // m_done stops later paints from printing a second time; the cast check is needed because
        // the filter also sees objects that are not widgets.
        if (event->type() == QEvent::Paint && !m_done && widget &&
            widget->window()->objectName() == u"anima") {
            m_done = true;
            const qint64 t0 = qEnvironmentVariable("PULVARIS_BENCH_T0").toLongLong();
            // The script's stamp is in nanoseconds, so the current milliseconds are scaled by a
            // million; a gap of 412 300 000 ns prints 412.3.
            const qint64 now = QDateTime::currentMSecsSinceEpoch() * 1000000;
            std::printf("first-paint-ms %.1f\npeak-kb %ld\n", (now - t0) / 1e6, peakKilobytes());
            std::fflush(stdout);
            // The exit is queued on a zero timer, so it runs after the current paint event has
            // been handled.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        // Every event is passed on unchanged; the filter only watches.
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_done = false;
};

void runReading(Startup &startup)
{
    // Emitting handOver runs Startup::showChartWindow directly on this thread, so the chart window
    // exists by the next line.
    QMetaObject::invokeMethod(startup.intro(), "handOver");
    ChartWindow *w = startup.chartWindow();
    // One-millisecond timers make the chart window run at its fastest pace.
    for (QTimer *timer : w->findChildren<QTimer *>())
        timer->setInterval(1);
    w->findChild<QPushButton *>(QStringLiteral("Command3_0"))->click();
    // The poll timer belongs to the application and runs every 5 ms until the reading is shown.
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, qApp, [w] {
        if (!w->readingShown())
            return;
        std::printf("reading-shown\npeak-kb %ld\n", peakKilobytes());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    poll->start(5);
}

} // namespace

void BenchMode::install(Startup &startup)
{
    const QString mode = qEnvironmentVariable("PULVARIS_BENCH");
    if (mode == u"startup")
        qApp->installEventFilter(new FirstPaint(qApp));
    else if (mode == u"reading")
        QTimer::singleShot(0, &startup, [&startup] { runReading(startup); });
}
