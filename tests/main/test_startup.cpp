// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartwindow.h"
#include "checks.h"
#include "dbfixture.h"
#include "introwindow.h"
#include "messagebox.h"
#include "musicdevice.h"
#include "processstate.h"
#include "settingsstore.h"
#include "sidewindow.h"
#include "startup.h"

#include <QAbstractButton>
#include <QAction>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void firstRunOnEmptyStore();
    void handOverShowsTheChartWindowOnce();
    void languageChangeWithMissingDatabase();
    void languageChangeRestartsInTheNewLanguage();
    void languageChangeKeepsTheUsersWork();
    void qtsOwnButtonsSpeakTheLanguage();
    void skipBeforeTheFirstFrameLoadsFirst();
    void damagedDatabaseFallsBackSilently();
    void noDatabaseAtAllIsSaidClearly();
    void exitClosesEverything();
    void closingTheChartWindowUnloadsTheIntro();
    void sideWindowsOpenOnceAndRestoreTheChart_data();
    void sideWindowsOpenOnceAndRestoreTheChart();
    void sideWindowsCloseWithTheProgram();
    void reportsGoIntoTheViewer();
    void ownPointsCastTheNextReading();
    void noConnectionOutlivesItsDatabase_data();
    void noConnectionOutlivesItsDatabase();

private:
    // Runs start-up and lets the intro show its first frame and load; true when a text
    // database opened, false when start-up gave up.
    bool start(Startup &startup)
    {
        // The spy is made before run() so that a finished signal sent during run() itself is still
        // recorded and ends the wait at once.
        QSignalSpy finished(&startup, &Startup::finished);
        startup.run();
        QElapsedTimer waited;
        waited.start();
        // Polls in 5 ms steps until the text database opens, start-up reports it finished, or 10
        // seconds pass; the result then rests only on whether the database is open.
        while (!m_state->textDatabase.isOpen() && finished.isEmpty() && waited.elapsed() < 10000)
            QTest::qWait(5);
        return m_state->textDatabase.isOpen();
    }

    void handOver(Startup &startup)
    {
        // QVERIFY in a void helper returns only from the helper, so a failure here is reported but
        // the calling test carries on and its later checks may fail as well.
        QVERIFY(startup.intro());
        // handOver is reached through the meta-object by name, so it must stay invokable on the
        // intro; a name it cannot find makes invokeMethod return false without stopping the test.
        QMetaObject::invokeMethod(startup.intro(), "handOver");
        QVERIFY(startup.chartWindow());
    }

    std::unique_ptr<DbFixture> m_fx;
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<ProcessState> m_state;
    // These tests never open the machine's sound device.
    const MusicOutput m_noSound{QStringLiteral("no-such-driver"), {}};
};

void TestStartup::initTestCase()
{
    // Set once for the whole run; the tests read what would have been shown from
    // MessageBox::shownTexts and give answers with setNextText.
    MessageBox::setTestMode(true);
}

void TestStartup::init()
{
    // Each test gets a fresh folder holding geom.mdb written for hrv and engl.mdb for engl, but no
    // germ.mdb. A test that needs German writes it first, and languageChangeWithMissingDatabase
    // relies on its absence.
    m_fx = std::make_unique<DbFixture>();
    QVERIFY(m_fx->write("geom.mdb", "hrv"));
    QVERIFY(m_fx->write("engl.mdb", "engl"));
    // The two tunes come from the application folder; the side-window test expects the intro's
    // music device to have the first of them open.
    for (const char *tune : {"carmina.mid", "carmina2.mid"})
        QVERIFY(QFile::copy(QDir(PULVARIS_APP_DIR).filePath(tune), m_fx->path(tune)));
    m_store = std::make_unique<SettingsStore>(m_fx->path("user.ini"));
    m_state = std::make_unique<ProcessState>(m_fx->folder());
    // The shown texts are cleared so that each test sees only the messages it caused itself.
    MessageBox::clearShownTexts();
}

void TestStartup::cleanup()
{
    // Torn down in the reverse order of creation, so the state with its text database goes before
    // the settings store and the folder its files live in.
    m_state.reset();
    m_store.reset();
    m_fx.reset();
}

