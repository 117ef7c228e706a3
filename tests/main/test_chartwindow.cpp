// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartwindow.h"
#include "checks.h"
#include "dbfixture.h"
#include "messagebox.h"
#include "pointcell.h"
#include "processstate.h"
#include "report.h"
#include "revealsequence.h"
#include "screenfit.h"
#include "settingsstore.h"

#include "longtext.h"

#include <QAccessible>
#include <QAction>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace
{

// Builds a point cell's object name; houses 6 to 12 use a lowercase prefix, so cellName(7, 4)
// gives "shape7_4" and cellName(1, 0) gives "Shape1_0". Lookups by name fail if this differs from
// the window's naming.
QString cellName(int house, int cell)
{
    return QStringLiteral("%1%2_%3")
        .arg(house >= 6 && house <= 12 ? "shape" : "Shape")
        .arg(house)
        .arg(cell);
}

// Mothers chosen so that house 1 holds Via and house 10 Populus.
void viaAndPopulus(core::Chart &chart)
{
    // makeWindow installs this caster, so every window it builds casts these same Mothers; the
    // fixed codes 1111 and 2222 and the expected texts in the tests depend on that.
    chart.castFromMothers({1111, 2222, 1212, 2121});
}

} // namespace

// Shares one database fixture across all tests, but builds a fresh settings store and process
// state for each test, so saved settings and the chosen language never carry over between tests.
class TestChartWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void readingHidesCommandsAndCastsIntoHouses();
    void tickPatternOfViaAndPopulus();
    void revealRunsInCastingOrderToTheTexts();
    void houseClicksOnlyAfterTheReveal();
    void newQuestionDuringRevealStopsIt();
    void textsComeFromTheReadingsTable_data();
    void textsComeFromTheReadingsTable();
    void missingRowLeavesOnlyThatHouseEmpty();
    void unreadableTextsAreToldOnce_data();
    void unreadableTextsAreToldOnce();
    void longTextIsCutInTheHouse();
    void captionsInEveryLanguage_data();
    void captionsInEveryLanguage();
    void windowTextsForReports();
    void revealPeriodComesFromSettings_data();
    void revealPeriodComesFromSettings();
    void languageEntries();
    void fontFixChangesOnlyFigureNames();
    void fitsTheWholeChartToTheScreen();
    void namesAreDrawnInTheirColours();
    void namesAreNeverCut_data();
    void namesAreNeverCut();
    void meaningAreasOnlyCarryTheirTooltip();
    void screenReaderCanTellTheHouses();
    void houseTextTellsFigureAndMeaning_data();
    void houseTextTellsFigureAndMeaning();
    void keyboardSwitchesAHouse();
    void oneReportPerQuestion();
    void reportOfAGermanReading();
    void readingFromOwnMothers();

private:
    std::unique_ptr<ChartWindow> makeWindow(const QString &language = "engl");
    void tick(ChartWindow &w, int house);
    void runToEnd(ChartWindow &w);
    // Passes the caller's file and line, which the default arguments take at the call site, on to
    // element, so a failed lookup can be reported where the test asked for it.
    template <typename T = QWidget>
    T *find(ChartWindow &w, const QString &name, const char *file = __builtin_FILE(),
            int line = __builtin_LINE())
    {
        return element<T>(w, name, file, line);
    }

    // Created once in initTestCase and kept for the whole run; cleanup puts its files back
    // whenever a test has changed them.
    std::unique_ptr<DbFixture> m_fx;
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<ProcessState> m_state;
    // Set by a test before it changes engl.mdb, so that cleanup writes the file anew even when the
    // test fails halfway.
    bool m_rewriteEnglish = false;
};

void TestChartWindow::initTestCase()
{
    // Puts message boxes into test mode, where the tests read their texts through shownTexts and
    // answer them with setNextText.
    MessageBox::setTestMode(true);
    m_fx = std::make_unique<DbFixture>();
    QVERIFY(m_fx->write("engl.mdb", "engl"));
    // geom.mdb holds the Croatian texts. Readings in German also use it, since the fixture writes
    // no German file.
    QVERIFY(m_fx->write("geom.mdb", "hrv"));
}

void TestChartWindow::init()
{
    // A new store on the same path for each test; cleanup deletes the file, so an "interval" saved
    // by one test never reaches the next.
    m_store = std::make_unique<SettingsStore>(m_fx->path("settings.ini"));
    m_state = std::make_unique<ProcessState>(m_fx->folder());
    // Counts such as shownTexts().size() == 1 depend on starting each test from an empty list.
    MessageBox::clearShownTexts();
}

void TestChartWindow::cleanup()
{
    // State and store are released first, then their settings file is removed, so the next init
    // starts from defaults.
    m_state.reset();
    m_store.reset();
    QFile::remove(m_fx->path("settings.ini"));
    // A test that moved or changed a database leaves the fixture as it found it.
    if (QFile::exists(m_fx->path("geom.bak"))) {
        QFile::remove(m_fx->path("geom.mdb"));
        QFile::rename(m_fx->path("geom.bak"), m_fx->path("geom.mdb"));
    }
    // Rewrites engl.mdb from the fixture texts after a test deleted a row or stored a ten-megabyte
    // field in it.
    if (m_rewriteEnglish) {
        QVERIFY(m_fx->write("engl.mdb", "engl"));
        m_rewriteEnglish = false;
    }
}

// Sets the language before opening the text database, because the database is opened for the
// current language. load reads the settings once, so a setting saved afterwards only reaches the
// next window built here.
std::unique_ptr<ChartWindow> TestChartWindow::makeWindow(const QString &language)
{
    m_state->currentLanguage = language;
    m_state->openTextDatabase();
    auto w = std::make_unique<ChartWindow>(*m_state);
    w->load(*m_store);
    // Replaces the window's caster with viaAndPopulus; tests that need other Mothers install their
    // own afterwards.
    w->setCaster(viaAndPopulus);
    // Children report isVisible() as true only when the window itself is shown, and every
    // visibility check below relies on that.
    w->show();
    return w;
}

// One tick of a house's reveal timer, as the timer would give it.
void TestChartWindow::tick(ChartWindow &w, int house)
{
    // Fails when the house's timer is not running, which catches a tick sent to the wrong house.
    // invokeMethod emits timeout at once instead of waiting out the interval. A failed QVERIFY
    // only leaves this helper, so the calling test goes on, already marked as failed.
    QTimer *timer = find<QTimer>(w, QStringLiteral("Timer%1").arg(house));
    QVERIFY(timer->isActive());
    QMetaObject::invokeMethod(timer, "timeout");
}

