// The yardstick for Pulvaris's start-up: a Qt Widgets program that shows one window and
// reports its first paint as the program does (see app/benchmode.h).
#include <QApplication>
#include <QDateTime>
#include <QWidget>

#include <cstdio>
#include <sys/resource.h>

namespace
{

class Window : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_done)
            return;
        m_done = true;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const qint64 t0 = qEnvironmentVariable("PULVARIS_BENCH_T0").toLongLong();
        const qint64 now = QDateTime::currentMSecsSinceEpoch() * 1000000;
        std::printf("first-paint-ms %.1f\npeak-kb %ld\n", (now - t0) / 1e6, usage.ru_maxrss);
        std::fflush(stdout);
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }

private:
    bool m_done = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Window window;
    window.resize(486, 431);
    window.show();
    return app.exec();
}
