// SPDX-License-Identifier: GPL-3.0-or-later
#include "cavewindow.h"
#include "checks.h"
#include "dbfixture.h"
#include "messagebox.h"
#include "pointcell.h"
#include "processstate.h"
#include "report.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDataWidgetMapper>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace
{

// The cave's figure numbers with their codes, as the cave table numbers them.
constexpr std::array<int, 16> CaveCodes{1111, 2222, 1211, 1121, 1222, 2221, 2211, 1122,
                                        2121, 1212, 2112, 1221, 2212, 2122, 2111, 1112};

// The client area in pixels: 2130 and 8045 wide, 4515 high, in 1/1440 inch.
constexpr int NarrowWidth = 142;
// At 15 units to a pixel: 2130 / 15 = 142, 8045 / 15 ≈ 536, and 4515 / 15 = 301, the height
// revealPattern checks.
constexpr int WideWidth = 536;

// The twelve point cells are Shape1_0 to Shape1_11. They form four rows of three: row r holds
// cells 3r to 3r+2.
QString cellName(int cell)
{
    return QStringLiteral("Shape1_%1").arg(cell);
}

// The four answer boxes are numbered 1 to 4, as the drawn text is.
QString boxName(int text)
{
    return QStringLiteral("Text1_%1").arg(text);
}

} // namespace

class TestCaveWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void revealPattern_data();
    void revealPattern();
    void answerAndCodeOfTheDraw_data();
    void answerAndCodeOfTheDraw();
    void randomDrawsAreShownAndIndependent();
    void captionsInEveryLanguage_data();
    void captionsInEveryLanguage();
    void figureCaptions_data();
    void figureCaptions();
    void figureCaptionsAreNeverCut();
    void closingByAnyWayReleasesTheAnswer_data();
    void closingByAnyWayReleasesTheAnswer();
    void viewersResultOutlivesTheCave();
    void failuresShowAnEmptyAnswer_data();
    void failuresShowAnEmptyAnswer();
    void printMenuComposesThePrintout();
    void keyboardAndScreenReader();

private:
    QPointer<CaveWindow> makeWindow(int figure, int text, const QString &language = "engl");
    void tick(CaveWindow &w);
    void runToEnd(CaveWindow &w);
    void escapeInTheAnswer(CaveWindow &w, int text);
    QList<int> seenCells(CaveWindow &w);

    // m_fx keeps the written databases for the whole run. m_state is made afresh for each test.
    // m_rewriteEnglish marks a test that spoiled engl.mdb.
    std::unique_ptr<DbFixture> m_fx;
    std::unique_ptr<ProcessState> m_state;
    bool m_rewriteEnglish = false;
};

void TestCaveWindow::initTestCase()
{
    // The print test relies on this mode for MessageBox::setNextText and shownTexts.
    MessageBox::setTestMode(true);
    m_fx = std::make_unique<DbFixture>();
    QVERIFY(m_fx->write("engl.mdb", "engl"));
    QVERIFY(m_fx->write("germ.mdb", "germ"));
    // Each file's texts carry the language given here: the Croatian file geom.mdb yields answers
    // such as "hrv zmaj 1211 z3", that is the language, the table, the figure code and the text
    // column.
    QVERIFY(m_fx->write("geom.mdb", "hrv"));
}

void TestCaveWindow::init()
{
    m_state = std::make_unique<ProcessState>(m_fx->folder());
}

void TestCaveWindow::cleanup()
{
    // The windows go before the database, as they do in the program.
    QList<QPointer<CaveWindow>> open;
    // Top-level CaveWindows are gathered in QPointers, so a window already gone reads as null when
    // qDeleteAll reaches it.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *cave = qobject_cast<CaveWindow *>(w))
            open << cave;
    }
    qDeleteAll(open);
    m_state.reset();
    // Gives later tests an intact English file again after a failure test overwrote or altered it.
    if (m_rewriteEnglish) {
        QVERIFY(m_fx->write("engl.mdb", "engl"));
        m_rewriteEnglish = false;
    }
}

