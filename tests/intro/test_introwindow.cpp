// SPDX-License-Identifier: GPL-3.0-or-later
// The real intro window, headless: layout, load, timeline, click to skip and the music.
#include "checks.h"
#include "introwindow.h"
#include "musicdevice.h"
#include "processstate.h"

#include <QAccessible>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <numbers>

namespace
{

// An output that can never open: these tests run as on a machine without a sound card.
const MusicOutput NoSound{QStringLiteral("no-such-driver"), {}};

// The whole animation in about a quarter of a second.
IntroPeriods fastPeriods()
{
    IntroPeriods periods;
    periods.ring = 2;
    periods.uncover = 10;
    periods.handOver = 40;
    periods.play = 1;
    return periods;
}

QString appFile(const char *name)
{
    return QDir(QStringLiteral(PULVARIS_APP_DIR)).filePath(QLatin1String(name));
}

QTimer *timer(const IntroWindow &window, int number)
{
    return element<QTimer>(window, QStringLiteral("Timer%1").arg(number));
}

QLabel *cover(const IntroWindow &window, int cell)
{
    return element<QLabel>(window, QStringLiteral("Label1_%1").arg(cell));
}

QWidget *dot(const IntroWindow &window, int index)
{
    return element<QWidget>(window, QStringLiteral("Shape1_%1").arg(index));
}

// Which of Timer1 to Timer5 run, as a string of five 0/1 digits.
QString runningTimers(const IntroWindow &window)
{
    QString digits;
    for (int n = 1; n <= 5; ++n)
        digits += timer(window, n)->isActive() ? QLatin1Char('1') : QLatin1Char('0');
    return digits;
}

QStringList firstArguments(const QSignalSpy &spy)
{
    QStringList values;
    for (const QList<QVariant> &call : spy)
        values << call.at(0).toString();
    return values;
}

const QColor Background(0, 0, 192);
const QColor OvalColours[] = {QColor(204, 102, 51), QColor(0, 255, 255), QColor(204, 255, 204)};

} // namespace

class TestIntroWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layout();
    void loadStartsTheIntro();
    void timelineHandsOverOnce();
    void clickSkips_data();
    void clickSkips();
    void keysSkip_data();
    void keysSkip();
    void firstFrameIsToldOnceEvenUnseen();
    void skipCoverIsAnnouncedAsAButton_data();
    void skipCoverIsAnnouncedAsAButton();
    void clickBeforeTheFirstTuneKeepsItSilent();
    void musicCounterOpensTheSecondTune_data();
    void musicCounterOpensTheSecondTune();
    void stopMusicSilencesTheRest();
    void unloadClosesTheMusic();
    void missingFilesLeaveTheIntroRunning();

private:
    std::unique_ptr<ProcessState> m_state;
};

void TestIntroWindow::initTestCase()
{
    QVERIFY2(QFileInfo::exists(appFile("carmina.mid")), "the music target builds the tunes");
    QVERIFY2(QFileInfo::exists(appFile("carmina2.mid")), "the music target builds the tunes");
}

void TestIntroWindow::init()
{
    m_state = std::make_unique<ProcessState>(QStringLiteral(PULVARIS_APP_DIR));
    m_state->currentLanguage = QStringLiteral("engl");
}

void TestIntroWindow::cleanup()
{
    m_state.reset();
}

