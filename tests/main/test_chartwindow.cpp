#include "chartcaptions.h"
#include "chartwindow.h"
#include "dbfixture.h"
#include "messagebox.h"
#include "pointcell.h"
#include "processstate.h"
#include "screenfit.h"
#include "settingsstore.h"

#include <QAction>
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
    chart.castFromMothers({1111, 2222, 1212, 2121});
}

} // namespace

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
    void captionsInEveryLanguage_data();
    void captionsInEveryLanguage();
    void windowTextsForReports();
    void revealPeriodComesFromSettings_data();
    void revealPeriodComesFromSettings();
    void languageEntries();
    void fontFixChangesOnlyFigureNames();
    void fitsTheWholeChartToTheScreen();

private:
    std::unique_ptr<ChartWindow> makeWindow(const QString &language = "engl");
    void tick(ChartWindow &w, int house);
    void runToEnd(ChartWindow &w);
    template <typename T = QWidget> T *find(ChartWindow &w, const QString &name)
    {
        T *found = w.findChild<T *>(name);
        if (!found)
            qFatal("no element %s", qPrintable(name));
        return found;
    }

    std::unique_ptr<DbFixture> m_fx;
    std::unique_ptr<SettingsStore> m_store;
};

void TestChartWindow::initTestCase()
{
    MessageBox::setTestMode(true);
    m_fx = std::make_unique<DbFixture>();
    QVERIFY(m_fx->write("engl.mdb", "engl"));
    QVERIFY(m_fx->write("geom.mdb", "hrv"));
    process().appFolder = m_fx->folder();
}

void TestChartWindow::init()
{
    m_store = std::make_unique<SettingsStore>(m_fx->path("settings.ini"));
    MessageBox::clearShownTexts();
    process().figureColour = QColor(128, 255, 255);
}

void TestChartWindow::cleanup()
{
    process().textDatabase.close();
}

std::unique_ptr<ChartWindow> TestChartWindow::makeWindow(const QString &language)
{
    process().currentLanguage = language;
    process().openTextDatabase();
    auto w = std::make_unique<ChartWindow>();
    w->load(*m_store);
    w->setCaster(viaAndPopulus);
    w->show();
    return w;
}

// One tick of a house's reveal timer, as the timer would give it.
void TestChartWindow::tick(ChartWindow &w, int house)
{
    QTimer *timer = find<QTimer>(w, QStringLiteral("Timer%1").arg(house));
    QVERIFY(timer->isActive());
    QMetaObject::invokeMethod(timer, "timeout");
}

void TestChartWindow::runToEnd(ChartWindow &w)
{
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
    const QStringList commands{"Command1", "Command3_0", "Command3_1", "Command3_2",
                               "Image1",   "Image2",     "Image3",     "Image4"};
    for (const QString &name : commands)
        QVERIFY(find(*w, name)->isVisible());
    QTest::mouseClick(find<QPushButton>(*w, "Command3_0"), Qt::LeftButton);
    for (const QString &name : commands)
        QVERIFY2(!find(*w, name)->isVisible(), qPrintable(name));
    // Worked through the house table: Mother 1 in house 1, Mother 2 in house 10.
    QCOMPARE(w->houseCode(1), 1111);
    QCOMPARE(w->houseCode(10), 2222);
    QCOMPARE(w->houseCode(15), int(process().chart.code(core::ChartPosition::Judge)));
    // Only house 1 runs, and its cell 0 is shown though Via does not light it.
    QVERIFY(find<QTimer>(*w, "Timer1")->isActive());
    QCOMPARE(find<QTimer>(*w, "Timer1")->timerType(), Qt::PreciseTimer);
    for (int h = 2; h <= 16; ++h)
        QVERIFY(!find<QTimer>(*w, QStringLiteral("Timer%1").arg(h))->isActive());
    QVERIFY(find(*w, cellName(1, 0))->isVisible());
    QVERIFY(!find<PointCell>(*w, cellName(1, 0))->isBordered());
    w->newQuestion();
    for (const QString &name : commands)
        QVERIFY(find(*w, name)->isVisible());
}