QPointer<CaveWindow> TestCaveWindow::makeWindow(int figure, int text, const QString &language)
{
    m_state->currentLanguage = language;
    if (!m_state->textDatabase.isOpen())
        m_state->openTextDatabase();
    auto *w = new CaveWindow(*m_state, CaveWindow::Draw{figure, text});
    w->show();
    return w;
}

// One tick of the reveal timer, as the timer would give it.
void TestCaveWindow::tick(CaveWindow &w)
{
    QTimer *timer = element<QTimer>(w, "proba");
    QVERIFY(timer->isActive());
    // Emitting timeout directly steps the reveal once without waiting for the interval.
    QMetaObject::invokeMethod(timer, "timeout");
}

void TestCaveWindow::runToEnd(CaveWindow &w)
{
    // Twelve ticks are eleven that reveal cells 1 to 11, then the twelfth that ends the reveal.
    for (int t = 0; t < 12; ++t)
        tick(w);
}

// Escape sent where the focus is, which must be the drawn answer.
void TestCaveWindow::escapeInTheAnswer(CaveWindow &w, int text)
{
    QWidget *focused = w.focusWidget();
    QCOMPARE(focused, element(w, boxName(text)));
    QTest::keyClick(focused, Qt::Key_Escape);
}

// The cells the user can see: shown and lit. An unlit cell shown is black on black.
QList<int> TestCaveWindow::seenCells(CaveWindow &w)
{
    QList<int> seen;
    for (int c = 0; c < 12; ++c) {
        auto *cell = element<PointCell>(w, cellName(c));
        // Bordered, shown and not black is what counts as seen; an unlit cell can be shown yet
        // invisible.
        if (cell->isVisible() && cell->isBordered() && cell->fill() != Qt::black)
            seen << c;
    }
    return seen;
}

void TestCaveWindow::revealPattern_data()
{
    QTest::addColumn<int>("figure");
    QTest::addColumn<int>("text");
    QTest::addColumn<QList<int>>("lit");
    QTest::addColumn<QString>("caption");
    // The lit cells follow the code row by row: a 1 lights the middle cell of its row, a 2 the two
    // outer ones. Via, 1111, lights 1, 4, 7 and 10; Cauda draconis, 1112, lights 1, 4, 7, 9 and
    // 11.
    QTest::newRow("Via") << 1 << 1 << QList<int>{1, 4, 7, 10} << "Via (Way)";
    QTest::newRow("Populus") << 2 << 4 << QList<int>{0, 2, 3, 5, 6, 8, 9, 11} << "Populus (People)";
    QTest::newRow("Cauda draconis")
        << 16 << 3 << QList<int>{1, 4, 7, 9, 11} << "Cauda draconis (Dragons Tale)";
}