void TestIntroWindow::layout()
{
    IntroWindow window(*m_state, IntroPeriods{}, NoSound);
    QCOMPARE(window.objectName(), QStringLiteral("anima"));
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(window.size(), QSize(486, 431));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY((window.geometry().center() - screen.center()).manhattanLength() <= 2);

    // The ring: 36 dots of 25 px on a circle of 190 px round the centre, dot 0 at 150
    // degrees and on clockwise in steps of 10, so dot 6 is at the top and dot 24 at the bottom.
    const QPointF centre(window.width() / 2.0, window.height() / 2.0);
    for (int i = 0; i < 36; ++i) {
        const QWidget *shape = dot(window, i);
        QVERIFY2(shape, qPrintable(QString::number(i)));
        QVERIFY(shape->isHidden());
        QCOMPARE(shape->size(), QSize(25, 25));
        const QPointF offset = QRectF(shape->geometry()).center() - centre;
        QVERIFY(std::abs(std::hypot(offset.x(), offset.y()) - 190) < 1.5);
        const double degrees = std::atan2(-offset.y(), offset.x()) * 180 / std::numbers::pi;
        const double expected = 150 - 10 * i;
        QVERIFY2(std::abs(std::remainder(degrees - expected, 360.0)) < 1,
                 qPrintable(QStringLiteral("dot %1 at %2 degrees").arg(i).arg(degrees)));
    }

    // The covers: three columns and four rows over the picture, in PointGrid order.
    const QWidget *picture = element<QWidget>(window, QStringLiteral("Image1"));
    QVERIFY(picture);
    QCOMPARE(picture->geometry(), QRect(152, 64, 185, 289));
    for (int cell = 0; cell < 12; ++cell) {
        const QLabel *label = cover(window, cell);
        QVERIFY2(label, qPrintable(QString::number(cell)));
        QVERIFY(label->text().isEmpty());
        QVERIFY(picture->geometry().contains(label->geometry().center()));
        if (cell % 3 > 0)
            QVERIFY(label->x() > cover(window, cell - 1)->geometry().right());
        if (cell >= 3)
            QVERIFY(label->y() > cover(window, cell - 3)->y());
    }
    QCOMPARE(cover(window, 4)->toolTip(), QStringLiteral("Click here to skip!"));

    for (int i = 0; i < 3; ++i)
        QVERIFY(element<QObject>(window, QStringLiteral("Image2_%1").arg(i)));
    QCOMPARE(element<MusicDevice>(window, QStringLiteral("MMControl1")), window.musicDevice());

    const int intervals[] = {100, 2000, 500, 30, 1000};
    for (int n = 1; n <= 5; ++n)
        QCOMPARE(timer(window, n)->interval(), intervals[n - 1]);
    QCOMPARE(runningTimers(window), QStringLiteral("00000"));
}

void TestIntroWindow::loadStartsTheIntro()
{
    IntroWindow window(*m_state, IntroPeriods{}, NoSound);
    QSignalSpy played(window.musicDevice(), &MusicDevice::played);

    const data::OpenResult opened = window.load();
    QVERIFY2(opened.ok, qPrintable(opened.message()));
    QVERIFY(opened.file.endsWith(QStringLiteral("engl.mdb")));
    QVERIFY(m_state->textDatabase.isOpen());

    QVERIFY(window.animation().introFigure() >= 1 && window.animation().introFigure() <= 8);
    QVERIFY(window.animation().variant() >= 0 && window.animation().variant() <= 2);
    QCOMPARE(runningTimers(window), QStringLiteral("10011"));
    QCOMPARE(window.musicDevice()->fileName(), appFile("carmina.mid"));
    QVERIFY(!window.musicDevice()->isPlaying());

    // Everything covered: the picture cannot be seen anywhere.
    const QImage image = window.grab().toImage();
    for (int cell = 0; cell < 12; ++cell)
        QCOMPARE(image.pixelColor(cover(window, cell)->geometry().center()), Background);

    QVERIFY(played.wait(5000));
    QCOMPARE(firstArguments(played), QStringList{appFile("carmina.mid")});
    QVERIFY(!timer(window, 4)->isActive());
}