// With an empty user.ini, start-up must pick engl, store the folder as pfad and leave boja and
// interval unset. It must still use the default figure colour and a 150 ms Timer1, and show no
// message.
void TestStartup::firstRunOnEmptyStore()
{
    Startup startup(*m_state, *m_store, m_noSound);
    QVERIFY(start(startup));
    QCOMPARE(m_store->get("jezik"), QStringLiteral("engl"));
    QCOMPARE(m_store->get("pfad"), m_fx->folder());
    QVERIFY(m_store->get("boja").isEmpty());
    QVERIFY(m_store->get("interval").isEmpty());
    QCOMPARE(m_state->currentLanguage, QStringLiteral("engl"));
    QCOMPARE(m_state->figureColour(), QColor(128, 255, 255));
    QVERIFY(startup.intro()->isVisible());
    QCOMPARE(m_state->textDatabase.fileName(), m_fx->path("engl.mdb"));
    handOver(startup);
    ChartWindow *w = startup.chartWindow();
    QVERIFY(w->isVisible());
    QCOMPARE(element<QPushButton>(*w, "Command3_0")->text(), QStringLiteral("About my situation"));
    QCOMPARE(element<QTimer>(*w, "Timer1")->interval(), 150);
    QVERIFY(MessageBox::shownTexts().isEmpty());
}

void TestStartup::handOverShowsTheChartWindowOnce()
{
    Startup startup(*m_state, *m_store, m_noSound);
    QVERIFY(start(startup));
    handOver(startup);
    ChartWindow *first = startup.chartWindow();
    QMetaObject::invokeMethod(startup.intro(), "handOver");
    // A second handOver must keep the same chart window rather than make another.
    QCOMPARE(startup.chartWindow(), first);
}

void TestStartup::languageChangeWithMissingDatabase()
{
    Startup startup(*m_state, *m_store, m_noSound);
    QVERIFY(start(startup));
    handOver(startup);
    QPointer<ChartWindow> w = startup.chartWindow();
    // There is no germ.mdb, so the switch is refused with one message; the stored and current
    // language stay engl, and the QPointer shows that the chart window was not deleted.
    element<QAction>(*w, "mnuGerm")->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(MessageBox::shownTexts(),
             QStringList{"I cannot find the database for this language!"});
    QCOMPARE(m_store->get("jezik"), QStringLiteral("engl"));
    QCOMPARE(m_state->currentLanguage, QStringLiteral("engl"));
    QVERIFY(w);
    QCOMPARE(startup.chartWindow(), w.data());
}

void TestStartup::languageChangeRestartsInTheNewLanguage()
{
    QVERIFY(m_fx->write("germ.mdb", "germ"));
    Startup startup(*m_state, *m_store, m_noSound);
    QVERIFY(start(startup));
    handOver(startup);
    QPointer<ChartWindow> old = startup.chartWindow();
    QPointer<IntroWindow> oldIntro = startup.intro();
    element<QAction>(*old, "mnuGerm")->trigger();
    // With germ.mdb present, the old chart window and the intro are both deleted and a new intro
    // is shown; QTRY is needed because the deletion completes only after further events are
    // processed.
    QTRY_VERIFY(!old);
    QVERIFY(!oldIntro);
    QCOMPARE(m_store->get("jezik"), QStringLiteral("germ"));
    QCOMPARE(m_state->currentLanguage, QStringLiteral("germ"));
    QVERIFY(startup.intro() && startup.intro()->isVisible());
    QVERIFY(!startup.chartWindow());
    // No chart window exists until the new intro hands over, and the German database is awaited
    // with QTRY before that hand-over.
    QTRY_COMPARE(m_state->textDatabase.fileName(), m_fx->path("germ.mdb"));
    handOver(startup);
    QCOMPARE(element<QPushButton>(*startup.chartWindow(), "Command3_0")->text(),
             QStringLiteral("Übersicht meiner Situation"));

    // Choosing the current language again restarts too.
    old = startup.chartWindow();
    element<QAction>(*old, "mnuGerm")->trigger();
    QTRY_VERIFY(!old);
    QVERIFY(startup.intro()->isVisible());
}