void TestCaveWindow::revealPattern()
{
    QFETCH(int, figure);
    QFETCH(int, text);
    QFETCH(QList<int>, lit);
    QFETCH(QString, caption);
    QPointer<CaveWindow> w = makeWindow(figure, text);
    QTimer *timer = element<QTimer>(*w, "proba");
    // The reveal runs at 270 ms a tick.
    QCOMPARE(timer->interval(), 270);
    QVERIFY(timer->isActive());
    QWidget *area = w->centralWidget();
    QCOMPARE(area->size(), QSize(NarrowWidth, 301));
    // The window holds the whole area below its menu bar.
    QVERIFY(w->rect().contains(area->geometry()));

    // Cell t shows at tick t if it is lit; cell 0 shows at once.
    for (int t = 0; t < 12; ++t) {
        // t = 0 checks the window as it opens, before any tick.
        if (t > 0)
            tick(*w);
        QList<int> expected;
        // Lit cells with numbers up to t, kept in the figure's order, are the ones expected at
        // tick t.
        for (int c : lit) {
            if (c <= t)
                expected << c;
        }
        QCOMPARE(seenCells(*w), expected);
        // Cells 1 to 11 that the figure does not light stay hidden at every tick.
        for (int c = 1; c < 12; ++c) {
            if (!lit.contains(c))
                QVERIFY2(!element(*w, cellName(c))->isVisible(), qPrintable(cellName(c)));
        }
        // Nothing but points before the twelfth tick: no caption, no way back, no answer
        // within the window.
        QVERIFY(!element(*w, "Label1")->isVisible());
        QVERIFY(!element(*w, "zmajCom")->isVisible());
        QCOMPARE(area->width(), NarrowWidth);
        for (int k = 1; k <= 4; ++k) {
            QWidget *box = element(*w, boxName(k));
            // An answer box may exist but must sit beyond the narrow area's right edge, out of
            // sight.
            QVERIFY2(!box->isVisible() || box->x() >= area->width(), qPrintable(boxName(k)));
        }
    }

    tick(*w); // the twelfth
    // The twelfth tick stops the timer and widens the window from 142 to 536 pixels.
    QVERIFY(!timer->isActive());
    QCOMPARE(seenCells(*w), lit);
    QVERIFY(element(*w, "Label1")->isVisible());
    QCOMPARE(element<QLabel>(*w, "Label1")->text(), caption);
    QVERIFY(element(*w, "zmajCom")->isVisible());
    QCOMPARE(area->width(), WideWidth);
    QCOMPARE(w->width(), WideWidth);
    QVERIFY(w->rect().contains(area->geometry()));
    for (int k = 1; k <= 4; ++k) {
        QWidget *box = element(*w, boxName(k));
        // Only the drawn box is shown, and it lies wholly inside the widened area.
        QCOMPARE(box->isVisible(), k == text);
        if (k == text)
            QVERIFY(area->rect().contains(box->geometry()));
    }
    // Every cell is an oval point, yellow where the figure lights it.
    for (int c = 0; c < 12; ++c) {
        auto *cell = element<PointCell>(*w, cellName(c));
        QVERIFY(cell->isOval());
        QCOMPARE(cell->size(), QSize(33, 47));
        QCOMPARE(cell->fill(), lit.contains(c) ? QColor(255, 255, 0) : QColor(Qt::black));
    }
}

void TestCaveWindow::answerAndCodeOfTheDraw_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("figure");
    QTest::addColumn<int>("text");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("code");
    // Fortuna maior is figure 7, code 2211; text 2 reads column z2, and the fixture's text is
    // "engl zmaj 2211 z2".
    QTest::newRow("Fortuna maior, second text")
        << "engl" << 7 << 2 << "select z2 from zmaj where broj=7"
        << "engl zmaj 2211 z2" << 2211;
    QTest::newRow("Via, first text") << "engl" << 1 << 1 << "select z1 from zmaj where broj=1"
                                     << "engl zmaj 1111 z1" << 1111;
    // The cave numbers Puella third, the viewer ninth.
    QTest::newRow("Puella, in Croatian") << "hrv" << 3 << 3 << "select z3 from zmaj where broj=3"
                                         << "hrv zmaj 1211 z3" << 1211;
    QTest::newRow("Cauda draconis, in German")
        << "germ" << 16 << 4 << "select z4 from zmaj where broj=16"
        << "germ zmaj 1112 z4" << 1112;
}