void TestChartWindow::runToEnd(ChartWindow &w)
{
    // Twelve ticks finish one house and start the next house in the sequence. After the last
    // house, Timer16 must be running, and its timeout makes the reading shown.
    for (int house : RevealSequence::order()) {
        for (int t = 0; t < 12; ++t)
            tick(w, house);
    }
    QTimer *end = find<QTimer>(w, "Timer16");
    QVERIFY(end->isActive());
    QMetaObject::invokeMethod(end, "timeout");
}

void TestChartWindow::readingHidesCommandsAndCastsIntoHouses()
{
    auto w = makeWindow();
    // These buttons and images stand on the window before a reading and must all hide once one
    // starts.
    const QStringList commands{"Command1", "Command3_0", "Command3_1", "Command3_2",
                               "Image1",   "Image2",     "Image3",     "Image4"};
    for (const QString &name : commands)
        QVERIFY(find(*w, name)->isVisible());
    // Command3_0 starts a kaleidoscope reading, as the data rows of textsComeFromTheReadingsTable
    // also use.
    QTest::mouseClick(find<QPushButton>(*w, "Command3_0"), Qt::LeftButton);
    for (const QString &name : commands)
        QVERIFY2(!find(*w, name)->isVisible(), qPrintable(name));
    // Worked through the house table: Mother 1 in house 1, Mother 2 in house 10.
    QCOMPARE(w->houseCode(1), 1111);
    QCOMPARE(w->houseCode(10), 2222);
    // The Judge is compared with the chart's own value instead of a fixed code, so it follows
    // whatever the chart derives from the Mothers.
    QCOMPARE(w->houseCode(15), int(m_state->chart.code(core::ChartPosition::Judge)));
    // Only house 1 runs, and its cell 0 is shown though Via does not light it.
    QVERIFY(find<QTimer>(*w, "Timer1")->isActive());
    QCOMPARE(find<QTimer>(*w, "Timer1")->timerType(), Qt::PreciseTimer);
    for (int h = 2; h <= 16; ++h)
        QVERIFY(!find<QTimer>(*w, QStringLiteral("Timer%1").arg(h))->isActive());
    QVERIFY(find(*w, cellName(1, 0))->isVisible());
    // A cell that is shown but carries no border is one the figure does not light.
    QVERIFY(!find<PointCell>(*w, cellName(1, 0))->isBordered());
    // A new question brings back every command hidden by the reading.
    w->newQuestion();
    for (const QString &name : commands)
        QVERIFY(find(*w, name)->isVisible());
}

void TestChartWindow::tickPatternOfViaAndPopulus()
{
    auto w = makeWindow();
    // Starts the reading directly, without a button click, so no mouse event is involved.
    w->startReading(data::ReadingMode::Kaleidoscope);
    // Lists the shown cells of one house in index order, so it can be compared with the expected
    // lists.
    auto visibleCells = [&](int house) {
        QList<int> cells;
        for (int c = 0; c < 12; ++c) {
            if (find(*w, cellName(house, c))->isVisible())
                cells << c;
        }
        return cells;
    };
    // Via in house 1: points at ticks 1, 4, 7 and 10; the other ticks pause.
    QList<QList<int>> expected{{0, 1},       {0, 1},           {0, 1},          {0, 1, 4},
                               {0, 1, 4},    {0, 1, 4},        {0, 1, 4, 7},    {0, 1, 4, 7},
                               {0, 1, 4, 7}, {0, 1, 4, 7, 10}, {0, 1, 4, 7, 10}};
    // Eleven ticks draw the points; the name label stays hidden until the twelfth.
    for (int t = 0; t < 11; ++t) {
        tick(*w, 1);
        QCOMPARE(visibleCells(1), expected[t]);
        QVERIFY(!find(*w, "Label1")->isVisible());
    }
    tick(*w, 1); // the twelfth tick: the name, and house 10's turn begins
    QVERIFY(find(*w, "Label1")->isVisible());
    // The label shows the figure's English name, and its tooltip gives the Latin one.
    QCOMPARE(find<QLabel>(*w, "Label1")->text(), QStringLiteral("Way"));
    QCOMPARE(find<QLabel>(*w, "Label1")->toolTip(), QStringLiteral("Via"));
    QVERIFY(!find<QTimer>(*w, "Timer1")->isActive());
    QVERIFY(find<QTimer>(*w, "Timer10")->isActive());
    QCOMPARE(visibleCells(10), QList<int>{0});
    // Populus in house 10: the side cells come one by one, never a centre cell.
    QList<int> shown{0};
    for (int t = 1; t <= 11; ++t) {
        tick(*w, 10);
        // Ticks 1, 4, 7 and 10 add nothing for Populus, so after tick 3 the list is {0, 2, 3}, and
        // after tick 11 it is {0, 2, 3, 5, 6, 8, 9, 11}.
        if (t % 3 != 1)
            shown << t;
        QCOMPARE(visibleCells(10), shown);
    }
    tick(*w, 10);
    QCOMPARE(find<QLabel>(*w, "Label10")->text(), QStringLiteral("People"));
    // Lit cells carry the figure colour and a border; the others the field's colour.
    QCOMPARE(find<PointCell>(*w, cellName(10, 0))->fill(), QColor(128, 255, 255));
    QVERIFY(find<PointCell>(*w, cellName(10, 0))->isBordered());
    QCOMPARE(find<PointCell>(*w, cellName(10, 1))->fill(), QColor(51, 153, 102));
    QVERIFY(!find<PointCell>(*w, cellName(10, 1))->isBordered());
}