void TestStartup::languageChangeKeepsTheUsersWork()
{
    QVERIFY(m_fx->write("germ.mdb", "germ"));
    Startup startup(*m_state, *m_store, m_noSound);
    QVERIFY(start(startup));
    handOver(startup);
    ChartWindow *chart = startup.chartWindow();
    // Opens the report viewer, the own points dialog and the info window as three side windows.
    for (const char *command : {"mnuviewdok", "mnuOwnPoints", "mnuINfo"})
        element<QAction>(*chart, command)->trigger();
    QCOMPARE(startup.sideWindows().size(), 3);
    QPointer<SideWindow> viewer;
    for (SideWindow *w : startup.sideWindows()) {
        if (w->objectName() == u"rtfViewer")
            viewer = w;
    }
    QVERIFY(viewer);
    // Unsaved text typed into the viewer must still be there after the restart.
    element<QTextEdit>(*viewer, "Box1")->insertPlainText("typed, not saved");

    element<QAction>(*chart, "mnuGerm")->trigger();
    QTRY_VERIFY(!startup.chartWindow());
    // The report and the points stay, in the new language; the info window is made again.
    QVERIFY(viewer);
    QVERIFY(element<QTextEdit>(*viewer, "Box1")->toPlainText().contains("typed, not saved"));
    QCOMPARE(element<QAction>(*viewer, "mnuClose")->text(), QStringLiteral("Schließen"));
    QStringList kept;
    for (SideWindow *w : startup.sideWindows())
        kept << w->objectName();
    // The list order is checked as well, and the viewer's menu must now carry German captions.
    QCOMPARE(kept, (QStringList{"rtfViewer", "frmOwnPoints"}));
}

void TestStartup::qtsOwnButtonsSpeakTheLanguage()
{
    // Builds a throwaway Yes/No box just to read Qt's own Yes caption in the current language; the
    // ampersand marks the access key.
    auto yesButton = [] {
        QMessageBox box(QMessageBox::Question, {}, {}, QMessageBox::Yes | QMessageBox::No);
        return box.button(QMessageBox::Yes)->text();
    };
    QVERIFY(m_fx->write("germ.mdb", "germ"));
    m_store->save("jezik", "germ");
    {
        Startup startup(*m_state, *m_store, m_noSound);
        QVERIFY(start(startup));
        QCOMPARE(yesButton(), QStringLiteral("&Ja"));
        handOver(startup);
        // Each switch is awaited through the database file name before the caption is read, so the
        // check runs only once the switch is done.
        element<QAction>(*startup.chartWindow(), "mnuHrv")->trigger();
        QTRY_COMPARE(m_state->textDatabase.fileName(), m_fx->path("geom.mdb"));
        QCOMPARE(yesButton(), QStringLiteral("&Da"));
        handOver(startup);
        element<QAction>(*startup.chartWindow(), "mnuEngl")->trigger();
        QTRY_COMPARE(m_state->textDatabase.fileName(), m_fx->path("engl.mdb"));
        QCOMPARE(yesButton(), QStringLiteral("&Yes"));
    }
}

void TestStartup::skipBeforeTheFirstFrameLoadsFirst()
{
    QVERIFY(m_fx->write("germ.mdb", "germ"));
    m_store->save("jezik", "germ");
    Startup startup(*m_state, *m_store, m_noSound);
    startup.run();
    // skip() is called before the intro has shown any frame or loaded anything. With no wait after
    // it, the chart window must already have the German database and German captions when skip
    // returns.
    startup.intro()->skip(); // at once, before any frame
    QVERIFY(startup.chartWindow());
    QCOMPARE(m_state->textDatabase.fileName(), m_fx->path("germ.mdb"));
    QCOMPARE(element<QPushButton>(*startup.chartWindow(), "Command3_0")->text(),
             QStringLiteral("Übersicht meiner Situation"));
}