void TestCaveWindow::answerAndCodeOfTheDraw()
{
    QFETCH(QString, language);
    QFETCH(int, figure);
    QFETCH(int, text);
    QFETCH(QString, sql);
    QFETCH(QString, answer);
    QFETCH(int, code);
    QPointer<CaveWindow> w = makeWindow(figure, text, language);
    QCOMPARE(w->figureNumber(), figure);
    QCOMPARE(w->textNumber(), text);

    // The answer is the shared result, bound through Data1 to the drawn box alone.
    auto *result = qobject_cast<QSqlQueryModel *>(m_state->textDatabase.sharedResult());
    QVERIFY(result);
    QCOMPARE(result->query().lastQuery(), sql);
    auto *mapper = element<QDataWidgetMapper>(*w, "Data1");
    QCOMPARE(mapper->model(), result);
    // Only column 0 is mapped, and only to the drawn box, so the other three boxes stay empty.
    QCOMPARE(mapper->mappedWidgetAt(0), element(*w, boxName(text)));
    for (int k = 1; k <= 4; ++k) {
        auto *box = element<QTextEdit>(*w, boxName(k));
        QVERIFY(box->isReadOnly());
        QCOMPARE(box->toPlainText(), k == text ? answer : QString());
    }

    // The print data repeats the figure's code (not its cave number), the text number and the
    // answer.
    const CaveWindow::PrintData print = w->printData();
    QCOMPARE(print.figureCode, code);
    QCOMPARE(print.textNumber, text);
    QCOMPARE(print.answer, answer);
}

void TestCaveWindow::randomDrawsAreShownAndIndependent()
{
    m_state->openTextDatabase();
    QSet<QPair<int, int>> draws;
    for (int opening = 0; opening < 32; ++opening) {
        // The same seed each time: only the window's own reseeding makes the draws differ.
        m_state->random.seed(7);
        auto w = std::make_unique<CaveWindow>(*m_state);
        const int figure = w->figureNumber();
        const int text = w->textNumber();
        QVERIFY(figure >= 1 && figure <= 16);
        QVERIFY(text >= 1 && text <= 4);
        // The expected answer is rebuilt from CaveCodes: figure 3, text 2 gives "engl zmaj 1211
        // z2".
        QCOMPARE(w->printData().answer,
                 QStringLiteral("engl zmaj %1 z%2").arg(CaveCodes[figure - 1]).arg(text));
        draws.insert({figure, text});
    }
    // Thirty-two openings with at least two distinct (figure, text) pairs show that the draws
    // vary.
    QVERIFY2(draws.size() > 1, "every opening drew the same figure and text");
}

void TestCaveWindow::captionsInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("print");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("back"); // what a screen reader calls the back button
    QTest::newRow("hrv") << "hrv"
                         << "U zmajevoj spilji"
                         << "Tiskati"
                         << "Zatvori"
                         << "Pitanje koje ste postavili?"
                         << "Natrag";
    QTest::newRow("germ") << "germ" << QString::fromUtf8("Drachen´s Höhle") << "Speichern / Drucken"
                          << QString::fromUtf8("Schließen") << "Ihre Frage?"
                          << QString::fromUtf8("Zurück");
    QTest::newRow("engl") << "engl"
                          << "Dragon's Cave"
                          << "Save/Print"
                          << "Exit"
                          << "What was your question?"
                          << "Back";
}

void TestCaveWindow::captionsInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, print);
    QFETCH(QString, close);
    QFETCH(QString, prompt);
    QFETCH(QString, back);
    // Figure 5, text 1: the captions do not depend on the draw.
    QPointer<CaveWindow> w = makeWindow(5, 1, language);
    QCOMPARE(w->windowTitle(), title);
    QCOMPARE(element<QAction>(*w, "mnuTisk")->text(), print);
    QCOMPARE(element<QAction>(*w, "mnuClose")->text(), close);
    // The back button reads "Natrag" in every language; it is called in the user's.
    QCOMPARE(element<QPushButton>(*w, "zmajCom")->text(), QStringLiteral("Natrag"));
    QCOMPARE(QAccessible::queryAccessibleInterface(element(*w, "zmajCom"))->text(QAccessible::Name),
             back);
    // The prompt is the question asked before printing.
    QCOMPARE(w->printData().prompt, prompt);
}