void TestChartWindow::revealRunsInCastingOrderToTheTexts()
{
    auto w = makeWindow();
    w->startReading(data::ReadingMode::Kaleidoscope);
    QList<int> order;
    // Each turn looks for the one running timer among houses 1 to 15. If two run, the first
    // QCOMPARE fails; if none runs, running stays 0 and the tick fails to find Timer0.
    for (int turn = 0; turn < 15; ++turn) {
        int running = 0;
        for (int h = 1; h <= 15; ++h) {
            if (find<QTimer>(*w, QStringLiteral("Timer%1").arg(h))->isActive()) {
                QCOMPARE(running, 0); // one timer at a time
                running = h;
            }
        }
        order << running;
        for (int t = 0; t < 12; ++t)
            tick(*w, running);
        // Houses 13, 14 and 15 show their caption once their twelve ticks are done.
        if (running >= 13) {
            const char *caption = running == 13   ? "lijeviSvjedok"
                                  : running == 14 ? "desnisvjedok"
                                                  : "lblSudac";
            QVERIFY(find(*w, caption)->isVisible());
        }
    }
    // Mothers' houses first, then the daughters', nieces', witnesses' and Judge's houses, each
    // group in the order the window casts them.
    QCOMPARE(order, (QList<int>{1, 10, 7, 4, 2, 11, 8, 5, 3, 12, 9, 6, 13, 14, 15}));
    QTimer *end = find<QTimer>(*w, "Timer16");
    QVERIFY(end->isActive());
    // The closing timer has a fixed 1000 ms, while the house timers take their interval from the
    // settings.
    QCOMPARE(end->interval(), 1000);
    // The reading counts as shown only after the closing timer has fired, not when the last house
    // ends.
    QVERIFY(!w->readingShown());
    QMetaObject::invokeMethod(end, "timeout");
    QVERIFY(w->readingShown());
    QVERIFY(!end->isActive());
    for (int h = 1; h <= 15; ++h) {
        QVERIFY(find(*w, QStringLiteral("TekstGeo_%1").arg(h))->isVisible());
        // The witnesses' names lie under their texts: they wait for the figure.
        QCOMPARE(find(*w, QStringLiteral("Label%1").arg(h))->isVisible(), h != 13 && h != 14);
        for (int c = 0; c < 12; ++c)
            QVERIFY(!find(*w, cellName(h, c))->isVisible());
    }
    // A click on a witness's text reveals its name, and a click on its area Label16_13 hides the
    // name again.
    QTest::mouseClick(find<QTextEdit>(*w, "TekstGeo_13")->viewport(), Qt::LeftButton);
    QVERIFY(find(*w, "Label13")->isVisible());
    QTest::mouseClick(find(*w, "Label16_13"), Qt::LeftButton);
    QVERIFY(!find(*w, "Label13")->isVisible());
}

void TestChartWindow::houseClicksOnlyAfterTheReveal()
{
    auto w = makeWindow();
    w->startReading(data::ReadingMode::Kaleidoscope);
    auto *text4 = find<QTextEdit>(*w, "TekstGeo_4");
    auto *area4 = find(*w, "Label16_4");
    // Before the reveal has ended, a click on a house's area changes nothing.
    QTest::mouseClick(area4, Qt::LeftButton);
    QVERIFY(!text4->isVisible());
    runToEnd(*w);
    QVERIFY(text4->isVisible());
    // A click on the text shows the figure as drawn; the other houses keep their texts.
    QTest::mouseClick(text4->viewport(), Qt::LeftButton);
    QVERIFY(!text4->isVisible());
    for (int c = 0; c < 12; ++c)
        QVERIFY(find(*w, cellName(4, c))->isVisible());
    QVERIFY(find(*w, "TekstGeo_5")->isVisible());
    QVERIFY(find(*w, "Label4")->isVisible());
    // A click on the house's area brings the text back.
    QTest::mouseClick(area4, Qt::LeftButton);
    QVERIFY(text4->isVisible());
    for (int c = 0; c < 12; ++c)
        QVERIFY(!find(*w, cellName(4, c))->isVisible());
    // After a new question the houses no longer react.
    w->newQuestion();
    QTest::mouseClick(area4, Qt::LeftButton);
    QVERIFY(!text4->isVisible());
    QVERIFY(!find(*w, "Label4")->isVisible());
}

void TestChartWindow::newQuestionDuringRevealStopsIt()
{
    auto w = makeWindow();
    w->startReading(data::ReadingMode::Kaleidoscope);
    // Finishes house 1 and gives house 10 one tick, so the reveal is stopped partway through.
    for (int t = 0; t < 12; ++t)
        tick(*w, 1);
    tick(*w, 10);
    w->newQuestion();
    for (int h = 1; h <= 16; ++h)
        QVERIFY(!find<QTimer>(*w, QStringLiteral("Timer%1").arg(h))->isActive());
    QVERIFY(!w->revealRunning());
    for (int h = 1; h <= 15; ++h) {
        QVERIFY(!find(*w, QStringLiteral("Label%1").arg(h))->isVisible());
        for (int c = 0; c < 12; ++c)
            QVERIFY(!find(*w, cellName(h, c))->isVisible());
    }
    // A reading started later runs alone, from house 1.
    QTest::mouseClick(find<QPushButton>(*w, "Command3_1"), Qt::LeftButton);
    QVERIFY(find<QTimer>(*w, "Timer1")->isActive());
    QCOMPARE(w->revealStep(), 0);
    runToEnd(*w);
    QVERIFY(w->readingShown());
}

void TestChartWindow::textsComeFromTheReadingsTable_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("table");
    QTest::newRow("kaleidoscope") << 0 << "pjeskarija";
    QTest::newRow("business") << 1 << "posao";
    QTest::newRow("affirmations") << 2 << "afirmacije";
}

void TestChartWindow::textsComeFromTheReadingsTable()
{
    QFETCH(int, button);
    QFETCH(QString, table);
    auto w = makeWindow();
    // A first reading of another table, so that stale texts would show.
    w->startReading(button == 0 ? data::ReadingMode::Business : data::ReadingMode::Kaleidoscope);
    w->newQuestion();
    QTest::mouseClick(find<QPushButton>(*w, QStringLiteral("Command3_%1").arg(button)),
                      Qt::LeftButton);
    for (int h = 1; h <= 15; ++h) {
        // The fixture's texts name the language, table, figure code and house, so each house can
        // be matched exactly.
        QCOMPARE(w->houseText(h),
                 QStringLiteral("engl %1 %2 kuca%3").arg(table).arg(w->houseCode(h)).arg(h));
        QVERIFY(find<QTextEdit>(*w, QStringLiteral("TekstGeo_%1").arg(h))->isReadOnly());
    }
}

void TestChartWindow::missingRowLeavesOnlyThatHouseEmpty()
{
    auto w = makeWindow();
    m_rewriteEnglish = true;
    // 2222 is Populus, which stands in house 10 under viaAndPopulus; the row is deleted through
    // the window's own connection.
    QVERIFY(QSqlQuery(m_state->textDatabase.database()).exec("delete from posao where id = 2222"));
    w->startReading(data::ReadingMode::Business);
    // An empty text for house 10 does not block the reveal, which still runs to the end.
    QVERIFY(w->houseText(10).isEmpty()); // Populus
    QVERIFY(!w->houseText(1).isEmpty());
    runToEnd(*w);
    QVERIFY(w->readingShown());
}

