// SPDX-License-Identifier: GPL-3.0-or-later
// The intro's animation logic, driven by a simulated clock with the program's periods.
#include "introanimation.h"

#include <QTest>

#include <algorithm>
#include <map>

namespace
{

// The three animation timers as QTimer runs them: a timer started at t ticks at t + period,
// t + 2 * period, ... until stopped; a running timer keeps its phase.
class Clock
{
public:
    explicit Clock(IntroAnimation &animation) : m_animation(animation) { sync(); }

    int now() const { return m_now; }

    // Runs every tick due up to and including time t (in ms).
    void advanceTo(int t)
    {
        for (;;) {
            int next = -1;
            for (int i = 0; i < TimerCount; ++i)
                if (m_running[i] && m_due[i] <= t && (next < 0 || m_due[i] < m_due[next]))
                    next = i;
            if (next < 0)
                break;
            m_now = m_due[next];
            m_due[next] += period(next);
            tick(next);
            sync();
        }
        m_now = t;
    }

    int handOvers() const { return m_handOvers; }
    int handOverTime() const { return m_handOverTime; }

private:
    enum { Ring, Uncover, HandOver, TimerCount };

    int period(int timer) const
    {
        const IntroPeriods periods;
        const int values[TimerCount] = {periods.ring, periods.uncover, periods.handOver};
        return values[timer];
    }
    bool wanted(int timer) const
    {
        const bool values[TimerCount] = {m_animation.ringRunning(), m_animation.uncoverRunning(),
                                         m_animation.handOverRunning()};
        return values[timer];
    }
    void tick(int timer)
    {
        if (timer == Ring) {
            m_animation.ringTick();
        } else if (timer == Uncover) {
            m_animation.uncoverTick();
        } else if (m_animation.handOverTick()) {
            ++m_handOvers;
            m_handOverTime = m_now;
        }
    }
    void sync()
    {
        for (int i = 0; i < TimerCount; ++i) {
            const bool run = wanted(i);
            if (run && !m_running[i])
                m_due[i] = m_now + period(i);
            m_running[i] = run;
        }
    }

    IntroAnimation &m_animation;
    int m_now = 0;
    bool m_running[TimerCount] = {};
    int m_due[TimerCount] = {};
    int m_handOvers = 0;
    int m_handOverTime = -1;
};

// When each cover square left the picture, simulated in 100 ms steps over the whole intro.
std::map<int, int> uncoverTimes(IntroAnimation &animation, Clock &clock)
{
    std::map<int, int> times;
    for (int t = 0; t <= 12000; t += 100) {
        clock.advanceTo(t);
        for (int cell = 0; cell < core::CellCount; ++cell)
            if (!animation.isCovered(cell) && !times.contains(cell))
                times[cell] = t;
    }
    return times;
}

} // namespace

class TestIntroAnimation : public QObject
{
    Q_OBJECT
private slots:
    void uncoveringFollowsTheFigure_data();
    void uncoveringFollowsTheFigure();
    void viaShowsNothingWhenTheRingFirstCloses();
    void ringLightsThenDarkensDotByDot();
    void handOverComesOnceAfterTheUncovering();
    void skipStopsEverythingOnce();
    void resetStartsAfresh();
};

void TestIntroAnimation::uncoveringFollowsTheFigure_data()
{
    QTest::addColumn<int>("introFigure");
    QTest::addColumn<QList<int>>("lit");
    // The intro figures with their lit cells, written out rather than computed.
    QTest::newRow("1 Via") << 1 << QList<int>{1, 4, 7, 10};
    QTest::newRow("2 Populus") << 2 << QList<int>{0, 2, 3, 5, 6, 8, 9, 11};
    QTest::newRow("3 Fortuna maior") << 3 << QList<int>{0, 2, 3, 5, 7, 10};
    QTest::newRow("4 Fortuna minor") << 4 << QList<int>{1, 4, 6, 8, 9, 11};
    QTest::newRow("5 Acquisitio") << 5 << QList<int>{0, 2, 4, 6, 8, 10};
    QTest::newRow("6 Amissio") << 6 << QList<int>{1, 3, 5, 7, 9, 11};
    QTest::newRow("7 Conjunctio") << 7 << QList<int>{0, 2, 4, 7, 9, 11};
    QTest::newRow("8 Carcer") << 8 << QList<int>{1, 3, 5, 6, 8, 10};
}

void TestIntroAnimation::uncoveringFollowsTheFigure()
{
    QFETCH(int, introFigure);
    QFETCH(QList<int>, lit);

    IntroAnimation animation;
    animation.reset(introFigure, 0);
    Clock clock(animation);
    const std::map<int, int> times = uncoverTimes(animation, clock);

    // Cell 0 when the ring first closes (3.6 s), then one cell every half second; unlit
    // cells stay covered.
    std::map<int, int> expected;
    for (int cell : lit)
        expected[cell] = 3600 + 500 * cell;
    QCOMPARE(times, expected);
}