void TestCaveWindow::figureCaptions_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("figure");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Via in Croatian") << "hrv" << 1 << "Via (Put)";
    QTest::newRow("Populus in German") << "germ" << 2 << "Populus (People)";
    QTest::newRow("Cauda draconis in English") << "engl" << 16 << "Cauda draconis (Dragons Tale)";
    // The cave's own Latin forms.
    QTest::newRow("Acquisitio in Croatian") << "hrv" << 9 << "Acquisitio (Dobitak)";
    QTest::newRow("Conjunctio in German") << "germ" << 11 << "Conjunctio (Verbindung)";
    // Written as UTF-8 for the Ž.
    QTest::newRow("Tristitia in Croatian") << "hrv" << 6 << QString::fromUtf8("Tristitia (Žalost)");
}

void TestCaveWindow::figureCaptions()
{
    QFETCH(QString, language);
    QFETCH(int, figure);
    QFETCH(QString, caption);
    // Text 2 is arbitrary; only the caption after the reveal is compared.
    QPointer<CaveWindow> w = makeWindow(figure, 2, language);
    runToEnd(*w);
    QCOMPARE(element<QLabel>(*w, "Label1")->text(), caption);
}

void TestCaveWindow::figureCaptionsAreNeverCut()
{
    // Three languages times sixteen figures make 48 windows, each revealed and measured in turn.
    for (const char *language : {"hrv", "germ", "engl"}) {
        for (int figure = 1; figure <= 16; ++figure) {
            QPointer<CaveWindow> w = makeWindow(figure, 1, language);
            runToEnd(*w);
            auto *label = element<QLabel>(*w, "Label1");
            // A label paints its text into its own rectangle only: the rest is cut.
            const QRect needed =
                QFontMetrics(label->font())
                    .boundingRect(QRect(0, 0, label->width(), 1000),
                                  Qt::AlignHCenter | Qt::TextWordWrap, label->text());
            QVERIFY2(label->width() >= needed.width() && label->height() >= needed.height(),
                     qPrintable(QStringLiteral("%1: \"%2\" needs %3 x %4 in %5 x %6")
                                    .arg(language, label->text())
                                    .arg(needed.width())
                                    .arg(needed.height())
                                    .arg(label->width())
                                    .arg(label->height())));
            // Each window is deleted at once, so the 48 never stand open together.
            delete w;
        }
    }
}

void TestCaveWindow::closingByAnyWayReleasesTheAnswer_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("close box") << "close box";
    QTest::newRow("back button") << "zmajCom";
    QTest::newRow("close menu") << "mnuClose";
    QTest::newRow("Escape") << "Escape";
    // Where the reveal leaves the focus.
    QTest::newRow("Escape in the answer") << "Escape in the answer";
    // "early" closes while the reveal is still running; "delete" deletes the window outright, as
    // the program does when it ends.
    QTest::newRow("during the reveal") << "early";
    QTest::newRow("deleted with the program") << "delete";
}

void TestCaveWindow::closingByAnyWayReleasesTheAnswer()
{
    QFETCH(QString, way);
    QPointer<CaveWindow> w = makeWindow(4, 2);
    QVERIFY(m_state->textDatabase.sharedResult());
    QSignalSpy closed(w.data(), &SideWindow::closed);
    if (way != "early")
        runToEnd(*w);
    if (way == "close box" || way == "early")
        w->close();
    else if (way == "zmajCom")
        QTest::mouseClick(element(*w, "zmajCom"), Qt::LeftButton);
    else if (way == "mnuClose")
        element<QAction>(*w, "mnuClose")->trigger();
    else if (way == "Escape")
        QTest::keyClick(w.data(), Qt::Key_Escape);
    else if (way == "Escape in the answer")
        escapeInTheAnswer(*w, 2);
    else
        delete w.data();
    // Checked right after the close, before the window is gone: the result is released by the
    // closing itself, while the window may be deleted later, hence the QTRY_VERIFY.
    QVERIFY(!m_state->textDatabase.sharedResult());
    QTRY_VERIFY(!w);
    // Start-up restores the main window on closed(); a window deleted with the program
    // has no main window to restore.
    QCOMPARE(closed.size(), way == "delete" ? 0 : 1);
}