void TestChartWindow::unreadableTextsAreToldOnce_data()
{
    QTest::addColumn<QString>("language");
    // Only the start of the shown text is compared: the message is followed by the file name and
    // the cause.
    QTest::addColumn<QString>("message"); // then the file and the cause
    QTest::newRow("engl") << "engl"
                          << "The interpretations could not be read from the database. Cause: "
                             "engl.mdb: the file is locked by another program";
    // No German file in the fixture: the Croatian texts, the German message.
    QTest::newRow("germ") << "germ"
                          << "Die Deutungen konnten nicht aus der Datenbank gelesen werden. "
                             "Ursache: geom.mdb: the file is locked by another program";
    QTest::newRow("hrv") << "hrv"
                         << "Tumačenja nije bilo moguće pročitati iz baze podataka. Uzrok: "
                            "geom.mdb: the file is locked by another program";
}

void TestChartWindow::unreadableTextsAreToldOnce()
{
    QFETCH(QString, language);
    QFETCH(QString, message);
    // A short busy timeout stops the locked read from holding the test up.
    m_state->textDatabase.setBusyTimeout(50);
    auto w = makeWindow(language);
    {
        // Another program locks the file after start-up.
        const OtherProgram other(m_state->textDatabase.fileName());
        // An exclusive transaction locks the file until the rollback below, so everything in this
        // block runs against a locked database.
        QVERIFY(other.exec("begin exclusive"));
        WarningLog log;
        w->startReading(data::ReadingMode::Kaleidoscope);
        // The failure stays silent at startReading and is reported only when the texts would
        // appear, after the reveal.
        QVERIFY(MessageBox::shownTexts().isEmpty()); // told when the texts would show
        w->showMinimized();                          // behind a side window meanwhile
        runToEnd(*w);
        QCOMPARE(MessageBox::shownTexts().size(), 1);
        // Showing the message also brings the minimized window back.
        QVERIFY(!(w->windowState() & Qt::WindowMinimized)); // the message is seen with it
        QVERIFY2(MessageBox::shownTexts().first().startsWith(message),
                 qPrintable(MessageBox::shownTexts().first()));
        QCOMPARE(log.containing("cannot read the texts of the reading").size(), 1);
        // The chart itself shows, without texts.
        for (int h = 1; h <= 15; ++h) {
            // Without texts, the names show at the end except the witnesses', which wait under
            // their texts as usual.
            QCOMPARE(find(*w, QStringLiteral("Label%1").arg(h))->isVisible(), h < 13 || h == 15);
            QVERIFY(w->houseText(h).isEmpty());
        }
        QVERIFY(other.exec("rollback"));
    }
    // Once the file is free, the next reading has its texts and nothing more is said.
    w->newQuestion();
    w->startReading(data::ReadingMode::Kaleidoscope);
    runToEnd(*w);
    QCOMPARE(MessageBox::shownTexts().size(), 1);
    QVERIFY(!w->houseText(1).isEmpty());
}

void TestChartWindow::longTextIsCutInTheHouse()
{
    // Ten megabytes in one field held the window for minutes once laid out.
    data::LanguageTexts texts = DbFixture::texts("engl");
    // Ten mebibytes in the first kaleidoscope field of figure 1111, which stands in house 1.
    texts.pjeskarija[1111][0] = QString(10 * 1024 * 1024, 'x');
    // The flag is set before the write, so cleanup restores the file even if the write fails.
    m_rewriteEnglish = true;
    QVERIFY(m_fx->write("engl.mdb", texts));
    QElapsedTimer clock;
    clock.start();
    auto w = makeWindow();
    w->startReading(data::ReadingMode::Kaleidoscope);
    runToEnd(*w);
    // Minutes once; a sanitizer build may take some seconds.
    QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(w->houseText(1).endsWith("[…]"));
    // The stored text is cut to 65536 characters and the cut mark is appended; ten mebibytes of
    // "x" therefore become 65536 x's followed by the mark.
    QCOMPARE(w->houseText(1).size(), 65536 + data::cutMark().size());
    // A cut text is not treated as an error, so no message is shown.
    QVERIFY(MessageBox::shownTexts().isEmpty());
}

void TestChartWindow::captionsInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("element");
    QTest::addColumn<bool>("tooltip");
    QTest::addColumn<QString>("expected");
    // One element's expected text in each of the three languages; tooltip chooses whether its
    // tooltip or its caption is checked.
    struct Row {
        const char *element;
        bool tooltip;
        const char *hrv, *germ, *engl;
    };
    // As the captions are designed, blanks and spellings included.
    const Row rows[] = {
        {"mnGeom", false, "Novo pitanje", "Neue Frage", "New question"},
        {"mnuview", false, "Preglednik figura", "Figuren-Viewer", "Figures Viewer"},
        {"mnuviewdok", false, "Preglednik tumacenja", "Deutungs-Viewer", "Readings Viewer"},
        {"mnuTisk", false, "Pohraniti / Tiskati", "Speichern / Drucken", "Save / Print"},
        {"mnuJezik", false, "Promijeni jezik", "Andere Sprache", "Change language"},
        {"mnuEngl", false, "English", "English", "English"},
        {"mnuGerm", false, "Deutsch", "Deutsch", "Deutsch"},
        {"mnuHrv", false, "Hrvatski", "Hrvatski", "Hrvatski"},
        {"mnuSett", false, "Postavke", "Einstellungen", "Settings"},
        {"mnuHelp", false, "Potpora", "Hilfe", "Help"},
        {"mnuINfo", false, "Info", "Info", "Info"},
        {"mnuExit", false, "Kraj", "Beenden", "Exit"},
        {"Command3_0", false, "Kaleidoskop: trenutni pregled moje situacije",
         "Übersicht meiner Situation", "About my situation"},
        {"Command3_1", false, "Okolica i poslovni aspekti", "Umgebung und Beruf",
         "My environment and career"},
        {"Command3_2", false, "Afirmacije: iznova se radjam",
         "Affirmationen: ich werde neu geboren", "Affirmations: I am new born!"},
        {"Command1", false, "Postavljam pitanje i zavirujem u zmajevu spilju",
         "Frage stellen und sich in Drachens Höhle wagen",
         "Ask a question and visit the dragon'cave."},
        {"Command3_1", true, "Koncentriraj se na svoje pitanje!",
         "Konzentrieren Sie sich auf Ihre Frage!", "Concentrate on your question"},
        {"Command1", true, "Koncentriraj se na svoje pitanje!",
         "Konzentrieren Sie sich auf Ihre Frage!", "Concentrate on your question"},
        {"Command3_2", true, "Koncentriraj se na svoj problem!",
         "Konzentrieren Sie sich auf Ihr Problem!", "Concentrate on your problem"},
        {"lijeviSvjedok", false, "Svjedok prošlosti", "Zeuge der Vergangenheit",
         "Testimony of the past"},
        {"desnisvjedok", false, "Svjedok budućnosti", "Zeuge der Zukunft",
         "Testimony of the future"},
        {"lblSudac", false, "Sudac", "Richter", "Judge"},
        {"lblSudac", true, "Savjetuje, ukazuje na bitno, daje duhovnu potporu",
         "Ratschläge, Orientierungshilfe, Hinweis auf das Wesentliche, geistige Unterstützung",
         "Takes all in consideration, balances, advices, point to essence, helping"},
        {"lijeviSvjedok", true, "Utjecaj proteklih dogadjaja", "Einfluß der Vergangenheit",
         "Influence of the past events"},
        {"Image1", true, "Preglednik aktivirati", "Viewer", "Viewer"},
        {"Image2", true, "Info", "Info", "Info"},
        {"Image3", true, "Postavke", "Einstellungen", "Settings"},
        {"Image4", true, "Potpora", "Hilfe", "Help"},
        {"infozoD_2", true, "Poslovne transakcije, zdravlje, imovina, novac",
         "Geschäftstransaktionen,  Reichtümer, Waren, Geld verdienen",
         "Business transactions, wealth, riches, goods, money earned"},
        {"infozoD_6", true, "Zdravlje, bolest, posluga, svakodnevni zivot, hrana",
         "Gesundheit, Krankheit, Diener, tägliches Leben, Nahrung und Kleidung",
         "Health, desease, subordinated, servants, everyday life, food and clothes \""},
        {"infozoD_10", true, "Poslovna karijera, autoritet, poslodavac, socijalni status, posao ",
         "Karriere, Autorität, Arbeitgeber, sozialer Status, Beruf, Chef",
         "Carrer, superordinated, authority, employer, social status, profession, boss "},
    };
    // Each row yields three data rows named after language, element and kind, such as "engl
    // Command1 tooltip". The tooltip suffix keeps the names unique where an element is listed
    // twice.
    for (const Row &row : rows) {
        const char *languages[] = {"hrv", "germ", "engl"};
        const char *texts[] = {row.hrv, row.germ, row.engl};
        for (int l = 0; l < 3; ++l) {
            QTest::addRow("%s %s%s", languages[l], row.element, row.tooltip ? " tooltip" : "")
                << QString::fromLatin1(languages[l]) << QString::fromLatin1(row.element)
                << row.tooltip << QString::fromUtf8(texts[l]);
        }
    }
}