void TestChartWindow::tickPatternOfViaAndPopulus()
{
    auto w = makeWindow();
    w->startReading(data::ReadingMode::Kaleidoscope);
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
    for (int t = 0; t < 11; ++t) {
        tick(*w, 1);
        QCOMPARE(visibleCells(1), expected[t]);
        QVERIFY(!find(*w, "Label1")->isVisible());
    }
    tick(*w, 1); // the twelfth tick: the name, and house 10's turn begins
    QVERIFY(find(*w, "Label1")->isVisible());
    QCOMPARE(find<QLabel>(*w, "Label1")->text(), QStringLiteral("Way"));
    QCOMPARE(find<QLabel>(*w, "Label1")->toolTip(), QStringLiteral("Via"));
    QVERIFY(!find<QTimer>(*w, "Timer1")->isActive());
    QVERIFY(find<QTimer>(*w, "Timer10")->isActive());
    QCOMPARE(visibleCells(10), QList<int>{0});
    // Populus in house 10: the side cells come one by one, never a centre cell.
    QList<int> shown{0};
    for (int t = 1; t <= 11; ++t) {
        tick(*w, 10);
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
        if (running >= 13) {
            const char *caption = running == 13   ? "lijeviSvjedok"
                                  : running == 14 ? "desnisvjedok"
                                                  : "lblSudac";
            QVERIFY(find(*w, caption)->isVisible());
        }
    }
    QCOMPARE(order, (QList<int>{1, 10, 7, 4, 2, 11, 8, 5, 3, 12, 9, 6, 13, 14, 15}));
    QTimer *end = find<QTimer>(*w, "Timer16");
    QVERIFY(end->isActive());
    QCOMPARE(end->interval(), 1000);
    QVERIFY(!w->readingShown());
    QMetaObject::invokeMethod(end, "timeout");
    QVERIFY(w->readingShown());
    QVERIFY(!end->isActive());
    for (int h = 1; h <= 15; ++h) {
        QVERIFY(find(*w, QStringLiteral("TekstGeo_%1").arg(h))->isVisible());
        QVERIFY(find(*w, QStringLiteral("Label%1").arg(h))->isVisible());
        for (int c = 0; c < 12; ++c)
            QVERIFY(!find(*w, cellName(h, c))->isVisible());
    }
}

void TestChartWindow::houseClicksOnlyAfterTheReveal()
{
    auto w = makeWindow();
    w->startReading(data::ReadingMode::Kaleidoscope);
    auto *text4 = find<QTextEdit>(*w, "TekstGeo_4");
    auto *area4 = find(*w, "Label16_4");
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
    for (int t = 0; t < 12; ++t)
        tick(*w, 1);
    tick(*w, 10);
    w->newQuestion();
    for (int h = 1; h <= 16; ++h)
        QVERIFY(!find<QTimer>(*w, QStringLiteral("Timer%1").arg(h))->isActive());
    QVERIFY(!w->reveal().running());
    for (int h = 1; h <= 15; ++h) {
        QVERIFY(!find(*w, QStringLiteral("Label%1").arg(h))->isVisible());
        for (int c = 0; c < 12; ++c)
            QVERIFY(!find(*w, cellName(h, c))->isVisible());
    }
    // A reading started later runs alone, from house 1.
    QTest::mouseClick(find<QPushButton>(*w, "Command3_1"), Qt::LeftButton);
    QVERIFY(find<QTimer>(*w, "Timer1")->isActive());
    QCOMPARE(w->reveal().step(), 0);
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
        QCOMPARE(w->houseText(h),
                 QStringLiteral("engl %1 %2 kuca%3").arg(table).arg(w->houseCode(h)).arg(h));
        QVERIFY(find<QTextEdit>(*w, QStringLiteral("TekstGeo_%1").arg(h))->isReadOnly());
    }
}

void TestChartWindow::missingRowLeavesOnlyThatHouseEmpty()
{
    auto w = makeWindow();
    QVERIFY(QSqlQuery(process().textDatabase.database()).exec("delete from posao where id = 2222"));
    w->startReading(data::ReadingMode::Business);
    QVERIFY(w->houseText(10).isEmpty()); // Populus
    QVERIFY(!w->houseText(1).isEmpty());
    runToEnd(*w);
    QVERIFY(w->readingShown());
    process().textDatabase.close();
    QVERIFY(m_fx->write("engl.mdb", "engl"));
}

void TestChartWindow::captionsInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("hrv") << "hrv";
    QTest::newRow("germ") << "germ";
    QTest::newRow("engl") << "engl";
}

void TestChartWindow::captionsInEveryLanguage()
{
    QFETCH(QString, language);
    auto w = makeWindow(language);
    const core::Language lang = *core::languageFromCode(language);
    for (const ElementCaption &caption : ChartCaptions::elements()) {
        QObject *element = w->findChild<QObject *>(caption.element);
        QVERIFY2(element, caption.element);
        const QString expected = caption.text.in(lang);
        QString actual;
        if (caption.role == CaptionRole::ToolTip)
            actual = element->property("toolTip").toString();
        else if (auto *menu = qobject_cast<QMenu *>(element))
            actual = menu->title();
        else
            actual = element->property("text").toString();
        QCOMPARE(actual, expected);
    }
    QCOMPARE(w->windowTitle(), QStringLiteral("Pulvaris"));
    QCOMPARE(find<QAction>(*w, "mnuFont")->isVisible(), language == "hrv");
}