void TestStartup::damagedDatabaseFallsBackSilently()
{
    // 4096 bytes of 'x' form no readable database, so start-up must fall back to geom.mdb without
    // showing any message.
    QVERIFY(m_fx->writeBytes("germ.mdb", QByteArray(4096, 'x')));
    m_store->save("jezik", "germ");
    Startup startup(*m_state, *m_store, m_noSound);
    QVERIFY(start(startup));
    QVERIFY(MessageBox::shownTexts().isEmpty());
    QCOMPARE(m_state->textDatabase.fileName(), m_fx->path("geom.mdb"));
    handOver(startup);
    ChartWindow *w = startup.chartWindow();
    // Menu captions still follow the chosen language, while reading texts come from the fallback
    // database, as houseText(1) shows.
    QCOMPARE(element<QAction>(*w, "mnGeom")->text(), QStringLiteral("Neue Frage"));
    // The caster fixes all four Mothers at 1111, so the expected house text is known in advance.
    w->setCaster([](core::Chart &c) { c.castFromMothers({1111, 1111, 1111, 1111}); });
    w->startReading(data::ReadingMode::Kaleidoscope);
    QCOMPARE(w->houseText(1), QStringLiteral("hrv pjeskarija 1111 kuca1"));
}

void TestStartup::noDatabaseAtAllIsSaidClearly()
{
    QVERIFY(QFile::remove(m_fx->path("geom.mdb")));
    QVERIFY(QFile::remove(m_fx->path("engl.mdb")));
    Startup startup(*m_state, *m_store, m_noSound);
    QSignalSpy finished(&startup, &Startup::finished);
    // With both engl.mdb and geom.mdb gone, start() returns false and finished is sent once with
    // 1. No intro remains, and one message names both files and the absolute folder.
    QVERIFY(!start(startup));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toInt(), 1);
    QVERIFY(!startup.intro());
    QCOMPARE(MessageBox::shownTexts().size(), 1);
    const QString message = MessageBox::shownTexts().first();
    QVERIFY(message.contains("engl.mdb"));
    QVERIFY(message.contains("geom.mdb"));
    QVERIFY(message.contains(QDir(m_fx->folder()).absolutePath()));
    QVERIFY2(message.startsWith("Pulvaris cannot open its text database.\nengl.mdb in the folder "),
             qPrintable(message));

    // Told in the language the user chose.
    MessageBox::clearShownTexts();
    // With germ stored as the language, the message is in German and names germ.mdb first, even
    // though germ.mdb was never written.
    m_store->save("jezik", "germ");
    Startup german(*m_state, *m_store, m_noSound);
    QVERIFY(!start(german));
    QVERIFY2(MessageBox::shownTexts().value(0).startsWith(
                 "Pulvaris kann seine Textdatenbank nicht öffnen.\ngerm.mdb im Ordner "),
             qPrintable(MessageBox::shownTexts().value(0)));
}

void TestStartup::exitClosesEverything()
{
    Startup startup(*m_state, *m_store, m_noSound);
    QVERIFY(start(startup));
    handOver(startup);
    QSignalSpy finished(&startup, &Startup::finished);
    // Exit must end start-up with code 0, delete the intro and the chart window, and close the
    // text database.
    element<QAction>(*startup.chartWindow(), "mnuExit")->trigger();
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toInt(), 0);
    QVERIFY(!startup.intro());
    QVERIFY(!startup.chartWindow());
    QVERIFY(!m_state->textDatabase.isOpen());
}

void TestStartup::closingTheChartWindowUnloadsTheIntro()
{
    Startup startup(*m_state, *m_store, m_noSound);
    QVERIFY(start(startup));
    handOver(startup);
    ChartWindow *chart = startup.chartWindow();
    element<QAction>(*chart, "mnuINfo")->trigger();
    QCOMPARE(startup.sideWindows().size(), 1);
    QPointer<SideWindow> info = startup.sideWindows().first();
    // Closing the chart window deletes the intro but keeps the database open. The info window
    // opened earlier must not bring the chart back when it is closed afterwards.
    chart->close();
    QVERIFY(!startup.intro());
    // The database stays open until the program ends.
    QVERIFY(m_state->textDatabase.isOpen());
    // A side window closed after it does not bring back a main window the user closed.
    info->close();
    QTRY_VERIFY(!info);
    QVERIFY(!chart->isVisible());
}