void TestChartWindow::captionsInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, element);
    QFETCH(bool, tooltip);
    QFETCH(QString, expected);
    auto w = makeWindow(language);
    // Looked up as a QObject, because the menus and actions checked here are not all plain
    // widgets.
    QObject *e = find<QObject>(*w, element);
    QString actual;
    // Tooltips and texts are read as properties, so labels, buttons and actions are all read the
    // same way; menus keep their caption in title instead.
    if (tooltip)
        actual = e->property("toolTip").toString();
    else if (auto *menu = qobject_cast<QMenu *>(e))
        actual = menu->title();
    else
        actual = e->property("text").toString();
    QCOMPARE(actual, expected);
    QCOMPARE(w->windowTitle(), QStringLiteral("Pulvaris"));
    // The font entry is shown only for Croatian.
    QCOMPARE(find<QAction>(*w, "mnuFont")->isVisible(), language == "hrv");
}

void TestChartWindow::windowTextsForReports()
{
    struct Case {
        const char *language, *houseWord, *house4, *house8, *house9, *house10, *missing;
    };
    // The German caption for house 4 keeps its double blank, as the report test expects it too.
    const Case cases[] = {
        {"engl", "House", "Cancer (Fourth mother)", "Scorpio (Third daughter)",
         "Sagittarius (Third niece)", "Capricorn (Second mother)",
         "I cannot find the database for this language!"},
        {"germ", "Haus", "Krebs  (Vierte Mutter)", "Skorpion (Dritte Tochter)",
         "Schütze (Dritter Cousin)", "Steinbock (Zweite Mutter)",
         "Ich kann die Datenbank für diese Sprache nicht finden!"},
        {"hrv", "Kuća", "Rak (Četvrta majka)", "Škorpion (Treća kći)", "Strijelac (Treći nećak)",
         "Jarac (Druga majka)", "Ne mogu da nadjem bazu podataka za ovaj jezik!"},
    };
    for (const Case &c : cases) {
        // Each language gets its own window, which is destroyed at the end of its loop pass.
        auto w = makeWindow(c.language);
        QCOMPARE(w->houseWord(), QString::fromUtf8(c.houseWord));
        QCOMPARE(w->houseCaption(4), QString::fromUtf8(c.house4));
        QCOMPARE(w->houseCaption(8), QString::fromUtf8(c.house8));
        QCOMPARE(w->houseCaption(9), QString::fromUtf8(c.house9));
        QCOMPARE(w->houseCaption(10), QString::fromUtf8(c.house10));
        QCOMPARE(w->missingDatabaseText(), QString::fromUtf8(c.missing));
    }
}

void TestChartWindow::revealPeriodComesFromSettings_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("period");
    // With no stored value, and with a value that is not a number, the period falls back to 150.
    QTest::newRow("absent") << "" << 150;
    QTest::newRow("forty") << "40" << 40;
    QTest::newRow("garbage") << "fast" << 150;
}

void TestChartWindow::revealPeriodComesFromSettings()
{
    QFETCH(QString, stored);
    QFETCH(int, period);
    // An empty row saves nothing, so "absent" tests a missing key rather than an empty value.
    if (!stored.isEmpty())
        m_store->save("interval", stored);
    auto w = makeWindow();
    for (int h = 1; h <= 15; ++h)
        QCOMPARE(find<QTimer>(*w, QStringLiteral("Timer%1").arg(h))->interval(), period);
    QCOMPARE(m_state->revealInterval, period);
    // A later change of the setting waits for the next load of the window.
    m_store->save("interval", "7");
    w->startReading(data::ReadingMode::Kaleidoscope);
    QCOMPARE(find<QTimer>(*w, "Timer1")->interval(), period);
    auto next = makeWindow();
    QCOMPARE(find<QTimer>(*next, "Timer1")->interval(), 7);
}