void TestCaveWindow::viewersResultOutlivesTheCave()
{
    QPointer<CaveWindow> w = makeWindow(4, 2);
    // The figure viewer, opened meanwhile, puts its own result in the shared slot.
    auto *viewers = m_state->textDatabase.setSharedResult(m_state->textDatabase.allFigures());
    w->close();
    QTRY_VERIFY(!w);
    QCOMPARE(m_state->textDatabase.sharedResult(), static_cast<QAbstractItemModel *>(viewers));
}

void TestCaveWindow::failuresShowAnEmptyAnswer_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<int>("figure");
    QTest::addColumn<int>("code");
    // Each row spoils the open English database in a different way; code is the figure code that
    // printData must report.
    QTest::newRow("no database open") << "closed" << 7 << 0;
    QTest::newRow("no cave table") << "drop table zmaj" << 7 << 0;
    QTest::newRow("no row for the figure") << "delete from zmaj where broj = 7" << 7 << 0;
    QTest::newRow("damaged file") << "damaged" << 7 << 0;
    // No change to the database: figure 17 lies outside the cave's sixteen.
    QTest::newRow("figure outside the table") << "" << 17 << 0;
    QTest::newRow("code that is no figure")
        << "update zmaj set id = 3333 where broj = 7" << 7 << 3333;
}

void TestCaveWindow::failuresShowAnEmptyAnswer()
{
    QFETCH(QString, failure);
    QFETCH(int, figure);
    QFETCH(int, code);
    m_state->currentLanguage = QStringLiteral("engl");
    // The database is opened first so the failure applies to an open one; the flag has cleanup
    // rewrite engl.mdb afterwards.
    QVERIFY(m_state->openTextDatabase().ok);
    m_rewriteEnglish = true;
    if (failure == "closed") {
        m_state->textDatabase.close();
    } else if (failure == "damaged") {
        QFile file(m_fx->path("engl.mdb"));
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Overwrites the whole file with 'x' bytes of its own size.
        QVERIFY(file.write(QByteArray(int(file.size()), 'x')) > 0);
    } else if (!failure.isEmpty()) {
        // The failure text is run as SQL against the open database.
        QVERIFY(QSqlQuery(m_state->textDatabase.database()).exec(failure));
    }
    WarningLog log;
    QPointer<CaveWindow> w = new CaveWindow(*m_state, CaveWindow::Draw{figure, 3});
    w->show();
    // One warning of the window's own, naming the figure (the database may log its own).
    QCOMPARE(log.containing(QStringLiteral("figure %1").arg(figure)).size(), 1);
    runToEnd(*w);
    QVERIFY(element(*w, "Text1_3")->isVisible());
    const QString answer = element<QTextEdit>(*w, "Text1_3")->toPlainText();
    // Only the code was changed, so the stored text, which still carries 2211, is shown as it is,
    // while printData reports 3333.
    if (failure.startsWith("update"))
        QCOMPARE(answer, QStringLiteral("engl zmaj 2211 z3")); // the answer itself stands
    else
        QVERIFY(answer.isEmpty());
    QCOMPARE(w->printData().figureCode, code);
    // The figure is drawn by its number: Fortuna maior, or nothing outside the table.
    const QList<int> lit = figure == 7 ? QList<int>{0, 2, 3, 5, 7, 10} : QList<int>{};
    QCOMPARE(seenCells(*w), lit);
    if (figure != 7)
        QVERIFY(element<QLabel>(*w, "Label1")->text().isEmpty());
    QVERIFY(element(*w, "zmajCom")->isVisible());
    w->close();
    QTRY_VERIFY(!w);
}