void TestIntroWindow::timelineHandsOverOnce()
{
    IntroWindow window(*m_state, fastPeriods(), NoSound);
    std::array<QPoint, 12> cellCentres;
    for (int cell = 0; cell < 12; ++cell)
        cellCentres[cell] = cover(window, cell)->geometry().center();
    bool visibleAtHandOver = true;
    QString timersAtHandOver;
    connect(&window, &IntroWindow::handOver, this, [&] {
        visibleAtHandOver = window.isVisible();
        timersAtHandOver = runningTimers(window);
    });
    QSignalSpy handOver(&window, &IntroWindow::handOver);

    QVERIFY(window.load().ok);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Some dot of the ring shows while it turns.
    QTRY_VERIFY([&] {
        for (int i = 0; i < 36; ++i)
            if (dot(window, i)->isVisible())
                return true;
        return false;
    }());

    // A spy's wait runs a real event loop: the short timers tick at their pace.
    QVERIFY(handOver.wait(5000));
    QVERIFY(!visibleAtHandOver);
    QCOMPARE(timersAtHandOver, QStringLiteral("00001")); // the music counter goes on
    for (int i = 0; i < 36; ++i)
        QVERIFY(dot(window, i)->isHidden());

    // The lit cells' covers have left the window and their ovals show in the variant's
    // colour; the other cells stay dark blue.
    const IntroAnimation &animation = window.animation();
    const std::array<bool, 12> lit = core::litCells(animation.figureCode());
    const QColor oval = OvalColours[animation.variant()];
    const QImage image = window.grab().toImage();
    for (int cell = 0; cell < 12; ++cell) {
        const QString where =
            QStringLiteral("figure %1, cell %2").arg(animation.introFigure()).arg(cell);
        QVERIFY2(window.rect().intersects(cover(window, cell)->geometry()) == !lit[cell],
                 qPrintable(where));
        QVERIFY2(image.pixelColor(cellCentres[cell]) == (lit[cell] ? oval : Background),
                 qPrintable(where));
    }

    QTest::qWait(100);
    QCOMPARE(handOver.count(), 1);
}

void TestIntroWindow::clickSkips_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("background") << QStringLiteral("background");
    QTest::newRow("cover square") << QStringLiteral("Label1_4");
    QTest::newRow("picture between covers") << QStringLiteral("Image1");
    QTest::newRow("ring dot") << QStringLiteral("Shape1_0");
}

void TestIntroWindow::clickSkips()
{
    QFETCH(QString, target);
    IntroWindow window(*m_state, IntroPeriods{}, NoSound);
    QSignalSpy handOver(&window, &IntroWindow::handOver);
    QVERIFY(window.load().ok);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QPoint position(4, 4);
    if (target == QStringLiteral("Image1")) {
        // A strip of the picture that no cover hides: between the third and fourth row.
        const QRect picture = element<QWidget>(window, target)->geometry();
        position = QPoint(
            picture.center().x(),
            (cover(window, 7)->geometry().bottom() + cover(window, 10)->geometry().top()) / 2);
        QVERIFY(picture.contains(position));
        for (int cell = 0; cell < 12; ++cell)
            QVERIFY(!cover(window, cell)->geometry().contains(position));
    } else if (target != QStringLiteral("background")) {
        position = element<QWidget>(window, target)->geometry().center();
    }
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, position);

    QCOMPARE(handOver.count(), 1);
    QVERIFY(window.isHidden());
    QCOMPARE(runningTimers(window), QStringLiteral("00001"));

    // A close by the window manager afterwards is no second hand-over.
    window.close();
    QCOMPARE(handOver.count(), 1);
}

void TestIntroWindow::keysSkip_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestIntroWindow::keysSkip()
{
    QFETCH(int, key);
    IntroWindow window(*m_state, IntroPeriods{}, NoSound);
    QSignalSpy handOver(&window, &IntroWindow::handOver);
    QVERIFY(window.load().ok);
    window.show();
    QTest::keyClick(&window, Qt::Key_A); // not every key skips
    QCOMPARE(handOver.count(), 0);
    QTest::keyClick(&window, Qt::Key(key));
    QCOMPARE(handOver.count(), 1);
    QVERIFY(window.isHidden());
}