void TestStartup::sideWindowsOpenOnceAndRestoreTheChart_data()
{
    // command is the object name of a menu action or of a widget in the chart window, and window
    // is the object name of the expected side window. musicStops tells whether the intro's tune is
    // closed and Timer5 stopped, and introGoes whether the intro is deleted.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("musicStops");
    QTest::addColumn<bool>("introGoes");
    QTest::newRow("viewer menu") << "mnuview"
                                 << "Preglednik" << true << false;
    QTest::newRow("viewer icon") << "Image1"
                                 << "Preglednik" << true << false;
    QTest::newRow("settings menu") << "mnuSett"
                                   << "Frmboja" << true << false;
    QTest::newRow("settings icon") << "Image3"
                                   << "Frmboja" << true << false;
    QTest::newRow("help menu") << "mnuHelp"
                               << "frmHelp" << true << false;
    QTest::newRow("help icon") << "Image4"
                               << "frmHelp" << true << false;
    QTest::newRow("info menu") << "mnuINfo"
                               << "Kontakt" << false << false;
    QTest::newRow("info icon") << "Image2"
                               << "Kontakt" << false << false;
    QTest::newRow("dragon's cave") << "Command1"
                                   << "zmaj" << true << true;
    QTest::newRow("own points") << "mnuOwnPoints"
                                << "frmOwnPoints" << false << false;
}

void TestStartup::sideWindowsOpenOnceAndRestoreTheChart()
{
    QFETCH(QString, command);
    QFETCH(QString, window);
    QFETCH(bool, musicStops);
    QFETCH(bool, introGoes);
    Startup startup(*m_state, *m_store, m_noSound);
    QVERIFY(start(startup));
    handOver(startup);
    ChartWindow *chart = startup.chartWindow();
    QPointer<IntroWindow> intro = startup.intro();
    QVERIFY(!intro->musicDevice()->fileName().isEmpty()); // the first tune is open
    auto run = [&] {
        // Menu entries are QActions found by name, while icons and the dragon button are found as
        // widgets and clicked; a name matching neither does nothing, so the size check that
        // follows fails.
        if (auto *action = chart->findChild<QAction *>(command))
            action->trigger();
        else if (auto *button = qobject_cast<QAbstractButton *>(element(*chart, command)))
            button->click();
    };

    run();
    QCOMPARE(startup.sideWindows().size(), 1);
    QPointer<SideWindow> opened = startup.sideWindows().first();
    QCOMPARE(opened->objectName(), window);
    QVERIFY(opened->isVisible());
    // Opening any side window minimises the chart window.
    QVERIFY(chart->windowState() & Qt::WindowMinimized);
    QCOMPARE(!intro, introGoes);
    if (intro) {
        // When the music stops, the device's file name is empty and Timer5 inactive; otherwise the
        // file stays open and the timer runs.
        QCOMPARE(intro->musicDevice()->fileName().isEmpty(), musicStops);
        QCOMPARE(element<QTimer>(*intro, "Timer5")->isActive(), !musicStops);
    }

    // Asked again, the open window comes to the front: still one, the same.
    chart->showNormal();
    if (command != "Command1") // the dragon button is gone from a shown chart only by a reading
        run();
    QCOMPARE(startup.sideWindows().size(), 1);
    QCOMPARE(startup.sideWindows().first(), opened.data());

    // Closed by any way, it restores the main window; Escape is one way.
    QTest::keyClick(opened, Qt::Key_Escape);
    QTRY_VERIFY(!opened);
    // QTRY waits until the window is deleted; only then must the chart be no longer minimised and
    // the list of side windows empty.
    QVERIFY(!(chart->windowState() & Qt::WindowMinimized));
    QVERIFY(startup.sideWindows().isEmpty());
}