void TestChartWindow::languageEntries()
{
    // English and German check for their file; Croatian only shows when geom.mdb is there.
    auto w = makeWindow();
    QVERIFY(find<QAction>(*w, "mnuHrv")->isVisible());
    QSignalSpy requested(w.get(), &ChartWindow::languageChangeRequested);
    // There is no German database in the fixture, so the entry only shows its message and requests
    // no change.
    find<QAction>(*w, "mnuGerm")->trigger();
    QCOMPARE(requested.size(), 0);
    QCOMPARE(MessageBox::shownTexts(),
             QStringList{"I cannot find the database for this language!"});
    find<QAction>(*w, "mnuEngl")->trigger();
    QCOMPARE(requested.size(), 1);
    // takeFirst empties the spy, so the next check sees only the Croatian request.
    QCOMPARE(requested.takeFirst().first().toString(), QStringLiteral("engl"));
    find<QAction>(*w, "mnuHrv")->trigger();
    QCOMPARE(requested.takeFirst().first().toString(), QStringLiteral("hrv"));

    // With geom.mdb moved aside, a new window hides the Croatian entry; cleanup moves the file
    // back.
    QVERIFY(QFile::rename(m_fx->path("geom.mdb"), m_fx->path("geom.bak")));
    auto without = makeWindow();
    QVERIFY(!find<QAction>(*without, "mnuHrv")->isVisible());
}

void TestChartWindow::fontFixChangesOnlyFigureNames()
{
    auto w = makeWindow("hrv");
    // The shared font is changed after the window is built, so only the menu action can bring the
    // family onto the names.
    m_state->sharedFont.setFamily("DejaVu Serif");
    const QFont textFont = find(*w, "TekstGeo_1")->font();
    const QFont judgeFont = find(*w, "lblSudac")->font();
    find<QAction>(*w, "mnuFont")->trigger();
    for (int h = 1; h <= 15; ++h) {
        const QFont f = find(*w, QStringLiteral("Label%1").arg(h))->font();
        QCOMPARE(f.family(), QStringLiteral("DejaVu Serif"));
        QVERIFY(f.bold());
    }
    // The text boxes and the Judge caption keep their fonts.
    QCOMPARE(find(*w, "TekstGeo_1")->font(), textFont);
    QCOMPARE(find(*w, "lblSudac")->font(), judgeFont);
}

void TestChartWindow::fitsTheWholeChartToTheScreen()
{
    auto w = makeWindow();
    const QSize before = w->size();
    const QRect text = find(*w, "TekstGeo_15")->geometry();
    const QRect cell = find(*w, cellName(7, 4))->geometry();
    const double font = find(*w, "Label3")->font().pointSizeF();
    w->fitToScreen(QSize(1024, 768));
    // Width scales by 1024/800; a base width of 800 would become 1024, giving r = 1.28.
    QCOMPARE(w->width(), before.width() * 1024 / 800);
    const double r = double(w->width()) / before.width();
    // Positions and sizes are truncated with int(), so the window must scale them and truncate the
    // same way.
    QCOMPARE(find(*w, "TekstGeo_15")->geometry().left(), int(text.left() * r));
    QCOMPARE(find(*w, cellName(7, 4))->geometry().width(), int(cell.width() * r));
    // The point size grows by r rather than being multiplied by it: 10 pt becomes 11.28 for r =
    // 1.28, within 0.02.
    QVERIFY(qAbs(find(*w, "Label3")->font().pointSizeF() - (font + r)) < 0.02);
    // The houses still stand on the picture, which fills the client area.
    QVERIFY(find(*w, "chartPicture")->rect().contains(find(*w, "TekstGeo_5")->geometry()));
}

namespace
{

// How many pixels of a picture lie within a small distance of a colour.
int pixelsNear(const QImage &image, const QColor &colour, int tolerance = 40)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Sum of the absolute channel differences, alpha ignored; with the default tolerance,
            // (20, 240, 250) against cyan (0, 255, 255) gives 20 + 15 + 5 = 40 and counts.
            if (qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) +
                    qAbs(c.blue() - colour.blue()) <=
                tolerance)
                ++count;
        }
    }
    return count;
}

} // namespace

void TestChartWindow::namesAreDrawnInTheirColours()
{
    // On the painted window, not the palette: cyan names on red, green and blue fields, black
    // names on the yellow ones.
    auto w = makeWindow();
    w->startReading(data::ReadingMode::Kaleidoscope);
    runToEnd(*w);
    // Renders the whole window as painted, so each label's ink is measured on the picture rather
    // than taken from its palette.
    const QImage shot = w->grab().toImage();
    struct Case {
        int house;
        QColor ink;
    };
    const Case cases[] = {
        {1, QColor(0, 255, 255)}, {2, QColor(0, 255, 255)}, {10, QColor(0, 255, 255)},
        {3, Qt::black},           {7, Qt::black},           {11, Qt::black}};
    for (const Case &c : cases) {
        QLabel *name = find<QLabel>(*w, QStringLiteral("Label%1").arg(c.house));
        // Maps the label's origin to window coordinates, so the cut-out area covers the label.
        const QRect place(name->mapTo(w.get(), QPoint(0, 0)), name->size());
        const QImage area = shot.copy(place);
        // At least 10 near-matching pixels count as ink; text antialiasing makes exact colours
        // rare.
        QVERIFY2(pixelsNear(area, c.ink) >= 10,
                 qPrintable(QStringLiteral("house %1: %2 shows no %3 ink")
                                .arg(c.house)
                                .arg(name->text(), c.ink.name())));
    }
}

void TestChartWindow::namesAreNeverCut_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("screen");
    for (const char *language : {"hrv", "germ", "engl"}) {
        // Three languages by two screen sizes give six data rows.
        for (const QSize screen : {QSize(800, 600), QSize(1024, 768)}) {
            QTest::addRow("%s %dx%d", language, screen.width(), screen.height())
                << QString::fromLatin1(language) << screen;
        }
    }
}

void TestChartWindow::namesAreNeverCut()
{
    QFETCH(QString, language);
    QFETCH(QSize, screen);
    auto w = makeWindow(language);
    // Fitted before any reading, so the names are measured at the scaled size.
    w->fitToScreen(screen);
    // Sixteen casts that bring every figure into each of the Mothers' houses.
    const auto &figures = core::figureTable();
    // Mother m gets figure (first + m) % 16; for first = 14 that is figures 14, 15, 0 and 1, so
    // over sixteen rounds each figure stands once in each Mother's place.
    for (int first = 0; first < 16; ++first) {
        // A new question clears the previous reading before the caster is replaced.
        w->newQuestion();
        // The lambda holds first by reference; it is called by startReading in the same pass,
        // while first still has this round's value.
        w->setCaster([&](core::Chart &chart) {
            std::array<core::FigureCode, 4> mothers{};
            for (int m = 0; m < 4; ++m)
                mothers[m] = figures[(first + m) % 16].code;
            chart.castFromMothers(mothers);
        });
        w->startReading(data::ReadingMode::Kaleidoscope);
        runToEnd(*w);
        for (int h = 1; h <= 15; ++h) {
            QLabel *name = find<QLabel>(*w, QStringLiteral("Label%1").arg(h));
            // A label paints its text into its own rectangle only: the rest is cut.
            const QRect needed = QFontMetrics(name->font()).boundingRect(name->text());
            QVERIFY2(name->width() >= needed.width() && name->height() >= needed.height(),
                     qPrintable(QStringLiteral("house %1: \"%2\" needs %3 x %4 in %5 x %6")
                                    .arg(h)
                                    .arg(name->text())
                                    .arg(needed.width())
                                    .arg(needed.height())
                                    .arg(name->width())
                                    .arg(name->height())));
        }
    }
}