void TestChartWindow::windowTextsForReports()
{
    struct Case {
        const char *language, *houseWord, *house4, *house8, *house9, *house10, *missing;
    };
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
        auto w = makeWindow(c.language);
        QCOMPARE(w->houseWord(), QString::fromUtf8(c.houseWord));
        QCOMPARE(w->houseCaption(4), QString::fromUtf8(c.house4));
        QCOMPARE(w->houseCaption(8), QString::fromUtf8(c.house8));
        QCOMPARE(w->houseCaption(9), QString::fromUtf8(c.house9));
        QCOMPARE(w->houseCaption(10), QString::fromUtf8(c.house10));
        QCOMPARE(w->missingDatabaseText(), QString::fromUtf8(c.missing));
        process().textDatabase.close();
    }
}

void TestChartWindow::revealPeriodComesFromSettings_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("period");
    QTest::newRow("absent") << "" << 150;
    QTest::newRow("forty") << "40" << 40;
    QTest::newRow("garbage") << "fast" << 150;
}

void TestChartWindow::revealPeriodComesFromSettings()
{
    QFETCH(QString, stored);
    QFETCH(int, period);
    if (!stored.isEmpty())
        m_store->save("interval", stored);
    auto w = makeWindow();
    for (int h = 1; h <= 15; ++h)
        QCOMPARE(find<QTimer>(*w, QStringLiteral("Timer%1").arg(h))->interval(), period);
    QCOMPARE(process().revealInterval, period);
    // A later change of the setting waits for the next load.
    m_store->save("interval", "7");
    QCOMPARE(find<QTimer>(*w, "Timer1")->interval(), period);
    m_store->save("interval", "");
}

void TestChartWindow::languageEntries()
{
    // English and German check for their file; Croatian only shows when geom.mdb is there.
    auto w = makeWindow();
    QVERIFY(find<QAction>(*w, "mnuHrv")->isVisible());
    QSignalSpy requested(w.get(), &ChartWindow::languageChangeRequested);
    find<QAction>(*w, "mnuGerm")->trigger();
    QCOMPARE(requested.size(), 0);
    QCOMPARE(MessageBox::shownTexts(),
             QStringList{"I cannot find the database for this language!"});
    find<QAction>(*w, "mnuEngl")->trigger();
    QCOMPARE(requested.size(), 1);
    QCOMPARE(requested.takeFirst().first().toString(), QStringLiteral("engl"));
    find<QAction>(*w, "mnuHrv")->trigger();
    QCOMPARE(requested.takeFirst().first().toString(), QStringLiteral("hrv"));

    QVERIFY(QFile::rename(m_fx->path("geom.mdb"), m_fx->path("geom.bak")));
    auto without = makeWindow();
    QVERIFY(!find<QAction>(*without, "mnuHrv")->isVisible());
    QVERIFY(QFile::rename(m_fx->path("geom.bak"), m_fx->path("geom.mdb")));
}

void TestChartWindow::fontFixChangesOnlyFigureNames()
{
    auto w = makeWindow("hrv");
    process().sharedFont().setFamily("DejaVu Serif");
    const QFont textFont = find(*w, "TekstGeo_1")->font();
    const QFont judgeFont = find(*w, "lblSudac")->font();
    find<QAction>(*w, "mnuFont")->trigger();
    for (int h = 1; h <= 15; ++h) {
        const QFont f = find(*w, QStringLiteral("Label%1").arg(h))->font();
        QCOMPARE(f.family(), QStringLiteral("DejaVu Serif"));
        QVERIFY(f.bold());
    }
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
    FitFormToScreen(w.get(), 800, 600, QSize(1024, 768));
    QCOMPARE(w->width(), before.width() * 1024 / 800);
    const double r = double(w->width()) / before.width();
    QCOMPARE(find(*w, "TekstGeo_15")->geometry().left(), int(text.left() * r));
    QCOMPARE(find(*w, cellName(7, 4))->geometry().width(), int(cell.width() * r));
    QVERIFY(qAbs(find(*w, "Label3")->font().pointSizeF() - (font + r)) < 0.02);
    // The houses still stand on the picture, which fills the client area.
    QVERIFY(find(*w, "chartPicture")->rect().contains(find(*w, "TekstGeo_5")->geometry()));
}

QTEST_MAIN(TestChartWindow)
#include "test_chartwindow.moc"