void TestIntroWindow::firstFrameIsToldOnceEvenUnseen()
{
    // Never painted: the load still comes, once, and a skip before it loads first.
    IntroWindow unseen(*m_state, IntroPeriods{}, NoSound);
    unseen.setAttribute(Qt::WA_DontShowOnScreen);
    QSignalSpy told(&unseen, &IntroWindow::firstFrame);
    unseen.show();
    QVERIFY(told.wait(5000));
    QTest::qWait(20);
    QCOMPARE(told.count(), 1);

    IntroWindow skipped(*m_state, IntroPeriods{}, NoSound);
    QSignalSpy skippedTold(&skipped, &IntroWindow::firstFrame);
    QSignalSpy handOver(&skipped, &IntroWindow::handOver);
    connect(&skipped, &IntroWindow::firstFrame, &skipped, [&] {
        QCOMPARE(handOver.count(), 0);
        QVERIFY(skipped.load().ok);
    });
    skipped.skip(); // before it was ever shown
    QCOMPARE(skippedTold.count(), 1);
    QCOMPARE(handOver.count(), 1);
    skipped.show();
    QTest::qWait(50);
    QCOMPARE(skippedTold.count(), 1);
}

void TestIntroWindow::skipCoverIsAnnouncedAsAButton_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::newRow("hrv") << "hrv" << QString::fromUtf8("Preskoči uvod");
    QTest::newRow("germ") << "germ" << QString::fromUtf8("Einführung überspringen");
    QTest::newRow("engl") << "engl"
                          << "Skip the introduction";
}

void TestIntroWindow::skipCoverIsAnnouncedAsAButton()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    // The window is made before the language is settled, and may be asked about before then.
    m_state->currentLanguage = QStringLiteral("engl");
    IntroWindow window(*m_state, IntroPeriods{}, NoSound);
    QVERIFY(QAccessible::queryAccessibleInterface(cover(window, 4)));
    QSignalSpy handOver(&window, &IntroWindow::handOver);
    m_state->currentLanguage = language;
    QVERIFY(window.load().ok);
    window.show();
    QAccessibleInterface *intro = QAccessible::queryAccessibleInterface(&window);
    QVERIFY(intro);
    // Of the covers, dots and picture only the skip cover is there to a screen reader.
    QAccessibleInterface *skip = nullptr;
    for (int i = 0; i < intro->childCount(); ++i) {
        QAccessibleInterface *child = intro->child(i);
        QVERIFY(child);
        QVERIFY2(child->object() == cover(window, 4),
                 qPrintable(child->object()->objectName() + " is listed"));
        skip = child;
    }
    QVERIFY(skip);
    QCOMPARE(skip->role(), QAccessible::Button);
    QCOMPARE(skip->text(QAccessible::Name), name);
    // The tooltip reads the same in every language.
    QCOMPARE(cover(window, 4)->toolTip(), QStringLiteral("Click here to skip!"));
    QAccessibleActionInterface *action = skip->actionInterface();
    QVERIFY(action);
    QVERIFY(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
    action->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(handOver.count(), 1);
}

void TestIntroWindow::clickBeforeTheFirstTuneKeepsItSilent()
{
    IntroPeriods periods;
    periods.play = 500; // room for the click within Timer4's first period, however slow
    periods.musicSecond = 2;
    m_state->musicSeconds = 140;
    IntroWindow window(*m_state, periods, NoSound);
    QSignalSpy played(window.musicDevice(), &MusicDevice::played);
    QSignalSpy handOver(&window, &IntroWindow::handOver);
    QVERIFY(window.load().ok);
    window.show();
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(4, 4));
    QCOMPARE(handOver.count(), 1);
    QVERIFY(!timer(window, 4)->isActive());

    // The counter goes on and the second tune still comes.
    QVERIFY(played.wait(5000));
    QVERIFY(!timer(window, 5)->isActive());
    QCOMPARE(firstArguments(played), QStringList{appFile("carmina2.mid")});
    QCOMPARE(window.musicDevice()->fileName(), appFile("carmina2.mid"));
    QVERIFY(window.musicDevice()->isPlaying());
    QCOMPARE(m_state->musicSeconds, 151);
}