void TestStartup::sideWindowsCloseWithTheProgram()
{
    Startup startup(*m_state, *m_store, m_noSound);
    QVERIFY(start(startup));
    handOver(startup);
    for (const char *command : {"mnuview", "mnuSett", "mnuHelp", "mnuINfo"})
        element<QAction>(*startup.chartWindow(), command)->trigger();
    // Four distinct side windows are open, and exit must close all of them by the time finished is
    // seen.
    QCOMPARE(startup.sideWindows().size(), 4);
    QSignalSpy finished(&startup, &Startup::finished);
    element<QAction>(*startup.chartWindow(), "mnuExit")->trigger();
    QTRY_COMPARE(finished.size(), 1);
    QVERIFY(startup.sideWindows().isEmpty());
}

void TestStartup::reportsGoIntoTheViewer()
{
    Startup startup(*m_state, *m_store, m_noSound);
    QVERIFY(start(startup));
    handOver(startup);
    ChartWindow *chart = startup.chartWindow();
    auto *print = element<QAction>(*chart, "mnuTisk");
    // Before a reading: the viewer, empty, and the intro still there.
    print->trigger();
    QCOMPARE(startup.sideWindows().size(), 1);
    QPointer<SideWindow> viewer = startup.sideWindows().first();
    QCOMPARE(viewer->objectName(), QStringLiteral("rtfViewer"));
    auto *box = element<QTextEdit>(*viewer, "Box1");
    // An empty viewer box holds one newline.
    QCOMPARE(box->toPlainText(), QStringLiteral("\n"));
    QVERIFY(startup.intro());

    // A reading's report goes in after what the box holds; the intro goes.
    chart->setCaster([](core::Chart &c) { c.castFromMothers({1111, 1111, 1111, 1111}); });
    chart->startReading(data::ReadingMode::Kaleidoscope);
    MessageBox::setNextText("First question");
    print->trigger();
    QVERIFY(!startup.intro());
    QVERIFY(chart->windowState() & Qt::WindowMinimized);
    // The report goes after the newline the box already held, so the text starts with two
    // newlines, then the question given by setNextText and " (".
    QVERIFY(box->toPlainText().startsWith("\n\nFirst question ("));
    chart->newQuestion();
    chart->startReading(data::ReadingMode::Business);
    MessageBox::setNextText("Second question");
    print->trigger();
    const QString both = box->toPlainText();
    // The second report is appended after the first, and the business reading's house text comes
    // from the engl database.
    QVERIFY(both.indexOf("Second question") > both.indexOf("First question"));
    QVERIFY(both.contains("engl posao 1111 kuca1"));

    // The dragon's cave print-out replaces it all; the main window is left as it is.
    chart->showNormal();
    chart->newQuestion();
    qobject_cast<QAbstractButton *>(element(*chart, "Command1"))->click();
    QPointer<SideWindow> cave;
    for (SideWindow *w : startup.sideWindows()) {
        if (w->objectName() == u"zmaj")
            cave = w;
    }
    QVERIFY(cave);
    chart->showNormal();
    MessageBox::setNextText("Cave question");
    element<QAction>(*cave, "mnuTisk")->trigger();
    // The cave's print replaces the box's text, so it starts with a single newline and the first
    // report is gone. The chart window stays restored, and the viewer and the cave are both still
    // open.
    QVERIFY(box->toPlainText().startsWith("\nCave question ("));
    QVERIFY(!box->toPlainText().contains("First question"));
    QVERIFY(!(chart->windowState() & Qt::WindowMinimized));
    QCOMPARE(startup.sideWindows().size(), 2);
}