void TestChartWindow::meaningAreasOnlyCarryTheirTooltip()
{
    auto w = makeWindow();
    w->startReading(data::ReadingMode::Kaleidoscope);
    runToEnd(*w);
    // A click on a meaning area does not hide the text, so the area carries only its tooltip.
    for (int h = 1; h <= 12; ++h) {
        QTest::mouseClick(find(*w, QStringLiteral("infozoD_%1").arg(h)), Qt::LeftButton);
        QVERIFY(find(*w, QStringLiteral("TekstGeo_%1").arg(h))->isVisible());
    }
    QTest::mouseClick(find<QTextEdit>(*w, "TekstGeo_1")->viewport(), Qt::LeftButton);
    // Once the figure is shown, a click on the meaning area does not bring the text back, unlike a
    // click on the Label16_ area.
    QTest::mouseClick(find(*w, "infozoD_1"), Qt::LeftButton);
    QVERIFY(!find(*w, "TekstGeo_1")->isVisible());
    QVERIFY(find(*w, cellName(1, 1))->isVisible());
}

void TestChartWindow::screenReaderCanTellTheHouses()
{
    auto w = makeWindow("germ");
    // The chart worked by hand: houses 1 Amissio, 4 Rubeus, 10 Fortuna maior, 13 Albus,
    // 14 Tristitia, 15 Fortuna maior.
    w->setCaster([](core::Chart &c) { c.castFromMothers({1212, 2211, 1111, 2122}); });
    w->startReading(data::ReadingMode::Kaleidoscope);
    runToEnd(*w);
    struct Case {
        const char *element, *name, *description;
    };
    const Case cases[] = {
        {"TekstGeo_1", "1. Haus: Widder (Erste Mutter)",
         "Verlust. Geburt, Einstellung, Aussehen, Persönlichkeit, Schicksal"},
        {"TekstGeo_4", "4. Haus: Krebs  (Vierte Mutter)",
         "Rotkopf. Eltern, Erbschaft,  Elterns Haus"},
        {"TekstGeo_10", "10. Haus: Steinbock (Zweite Mutter)",
         "Großes Glück. Karriere, Autorität, Arbeitgeber, sozialer Status, Beruf, Chef"},
        // The witnesses and the Judge have no meaning area: their figure alone.
        {"TekstGeo_13", "Zeuge der Vergangenheit", "Weißkopf"},
        {"TekstGeo_14", "Zeuge der Zukunft", "Trauer"},
        {"TekstGeo_15", "Richter", "Großes Glück"},
        {"Image3", "Einstellungen", ""},
        {"Command3_0", "Übersicht meiner Situation", ""},
    };
    for (const Case &c : cases) {
        // Each element is asked for through the accessibility layer, as a screen reader would find
        // it.
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(find(*w, c.element));
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), QString::fromUtf8(c.name));
        // An empty description means only the name is checked.
        if (*c.description)
            QCOMPARE(iface->text(QAccessible::Description), QString::fromUtf8(c.description));
    }
    // Points and click areas are no part of the tree; the names and texts are.
    QAccessibleInterface *chart = QAccessible::queryAccessibleInterface(find(*w, "chartPicture"));
    QVERIFY(chart);
    QStringList listed;
    // Only the direct children of the chart picture are listed.
    for (int i = 0; i < chart->childCount(); ++i)
        listed << chart->child(i)->object()->objectName();
    for (const QString &name : std::as_const(listed)) {
        QVERIFY2(!name.startsWith("Shape") && !name.startsWith("shape") &&
                     !name.startsWith("Label16_") && !name.startsWith("infozoD_"),
                 qPrintable(name));
    }
    QVERIFY(listed.contains("Label4"));
    QVERIFY(listed.contains("TekstGeo_4"));
    // A point cell still exists but reports itself invisible, so it is not read out.
    QVERIFY(QAccessible::queryAccessibleInterface(find(*w, cellName(4, 0)))->state().invisible);
}

void TestChartWindow::houseTextTellsFigureAndMeaning_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("description");
    QTest::newRow("engl") << "engl"
                          << "Way. Birth, attitude, look, personality, destiny";
    QTest::newRow("hrv") << "hrv"
                         << "Put. Stav, rodjenje, osobnost, sudbina, izgled";
}

// What a house means is a tooltip on an area the mouse alone finds; its text box tells it too.
void TestChartWindow::houseTextTellsFigureAndMeaning()
{
    QFETCH(QString, language);
    QFETCH(QString, description);
    auto w = makeWindow(language);
    w->startReading(data::ReadingMode::Kaleidoscope);
    runToEnd(*w);
    QAccessibleInterface *text = QAccessible::queryAccessibleInterface(find(*w, "TekstGeo_1"));
    QCOMPARE(text->text(QAccessible::Description), description);
    // The description is the figure name, a full stop and then the area's tooltip, so it must end
    // with that tooltip.
    QVERIFY(description.endsWith(find(*w, "infozoD_1")->toolTip()));
}

void TestChartWindow::keyboardSwitchesAHouse()
{
    auto w = makeWindow();
    w->startReading(data::ReadingMode::Kaleidoscope);
    auto *text = find<QTextEdit>(*w, "TekstGeo_4");
    auto *name = find<QLabel>(*w, "Label4");
    runToEnd(*w);
    // The wait gives the window a chance to become active; the "|| true" stops a platform that
    // never activates it from failing the test.
    QVERIFY(QTest::qWaitForWindowActive(w.get()) || true);
    text->setFocus();
    // Each key is tried in turn: on the text it shows the figure, and on the name label it brings
    // the text back.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        QTest::keyClick(text, key);
        QVERIFY(!text->isVisible());
        for (int c = 0; c < 12; ++c)
            QVERIFY(find(*w, cellName(4, c))->isVisible());
        QTest::keyClick(name, key);
        QVERIFY(text->isVisible());
        QVERIFY(!find(*w, cellName(4, 0))->isVisible());
    }
    // Before the reading is shown the keys do nothing.
    w->newQuestion();
    w->startReading(data::ReadingMode::Kaleidoscope);
    QTest::keyClick(text, Qt::Key_Return);
    QVERIFY(!find(*w, cellName(4, 1))->isVisible());
}