void TestIntroWindow::musicCounterOpensTheSecondTune_data()
{
    QTest::addColumn<int>("startSeconds");
    QTest::addColumn<int>("endSeconds");
    QTest::addColumn<bool>("firstTuneHeard");
    QTest::newRow("program start") << 0 << 151 << true;
    // A new load after a change of language, with the counter already past 150.
    QTest::newRow("reload after 150 s") << 170 << 171 << false;
}

void TestIntroWindow::musicCounterOpensTheSecondTune()
{
    QFETCH(int, startSeconds);
    QFETCH(int, endSeconds);
    QFETCH(bool, firstTuneHeard);

    IntroPeriods periods = fastPeriods();
    periods.musicSecond = 1;
    m_state->musicSeconds = startSeconds;
    IntroWindow window(*m_state, periods, NoSound);
    MusicDevice *music = window.musicDevice();
    QSignalSpy opened(music, &MusicDevice::opened);
    QSignalSpy played(music, &MusicDevice::played);
    QSignalSpy closed(music, &MusicDevice::closed);
    QVERIFY(window.load().ok);

    QVERIFY(opened.wait(5000)); // the second tune; the first opened during the load
    QVERIFY(!timer(window, 5)->isActive());
    QCOMPARE(m_state->musicSeconds, endSeconds);
    QCOMPARE(firstArguments(opened),
             QStringList({appFile("carmina.mid"), appFile("carmina2.mid")}));
    QCOMPARE(closed.count(), 1); // "Close" before the second tune
    QCOMPARE(music->fileName(), appFile("carmina2.mid"));
    QVERIFY(music->isPlaying());
    const QStringList tunes = firstArguments(played);
    QCOMPARE(tunes.count(appFile("carmina2.mid")), 1);
    QCOMPARE(tunes.last(), appFile("carmina2.mid"));
    if (firstTuneHeard)
        QCOMPARE(tunes.first(), appFile("carmina.mid"));

    // Nothing counts or repeats after the second tune.
    QTest::qWait(20);
    QCOMPARE(m_state->musicSeconds, endSeconds);
    QCOMPARE(opened.count(), 2);
}

void TestIntroWindow::stopMusicSilencesTheRest()
{
    IntroPeriods periods = fastPeriods();
    periods.musicSecond = 2;
    m_state->musicSeconds = 200;
    IntroWindow window(*m_state, periods, NoSound);
    MusicDevice *music = window.musicDevice();
    QSignalSpy opened(music, &MusicDevice::opened);
    QSignalSpy closed(music, &MusicDevice::closed);
    QVERIFY(window.load().ok);
    window.stopMusic(); // before Timer5's first tick
    QCOMPARE(closed.count(), 1);
    QVERIFY(!timer(window, 5)->isActive());
    QVERIFY(music->fileName().isEmpty());

    // No second tune follows, and the late play of the first finds nothing open.
    QTest::qWait(30);
    QCOMPARE(opened.count(), 1);
    QVERIFY(!music->isPlaying());
    QCOMPARE(m_state->musicSeconds, 200);
}

void TestIntroWindow::unloadClosesTheMusic()
{
    auto *window = new IntroWindow(*m_state, fastPeriods(), NoSound);
    QSignalSpy closed(window->musicDevice(), &MusicDevice::closed);
    QVERIFY(window->load().ok);
    window->show();
    QTRY_VERIFY(window->musicDevice()->isPlaying());
    delete window;
    QCOMPARE(closed.count(), 1);
}

void TestIntroWindow::missingFilesLeaveTheIntroRunning()
{
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    m_state = std::make_unique<ProcessState>(empty.path());

    IntroWindow window(*m_state, fastPeriods(), NoSound);
    QSignalSpy handOver(&window, &IntroWindow::handOver);
    QVERIFY(!window.load().ok); // the caller reports this; the intro itself goes on
    QVERIFY(window.musicDevice()->fileName().isEmpty());
    window.show();
    QVERIFY(handOver.wait(5000));
    QVERIFY(!window.musicDevice()->isPlaying());
}

QTEST_MAIN(TestIntroWindow)
#include "test_introwindow.moc"