void TestStartup::ownPointsCastTheNextReading()
{
    Startup startup(*m_state, *m_store, m_noSound);
    QVERIFY(start(startup));
    handOver(startup);
    ChartWindow *chart = startup.chartWindow();
    element<QAction>(*chart, "mnuOwnPoints")->trigger();
    QCOMPARE(startup.sideWindows().size(), 1);
    QPointer<SideWindow> dialog = startup.sideWindows().first();
    QCOMPARE(dialog->objectName(), QStringLiteral("frmOwnPoints"));
    QVERIFY(chart->windowState() & Qt::WindowMinimized);

    // Mothers 1212, 2211, 1111, 2122, line by line.
    const QStringList mothers{"1212", "2211", "1111", "2122"};
    // Row n gets the nth digit of "1212221111112122", so rows 1 to 4 spell the first Mother; row
    // 6, for example, gets the second digit of 2211, a 2. Each digit is typed as a point count and
    // taken with Return.
    const QString points = mothers.join(QString());
    for (int line = 1; line <= 16; ++line) {
        QWidget *row = element(*dialog, QStringLiteral("Row_%1").arg(line));
        QTest::keyClicks(row, points.mid(line - 1, 1));
        QTest::keyClick(row, Qt::Key_Return);
    }
    // Taking the Mothers deletes the dialog, which QTRY waits for, and restores the chart window.
    element<QPushButton>(*dialog, "Command1")->click();
    QTRY_VERIFY(!dialog);
    QVERIFY(startup.sideWindows().isEmpty());
    QVERIFY(!(chart->windowState() & Qt::WindowMinimized));

    // The next reading is cast from them, worked by hand: Left Witness Albus, Judge Fortuna
    // maior.
    QTest::mouseClick(element<QPushButton>(*chart, "Command3_0"), Qt::LeftButton);
    QVERIFY(chart->readingFromOwnMothers());
    // The four typed Mothers are expected in houses 1, 10, 7 and 4; houseText(15) then reads the
    // text for house 15's code 2211 from the engl database.
    const std::pair<int, int> houses[] = {
        {1, 1212}, {10, 2211}, {7, 1111}, {4, 2122}, {2, 1212},  {11, 2211}, {8, 1112}, {5, 2112},
        {3, 1221}, {12, 1211}, {9, 1221}, {6, 1222}, {13, 2212}, {14, 2221}, {15, 2211}};
    for (auto [house, code] : houses)
        QCOMPARE(chart->houseCode(house), code);
    QCOMPARE(chart->houseText(15), QStringLiteral("engl pjeskarija 2211 kuca15"));
}

void TestStartup::noConnectionOutlivesItsDatabase_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("exit") << "exit";
    QTest::newRow("language change") << "language";
    QTest::newRow("close box, then the program ends") << "close";
    QTest::newRow("no database at start") << "none";
}

void TestStartup::noConnectionOutlivesItsDatabase()
{
    QFETCH(QString, way);
    QVERIFY(m_fx->write("germ.mdb", "germ"));
    // WarningLog collects warnings while it lives; after the program's end, no warning may say a
    // connection is "still in use".
    WarningLog log;
    {
        // With both databases removed, start() fails and nothing else runs, so only the start-up
        // path is checked.
        if (way == "none") {
            QVERIFY(QFile::remove(m_fx->path("geom.mdb")));
            QVERIFY(QFile::remove(m_fx->path("engl.mdb")));
        }
        // The inner block deletes the Startup before m_state goes, as happens at the end of the
        // program.
        Startup startup(*m_state, *m_store, m_noSound);
        if (start(startup)) {
            handOver(startup);
            // Every holder of results filled: the fifteen houses.
            startup.chartWindow()->startReading(data::ReadingMode::Kaleidoscope);
            if (way == "exit") {
                element<QAction>(*startup.chartWindow(), "mnuExit")->trigger();
                QTRY_VERIFY(!m_state->textDatabase.isOpen());
            } else if (way == "language") {
                QPointer<ChartWindow> old = startup.chartWindow();
                element<QAction>(*old, "mnuGerm")->trigger();
                QTRY_VERIFY(!old);
                QTRY_COMPARE(m_state->textDatabase.fileName(), m_fx->path("germ.mdb"));
            } else {
                // Only the chart window is closed here; the database stays open until m_state is
                // reset below.
                startup.chartWindow()->close();
            }
        }
    }
    m_state.reset(); // the end of the program
    QVERIFY2(log.containing("still in use").isEmpty(),
             qPrintable(log.containing("still in use").join('\n')));
}

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