void TestChartWindow::oneReportPerQuestion()
{
    auto w = makeWindow();
    QSignalSpy viewer(w.get(), &ChartWindow::readingsViewerRequested);
    QSignalSpy composed(w.get(), &ChartWindow::readingReportComposed);
    QSignalSpy starting(w.get(), &ChartWindow::reportStarting);
    auto *print = find<QAction>(*w, "mnuTisk");
    // Before a reading the entry only shows the viewer, and stays enabled.
    QVERIFY(print->isEnabled());
    // Before any reading the entry only asks for the viewer and composes no report.
    print->trigger();
    QCOMPARE(viewer.size(), 1);
    QCOMPARE(composed.size(), 0);
    QVERIFY(print->isEnabled());
    // After a reading: one report, then the entry waits for a new question.
    w->startReading(data::ReadingMode::Kaleidoscope);
    runToEnd(*w);
    print->trigger();
    QCOMPARE(starting.size(), 1);
    QCOMPARE(composed.size(), 1);
    // After one report the entry stays disabled until the next question, and the window asks for
    // the session's question.
    QVERIFY(!print->isEnabled());
    QCOMPARE(MessageBox::shownTexts().last(),
             QStringLiteral("What was your question in the beginning of this session?"));
    w->newQuestion();
    QVERIFY(print->isEnabled());
    // The second report is composed right after startReading, without running the reveal to the
    // end.
    w->startReading(data::ReadingMode::Business);
    print->trigger();
    QCOMPARE(composed.size(), 2);
}

void TestChartWindow::reportOfAGermanReading()
{
    // German captions over the texts of geom.mdb, which the fixture's German file lacks.
    auto w = makeWindow("germ");
    // Mothers Via, Populus, Amissio, Acquisitio: house 1 Via, house 10 Populus, house 4
    // Acquisitio; the Judge is Populus.
    w->startReading(data::ReadingMode::Kaleidoscope);
    runToEnd(*w);
    QSignalSpy composed(w.get(), &ChartWindow::readingReportComposed);
    // Answers the question prompt that the report opens, in advance.
    MessageBox::setNextText("Wie wird das Jahr?");
    find<QAction>(*w, "mnuTisk")->trigger();
    QCOMPARE(MessageBox::shownTexts().last(),
             QStringLiteral("Welche Frage haben Sie vor dem Säen der Punkte gestellt?"));
    QCOMPARE(composed.size(), 1);
    // The report arrives as the signal's single argument, a list of text runs.
    const auto runs = composed.first().first().value<QList<core::ReportRun>>();
    const QString today = core::reportDate();
    // The first run holds the question and the day's date, with CR LF line ends.
    QCOMPARE(runs.first().text, "\r\nWie wird das Jahr? (" + today + ")\r\n\r\n");
    const QString houses = runs.last().text;
    // Each figure row is drawn as "  * " for one point or "*  *" for two; the last row carries the
    // figure name in brackets, and the text from geom.mdb follows.
    QVERIFY(houses.startsWith("\r\n1. Haus: Widder (Erste Mutter)\r\n  * \r\n  * \r\n  * \r\n"
                              "  *   (Weg)\r\nhrv pjeskarija 1111 kuca1\r\n"));
    QVERIFY(houses.contains("\r\n4. Haus: Krebs  (Vierte Mutter)\r\n*  *\r\n  * \r\n*  *\r\n"
                            "  *   (Gewinn)\r\nhrv pjeskarija 2121 kuca4\r\n"));
    QVERIFY(houses.contains("\r\n10. Haus: Steinbock (Zweite Mutter)\r\n*  *\r\n*  *\r\n*  *\r\n"
                            "*  *  (People)\r\n"));
    QVERIFY(houses.contains("\r\nZeuge der Vergangenheit\r\n"));
    QVERIFY(houses.contains("\r\nRichter\r\n*  *\r\n*  *\r\n*  *\r\n*  *  (People)\r\n"
                            "hrv pjeskarija 2222 kuca15\r\n"));
}

void TestChartWindow::readingFromOwnMothers()
{
    auto w = makeWindow();
    QSignalSpy completed(w.get(), &ChartWindow::readingCompleted);
    QSignalSpy cleared(w.get(), &ChartWindow::chartCleared);
    // The shield entry is disabled while the reveal runs and enabled once the reading is complete.
    auto *shield = find<QAction>(*w, "mnuShield");
    QCOMPARE(find<QAction>(*w, "mnuOwnPoints")->text(), QStringLiteral("My own points"));
    // A reading stands: the Mothers made by hand make way for the next one.
    w->startReading(data::ReadingMode::Kaleidoscope);
    QVERIFY(!shield->isEnabled());
    runToEnd(*w);
    QCOMPARE(completed.size(), 1);
    QVERIFY(shield->isEnabled());
    // Own Mothers clear the standing reading and bring back the reading buttons, and the shield
    // goes off again.
    w->useOwnMothers({1212, 2211, 1111, 2122});
    QCOMPARE(cleared.size(), 1);
    QVERIFY(!w->readingShown());
    QVERIFY(!shield->isEnabled());
    QVERIFY(find(*w, "Command3_1")->isVisible());
    // The reading then chosen is cast from them, worked by hand: Judge Fortuna maior.
    QTest::mouseClick(find<QPushButton>(*w, "Command3_1"), Qt::LeftButton);
    // This reading is marked as cast from the Mothers given by hand, not from viaAndPopulus.
    QVERIFY(w->readingFromOwnMothers());
    QCOMPARE(w->houseCode(1), 1212);
    QCOMPARE(w->houseCode(4), 2122);
    QCOMPARE(w->houseCode(13), 2212);
    QCOMPARE(w->houseCode(15), 2211);
    runToEnd(*w);
    QSignalSpy composed(w.get(), &ChartWindow::readingReportComposed);
    find<QAction>(*w, "mnuTisk")->trigger();
    const auto runs = composed.first().first().value<QList<core::ReportRun>>();
    // The second run of the report says that the Mothers came from the user's own points.
    QCOMPARE(runs.at(1).text,
             QStringLiteral("The Mothers were made from your own points.\r\n\r\n"));
    // The next reading is cast as usual again.
    w->newQuestion();
    w->startReading(data::ReadingMode::Kaleidoscope);
    // The hand-made Mothers serve one reading only; the next falls back to viaAndPopulus, so house
    // 1 holds 1111 again.
    QVERIFY(!w->readingFromOwnMothers());
    QCOMPARE(w->houseCode(1), 1111);
}

QTEST_MAIN(TestChartWindow)
#include "test_chartwindow.moc"