void TestCaveWindow::printMenuComposesThePrintout()
{
    // Figure 13 is Albus, code 2212, asked in German with text 4.
    QPointer<CaveWindow> w = makeWindow(13, 4, "germ");
    runToEnd(*w);
    QSignalSpy composed(w.data(), &CaveWindow::printoutComposed);
    // The canned reply the next question dialog will give.
    MessageBox::setNextText("Wird es regnen?");
    element<QAction>(*w, "mnuTisk")->trigger();
    // The question is asked with the cave's own prompt, and the print-out written.
    QCOMPARE(MessageBox::shownTexts().last(), QStringLiteral("Ihre Frage?"));
    QCOMPARE(composed.size(), 1);
    const auto runs = composed.first().first().value<QList<core::ReportRun>>();
    const QString today = core::reportDate();
    // Each code row becomes a line: 2 gives "*  *", 1 gives "  * ". For 2212 that is three double
    // lines and a single one, with the Latin name after the last row and the answer on the final
    // line.
    QCOMPARE(core::plainText(runs),
             "\r\nWird es regnen? (" + today +
                 ")\r\n\r\n*  *\r\n*  *\r\n  * \r\n*  *  (Albus)\r\ngerm zmaj 2212 z4");
    // Every click composes anew.
    MessageBox::setNextText(QString());
    element<QAction>(*w, "mnuTisk")->trigger();
    QCOMPARE(composed.size(), 2);
}

void TestCaveWindow::keyboardAndScreenReader()
{
    // Figure 8 is Fortuna minor, code 1122.
    QPointer<CaveWindow> w = makeWindow(8, 2);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.data()));
    // Before the answer, the keyboard finds nothing of it.
    for (int k = 1; k <= 4; ++k)
        QVERIFY(!element(*w, boxName(k))->hasFocus());
    runToEnd(*w);

    struct Named {
        const char *element;
        const char *name;
    };
    // Accessible names in English: the answer is named by the window's title, the back button as
    // "Back".
    const Named named[] = {{"Text1_2", "Dragon's Cave"},
                           {"zmajCom", "Back"},
                           {"Label1", "Fortuna minor (Lesser Fortune)"}};
    for (const Named &n : named) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(element(*w, n.element));
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), QString::fromUtf8(n.name));
    }
    // The answer's description is the figure's caption, so a screen reader tells the figure with
    // the answer.
    QCOMPARE(QAccessible::queryAccessibleInterface(element(*w, "Text1_2"))
                 ->text(QAccessible::Description),
             QStringLiteral("Fortuna minor (Lesser Fortune)"));
    // The points are decoration; the caption tells the figure.
    QAccessibleInterface *area = QAccessible::queryAccessibleInterface(w->centralWidget());
    QStringList listed;
    for (int i = 0; i < area->childCount(); ++i)
        listed << area->child(i)->object()->objectName();
    // No point cell appears among the central area's accessible children.
    for (const QString &name : std::as_const(listed))
        QVERIFY2(!name.startsWith("Shape1_"), qPrintable(name));
    QVERIFY(listed.contains("Label1"));

    // The answer has the focus; Tab leads on to the way back, Space takes it.
    QTRY_VERIFY(element(*w, "Text1_2")->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(element(*w, "zmajCom")->hasFocus());
    QSignalSpy closed(w.data(), &SideWindow::closed);
    QTest::keyClick(element(*w, "zmajCom"), Qt::Key_Space);
    QTRY_VERIFY(!w);
    QCOMPARE(closed.size(), 1);

    // The close menu has its key as well.
    w = makeWindow(8, 2);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.data()));
    // The platform's Close key sequence triggers the close menu.
    QTest::keySequence(w.data(), QKeySequence::Close);
    QTRY_VERIFY(!w);
}

QTEST_MAIN(TestCaveWindow)
#include "test_cavewindow.moc"