void TestIntroAnimation::viaShowsNothingWhenTheRingFirstCloses()
{
    IntroAnimation animation;
    animation.reset(1, 2);
    QCOMPARE(animation.figureCode(), core::FigureCode(1111));
    Clock clock(animation);

    clock.advanceTo(3599);
    QVERIFY(!animation.uncoverRunning());
    clock.advanceTo(3600);
    QVERIFY(animation.uncoverRunning());
    for (int cell = 0; cell < core::CellCount; ++cell)
        QVERIFY2(animation.isCovered(cell), qPrintable(QString::number(cell)));

    clock.advanceTo(4099);
    QVERIFY(animation.isCovered(1));
    clock.advanceTo(4100);
    QVERIFY(!animation.isCovered(1));
}

void TestIntroAnimation::ringLightsThenDarkensDotByDot()
{
    IntroAnimation animation;
    animation.reset(5, 1);
    Clock clock(animation);

    // After n ring ticks, dot d has been toggled once per pass that reached it: visible when
    // that count is odd. The ring runs for 96 ticks (9.6 s).
    for (int n = 0; n < 96; ++n) {
        clock.advanceTo(100 * n);
        for (int dot = 0; dot < IntroAnimation::DotCount; ++dot) {
            const int toggles = n > dot ? (n - dot - 1) / IntroAnimation::DotCount + 1 : 0;
            QVERIFY2(animation.isDotVisible(dot) == (toggles % 2 == 1),
                     qPrintable(QStringLiteral("tick %1, dot %2").arg(n).arg(dot)));
        }
        QCOMPARE(animation.ringPosition(), n % IntroAnimation::DotCount);
        // The second wrap (7.2 s) neither restarts the uncovering nor loses its step.
        if (n >= 36)
            QCOMPARE(animation.uncoverStep(), (n - 36) / 5);
    }

    // At 9.6 s the uncovering ends: the ring stops and vanishes.
    clock.advanceTo(9599);
    QVERIFY(animation.ringRunning());
    clock.advanceTo(9600);
    QVERIFY(!animation.ringRunning());
    QVERIFY(!animation.uncoverRunning());
    for (int dot = 0; dot < IntroAnimation::DotCount; ++dot)
        QVERIFY(!animation.isDotVisible(dot));
}

void TestIntroAnimation::handOverComesOnceAfterTheUncovering()
{
    IntroAnimation animation;
    animation.reset(2, 0);
    Clock clock(animation);

    clock.advanceTo(11599);
    QCOMPARE(clock.handOvers(), 0);
    QVERIFY(!animation.finished());
    QVERIFY(animation.handOverRunning());

    clock.advanceTo(20000);
    QCOMPARE(clock.handOvers(), 1);
    QCOMPARE(clock.handOverTime(), 11600);
    QVERIFY(animation.finished());
    QVERIFY(!animation.ringRunning() && !animation.uncoverRunning() &&
            !animation.handOverRunning());
    QVERIFY(!animation.skip()); // a late click changes nothing
}

void TestIntroAnimation::skipStopsEverythingOnce()
{
    IntroAnimation animation;
    animation.reset(3, 2);
    Clock clock(animation);
    clock.advanceTo(5000);
    QVERIFY(animation.ringRunning() && animation.uncoverRunning());

    QVERIFY(animation.skip());
    QVERIFY(animation.finished());
    QVERIFY(!animation.ringRunning() && !animation.uncoverRunning() &&
            !animation.handOverRunning());
    QVERIFY(!animation.skip());

    // Ticks already queued when the click came change nothing.
    const int step = animation.uncoverStep();
    const int position = animation.ringPosition();
    animation.ringTick();
    animation.uncoverTick();
    QVERIFY(!animation.handOverTick());
    QCOMPARE(animation.uncoverStep(), step);
    QCOMPARE(animation.ringPosition(), position);
}

void TestIntroAnimation::resetStartsAfresh()
{
    IntroAnimation animation;
    for (int cell = 0; cell < core::CellCount; ++cell)
        QVERIFY(animation.isCovered(cell));
    QVERIFY(!animation.ringRunning());

    animation.reset(2, 1);
    Clock clock(animation);
    clock.advanceTo(30000);
    QVERIFY(animation.finished());

    animation.reset(8, 2);
    QCOMPARE(animation.introFigure(), 8);
    QCOMPARE(animation.variant(), 2);
    QCOMPARE(animation.figureCode(), core::FigureCode(1221));
    QVERIFY(!animation.finished());
    QVERIFY(animation.ringRunning());
    QVERIFY(!animation.uncoverRunning() && !animation.handOverRunning());
    QCOMPARE(animation.ringPosition(), 0);
    QCOMPARE(animation.uncoverStep(), 0);
    for (int cell = 0; cell < core::CellCount; ++cell)
        QVERIFY(animation.isCovered(cell));
    for (int dot = 0; dot < IntroAnimation::DotCount; ++dot)
        QVERIFY(!animation.isDotVisible(dot));
}

QTEST_GUILESS_MAIN(TestIntroAnimation)
#include "test_introanimation.moc"
