// SPDX-License-Identifier: GPL-3.0-or-later
// The figure viewer and the all-figures chart, driven tick by tick on small databases whose
// descriptions name their figure ("engl preglednik 2211").
#include "accessibility.h"
#include "allfigureswindow.h"
#include "checks.h"
#include "dbfixture.h"
#include "figureviewer.h"
#include "messagebox.h"
#include "pointcell.h"
#include "processstate.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <map>

namespace
{

using Cells = QList<int>;

// Fill of a lit cell in the viewer; litCells looks for it.
const QColor Ochre(197, 173, 37);
// Fill of every point in the all-figures chart.
const QColor Brown(128, 64, 0);

// The viewer's figures in record order: the name under the grid and the lit cells.
struct ViewerFigure {
    // Compared verbatim with Label1's text, spelling and case included.
    const char *name;
    // Indices 0 to 11 of the Shape1_ cells.
    Cells lit;
};
const ViewerFigure ViewerFigures[16] = {
    {"Via", {1, 4, 7, 10}},
    {"Populus", {0, 2, 3, 5, 6, 8, 9, 11}},
    {"Fortuna maior", {0, 2, 3, 5, 7, 10}},
    {"Fortuna minor", {1, 4, 6, 8, 9, 11}},
    {"Acquisitio", {0, 2, 4, 6, 8, 10}},
    {"ammisio", {1, 3, 5, 7, 9, 11}},
    {"Conjunctio", {0, 2, 4, 7, 9, 11}},
    {"Carcer", {1, 3, 5, 6, 8, 10}},
    {"Puella", {1, 3, 5, 7, 10}},
    {"Puer", {1, 4, 6, 8, 10}},
    {"Laetitia", {1, 3, 5, 6, 8, 9, 11}},
    {"Tristitia", {0, 2, 3, 5, 6, 8, 10}},
    {"Albus", {0, 2, 3, 5, 7, 9, 11}},
    {"Rubeus", {0, 2, 4, 6, 8, 9, 11}},
    {"Caput draconis", {0, 2, 4, 7, 10}},
    {"Cauda draconis", {1, 4, 7, 9, 11}},
};
// The FigureCode of each figure number, as the fixture's rows carry it in their texts.
const int Codes[16] = {1111, 2222, 2211, 1122, 2121, 1212, 2112, 1221,
                       1211, 1121, 1222, 2221, 2212, 2122, 2111, 1112};

QString description(int number)
{
    // Figure 3 gives "engl preglednik 2211", the text the fixture stores for that record.
    return QStringLiteral("engl preglednik %1").arg(Codes[number - 1]);
}

void flushDeletes()
{
    // Windows released with deleteLater are destroyed here, so a QPointer to them becomes null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A figure's description as another program reads it.
QString description(const OtherProgram &other, int code)
{
    // Read through a separate connection, so it shows what reached the file, not what the viewer
    // holds.
    return other.value(QStringLiteral("select preglednik from pjeskarija where id=%1").arg(code))
        .toString();
}

} // namespace

// Drives the viewer by firing its reveal timer by hand, so each test counts ticks instead of
// waiting for them.
class TestFigureViewer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void viaIsRevealedOnOpening();
    void eachRecordShowsItsFigure_data();
    void eachRecordShowsItsFigure();
    void noMovesDuringAReveal();
    void fasterForTheRestOfThisViewer();
    void editModeLeafsTextsBesideTheFigure();
    void editedDescriptionSurvivesAReopen_data();
    void editedDescriptionSurvivesAReopen();
    void failedWriteKeepsTheText_data();
    void failedWriteKeepsTheText();
    void writeGoesThroughOnceTheLockIsGone();
    void closingWithAnUnwritableTextStaysOpenOnce();
    void sharedSlotTakenByAnotherWindow();
    void numberOutsideTheSixteen_data();
    void numberOutsideTheSixteen();
    void emptyViewer_data();
    void emptyViewer();
    void captionsAndTheChartsTitle_data();
    void captionsAndTheChartsTitle();
    void chartLivesOnItsOwn();
    void chartFramesShowTheSixteenFigures();
    void keyboardAndScreenReader();
    void everythingFitsTheWindow();

private:
    FigureViewer *openViewer(const QString &language = QStringLiteral("engl"));
    QTimer *proba();
    void tick();
    int runReveal();
    Cells cells(bool (*test)(const PointCell *));
    Cells visibleCells();
    Cells litCells();
    QString shownText();
    void press(const char *button);
    void trigger(const char *action);
    void type(const QString &text);

    // Recreated by init for every test, so each test gets its own database files.
    std::unique_ptr<DbFixture> m_fx;
    std::unique_ptr<ProcessState> m_state;
    // Becomes null once the viewer is destroyed, so cleanup can delete it whether or not a test
    // has already closed it.
    QPointer<FigureViewer> m_viewer;
};

void TestFigureViewer::initTestCase()
{
    // Shown messages can then be read back through MessageBox::shownTexts().
    MessageBox::setTestMode(true);
}

void TestFigureViewer::init()
{
    // Every test gets fresh files: several of them write.
    m_fx = std::make_unique<DbFixture>();
    // One file per language; the hrv texts are in geom.mdb.
    QVERIFY(m_fx->write("engl.mdb", "engl"));
    QVERIFY(m_fx->write("geom.mdb", "hrv"));
    QVERIFY(m_fx->write("germ.mdb", "germ"));
    m_state = std::make_unique<ProcessState>(m_fx->folder());
    // Each test counts only the messages it caused.
    MessageBox::clearShownTexts();
}

void TestFigureViewer::cleanup()
{
    // Windows go first and their deferred deletes are flushed before the state and the fixture are
    // dropped, since the state's database lies in the fixture's folder.
    delete m_viewer;
    // openChart gives null when no chart is open, and deleting null does nothing.
    delete AllFiguresWindow::openChart();
    flushDeletes();
    m_state.reset();
    m_fx.reset();
}

FigureViewer *TestFigureViewer::openViewer(const QString &language)
{
    // The language must be set before the database opens. The database opens only once per test,
    // so a viewer reopened in the same test uses the same connection.
    m_state->currentLanguage = language;
    if (!m_state->textDatabase.isOpen())
        m_state->openTextDatabase();
    m_viewer = new FigureViewer(*m_state);
    m_viewer->show();
    return m_viewer;
}

QTimer *TestFigureViewer::proba()
{
    // The reveal timer, found by object name.
    return element<QTimer>(*m_viewer, QStringLiteral("proba"));
}

void TestFigureViewer::tick()
{
    // The timer must be running, so a tick past the end of a reveal fails the test.
    QVERIFY(proba()->isActive());
    // Delivers one timeout at once, without waiting for the interval.
    QMetaObject::invokeMethod(proba(), "timeout");
}

// Ticks until the reveal stops; the number of ticks it took.
int TestFigureViewer::runReveal()
{
    // A full reveal takes 12 ticks; the cap of 20 ends the loop if the reveal never stops.
    int ticks = 0;
    while (proba()->isActive() && ticks < 20) {
        QMetaObject::invokeMethod(proba(), "timeout");
        ++ticks;
    }
    return ticks;
}

Cells TestFigureViewer::cells(bool (*test)(const PointCell *))
{
    Cells found;
    // The twelve cells are named Shape1_0 to Shape1_11.
    for (int c = 0; c < 12; ++c) {
        if (test(element<PointCell>(*m_viewer, QStringLiteral("Shape1_%1").arg(c))))
            found << c;
    }
    return found;
}

// The points the user sees: an unlit cell is teal on teal even when shown.
Cells TestFigureViewer::visibleCells()
{
    // A cell counts as visible only when it is shown and bordered.
    return cells([](const PointCell *c) { return c->isVisible() && c->isBordered(); });
}

Cells TestFigureViewer::litCells()
{
    // Ignores visibility, so before a reveal litCells already gives the figure while visibleCells
    // is empty.
    return cells([](const PointCell *c) { return c->isBordered() && c->fill() == Ochre; });
}

QString TestFigureViewer::shownText()
{
    return element<QPlainTextEdit>(*m_viewer, QStringLiteral("Text1"))->toPlainText();
}

void TestFigureViewer::press(const char *button)
{
    element<QToolButton>(*m_viewer, QString::fromLatin1(button))->click();
}

void TestFigureViewer::trigger(const char *action)
{
    element<QAction>(*m_viewer, QString::fromLatin1(action))->trigger();
}

// As the user types: over the whole text.
void TestFigureViewer::type(const QString &text)
{
    // Selecting everything first makes the typed text replace the whole description.
    auto *box = element<QPlainTextEdit>(*m_viewer, QStringLiteral("Text1"));
    box->selectAll();
    // Key by key, with letters beyond ASCII as a keyboard layout sends them.
    for (const QChar ch : text) {
        // Key_unknown carrying the character as its text, as a layout sends "č"; the edit inserts
        // the event's text.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(box, &press);
    }
}

void TestFigureViewer::viaIsRevealedOnOpening()
{
    openViewer();
    auto *name = element<QLabel>(*m_viewer, QStringLiteral("Label1"));
    auto *browse = element(*m_viewer, QStringLiteral("Data1"));
    QVERIFY(proba()->isActive());
    // A reveal ticks every 260 ms by default.
    QCOMPARE(proba()->interval(), 260);
    // The description is shown at once; only the figure and its name wait for the reveal.
    QCOMPARE(shownText(), description(1));
    QCOMPARE(litCells(), Cells({1, 4, 7, 10}));
    QCOMPARE(visibleCells(), Cells());
    QVERIFY(!name->isVisible());

    // Cells 1, 4, 7 and 10 on their own ticks; the name on the twelfth.
    const std::map<int, Cells> shownAfter{{1, {1}},           {3, {1}},       {4, {1, 4}},
                                          {7, {1, 4, 7}},     {9, {1, 4, 7}}, {10, {1, 4, 7, 10}},
                                          {11, {1, 4, 7, 10}}};
    // Tick t reveals cell t if it is lit, and cell 0 shows when the reveal starts. After 11 ticks
    // every cell has had its turn, and the twelfth shows the name.
    for (int t = 1; t <= 12; ++t) {
        // Browsing stays disabled before every tick, the twelfth included.
        QVERIFY2(!browse->isEnabled(), qPrintable(QStringLiteral("tick %1").arg(t)));
        tick();
        if (const auto expected = shownAfter.find(t); expected != shownAfter.end())
            QCOMPARE(visibleCells(), expected->second);
        QCOMPARE(name->isVisible(), t == 12);
    }
    QCOMPARE(name->text(), QStringLiteral("Via"));
    QVERIFY(!proba()->isActive());
    QVERIFY(browse->isEnabled());
}

void TestFigureViewer::eachRecordShowsItsFigure_data()
{
    QTest::addColumn<int>("number");
    for (int n = 1; n <= 16; ++n)
        QTest::addRow("%s", ViewerFigures[n - 1].name) << n;
}

void TestFigureViewer::eachRecordShowsItsFigure()
{
    QFETCH(int, number);
    openViewer();
    runReveal();
    // Each step from record 1 to the wanted one runs a full reveal of 12 ticks.
    for (int n = 2; n <= number; ++n) {
        press("Data1Next");
        QCOMPARE(runReveal(), 12);
    }
    const ViewerFigure &figure = ViewerFigures[number - 1];
    QCOMPARE(shownText(), description(number));
    QCOMPARE(element<QLabel>(*m_viewer, QStringLiteral("Label1"))->text(),
             QString::fromLatin1(figure.name));
    QCOMPARE(litCells(), figure.lit);
    // After the reveal exactly the lit cells are visible.
    QCOMPARE(visibleCells(), figure.lit);
}

void TestFigureViewer::noMovesDuringAReveal()
{
    openViewer();
    auto *browse = element(*m_viewer, QStringLiteral("Data1"));
    auto *name = element<QLabel>(*m_viewer, QStringLiteral("Label1"));
    for (int t = 0; t < 5; ++t)
        tick();
    // All four moves are pressed in the middle of the reveal; none may change the record.
    for (const char *button : {"Data1First", "Data1Previous", "Data1Next", "Data1Last"})
        press(button);
    QCOMPARE(shownText(), description(1));
    // 5 of the 12 ticks were used, so 7 remain.
    QCOMPARE(runReveal(), 12 - 5);

    press("Data1Next");
    QCOMPARE(shownText(), description(2));
    QVERIFY(!browse->isEnabled());
    QVERIFY(!name->isVisible());
    // Cell 0 shows without a tick because Populus lights it.
    QCOMPARE(visibleCells(), Cells({0})); // the reveal starts with cell 0, Populus's first
    // The second press falls within Populus's reveal and is ignored.
    press("Data1Next");
    QCOMPARE(shownText(), description(2));
    QCOMPARE(runReveal(), 12);
    QVERIFY(browse->isEnabled());

    press("Data1Last");
    runReveal();
    QCOMPARE(shownText(), description(16));
    // Previous from record 16 goes to 15.
    press("Data1Previous");
    runReveal();
    QCOMPARE(shownText(), description(15));
    press("Data1First");
    runReveal();
    QCOMPARE(shownText(), description(1));
}

void TestFigureViewer::fasterForTheRestOfThisViewer()
{
    openViewer();
    tick();
    trigger("mnuBrz");
    // Faster drops the interval from 260 to 10 ms for the reveal already running.
    QCOMPARE(proba()->interval(), 10);
    QVERIFY(proba()->isActive());
    // One tick was spent before the speed-up, so 11 remain.
    QCOMPARE(runReveal(), 11);
    press("Data1Next");
    QCOMPARE(proba()->interval(), 10);
    QCOMPARE(runReveal(), 12);
    trigger("mnuBrz"); // not a toggle
    QCOMPARE(proba()->interval(), 10);

    m_viewer->close();
    flushDeletes();
    QVERIFY(!m_viewer);
    openViewer();
    // A new viewer starts at 260 again, so the speed belongs to the viewer, not to ProcessState.
    QCOMPARE(proba()->interval(), 260);
}

void TestFigureViewer::editModeLeafsTextsBesideTheFigure()
{
    openViewer();
    runReveal();
    QSignalSpy entered(m_viewer.data(), &FigureViewer::editModeEntered);
    auto *box = element<QPlainTextEdit>(*m_viewer, QStringLiteral("Text1"));
    QVERIFY(box->isReadOnly());
    trigger("mnuEdit");
    // editModeEntered is emitted once for entering edit mode.
    QCOMPARE(entered.count(), 1);
    QVERIFY(!box->isReadOnly());

    // In edit mode a move changes only the text: no reveal starts, and the figure and name stay
    // those of Via.
    press("Data1Next");
    press("Data1Next");
    QCOMPARE(shownText(), description(3));
    QVERIFY(!proba()->isActive());
    QVERIFY(element(*m_viewer, QStringLiteral("Data1"))->isEnabled());
    QCOMPARE(element<QLabel>(*m_viewer, QStringLiteral("Label1"))->text(), QStringLiteral("Via"));
    QCOMPARE(visibleCells(), Cells({1, 4, 7, 10}));
    // A screen reader hears which figure the text is about.
    QCOMPARE(box->accessibleDescription(), QStringLiteral("Fortuna maior"));
    // No message is shown, since nothing was written yet.
    QVERIFY(MessageBox::shownTexts().isEmpty());
}

// How the edited record is left, and so what triggers the write.
enum class Leave { Record, Close, Escape };

void TestFigureViewer::editedDescriptionSurvivesAReopen_data()
{
    QTest::addColumn<Leave>("leave");
    QTest::newRow("written on leaving the record") << Leave::Record;
    QTest::newRow("written on closing the viewer") << Leave::Close;
    QTest::newRow("written on Escape from the text") << Leave::Escape;
}

void TestFigureViewer::editedDescriptionSurvivesAReopen()
{
    QFETCH(Leave, leave);
    // Non-ASCII letters check that the text is stored and read back as Unicode.
    const QString mine = QStringLiteral("Moje riječi o Fortuni: čađ, žar i šuma");
    openViewer();
    runReveal();
    trigger("mnuEdit");
    press("Data1Next");
    press("Data1Next");
    type(mine);
    // Leaving the record writes it; coming back shows the stored text again.
    if (leave == Leave::Record) {
        press("Data1Next");
        QCOMPARE(shownText(), description(4));
        press("Data1Previous");
        QCOMPARE(shownText(), mine);
    }
    // FigureViewer emits SideWindow's closed signal.
    QSignalSpy closed(m_viewer.data(), &SideWindow::closed);
    if (leave == Leave::Escape)
        QTest::keyClick(element(*m_viewer, QStringLiteral("Text1")), Qt::Key_Escape);
    else
        m_viewer->close();
    // Whichever way it is left, the viewer closes once.
    QCOMPARE(closed.count(), 1);
    flushDeletes();
    // No message was shown, so the write succeeded.
    QVERIFY(MessageBox::shownTexts().isEmpty());

    // As after a restart: the database closed and opened again.
    m_state->textDatabase.close();
    // Reopening the connection makes the next viewer read from the file, not from an open result.
    QVERIFY(m_state->openTextDatabase().ok);
    openViewer();
    runReveal();
    // Edit mode is off in the new viewer, so each move reveals its figure; only record 3 holds the
    // typed text.
    for (int n = 2; n <= 4; ++n) {
        press("Data1Next");
        runReveal();
        QCOMPARE(shownText(), n == 3 ? mine : description(n));
    }
}

// Why the write fails: a write lock held by another connection, or Via's row deleted under the
// viewer.
enum class Obstacle { Locked, RowGone };

void TestFigureViewer::failedWriteKeepsTheText_data()
{
    QTest::addColumn<Obstacle>("obstacle");
    QTest::addColumn<QString>("cause");
    QTest::newRow("file locked by another program")
        << Obstacle::Locked << QStringLiteral("another program has locked the database file");
    QTest::newRow("record deleted by another program")
        << Obstacle::RowGone << QStringLiteral("cannot be saved in the database file");
}

void TestFigureViewer::failedWriteKeepsTheText()
{
    QFETCH(Obstacle, obstacle);
    QFETCH(QString, cause);
    const QString mine = QStringLiteral("Words that must not be lost");
    // With a 20 ms busy timeout the write gives up on a lock quickly.
    m_state->textDatabase.setBusyTimeout(20);
    openViewer();
    runReveal();
    trigger("mnuEdit");
    type(mine);

    OtherProgram other(m_fx->path("engl.mdb"));
    // "begin immediate" takes a write lock that lasts until rollback. Deleting 1111 removes Via's
    // row, so the update has no row to change.
    QVERIFY(other.exec(obstacle == Obstacle::Locked
                           ? QStringLiteral("begin immediate")
                           : QStringLiteral("delete from pjeskarija where id=1111")));
    // Leaving the record tries the write, which fails.
    press("Data1Next");
    QCOMPARE(MessageBox::shownTexts().size(), 1);
    const QString message = MessageBox::shownTexts().constFirst();
    QVERIFY2(message.contains(cause), qPrintable(message));
    QVERIFY2(message.contains(m_fx->path("engl.mdb")), qPrintable(message));
    // The message names the cause, the file's path, and that the text is kept.
    QVERIFY2(message.contains(QLatin1String("Your text stays in the box")), qPrintable(message));
    // The viewer stays on the record and the box stays editable, so the text can be written again.
    QCOMPARE(shownText(), mine);
    QVERIFY(!element<QPlainTextEdit>(*m_viewer, QStringLiteral("Text1"))->isReadOnly());

    // The user was told: closing now asks nothing more, and the loss is logged.
    WarningLog log;
    // WarningLog collects warnings while it exists.
    QSignalSpy closed(m_viewer.data(), &SideWindow::closed);
    // The user was already told, so this close goes through at once and only the log records the
    // loss.
    m_viewer->close();
    QCOMPARE(closed.count(), 1);
    QCOMPARE(MessageBox::shownTexts().size(), 1);
    QVERIFY(!log.containing(QStringLiteral("closed without the changed description")).isEmpty());
    // Only the locked case holds an open transaction to end.
    if (obstacle == Obstacle::Locked)
        other.exec(QStringLiteral("rollback"));
}

void TestFigureViewer::writeGoesThroughOnceTheLockIsGone()
{
    const QString mine = QStringLiteral("Written at the second try");
    m_state->textDatabase.setBusyTimeout(20);
    openViewer();
    runReveal();
    trigger("mnuEdit");
    type(mine);
    OtherProgram other(m_fx->path("engl.mdb"));
    QVERIFY(other.exec(QStringLiteral("begin immediate")));
    // Pressing Last while locked fails with one message and leaves the viewer on record 1 with the
    // text kept.
    press("Data1Last");
    QCOMPARE(MessageBox::shownTexts().size(), 1);
    QVERIFY(other.exec(QStringLiteral("rollback")));

    // The same press after the rollback writes the text and moves to record 16 without another
    // message.
    press("Data1Last");
    QCOMPARE(shownText(), description(16));
    QCOMPARE(MessageBox::shownTexts().size(), 1);
    QCOMPARE(description(other, 1111), mine);
}

void TestFigureViewer::closingWithAnUnwritableTextStaysOpenOnce()
{
    const QString mine = QStringLiteral("Typed just before closing");
    m_state->textDatabase.setBusyTimeout(20);
    openViewer();
    runReveal();
    trigger("mnuEdit");
    type(mine);
    OtherProgram other(m_fx->path("engl.mdb"));
    QVERIFY(other.exec(QStringLiteral("begin immediate")));

    QSignalSpy closed(m_viewer.data(), &SideWindow::closed);
    // The first close is refused: the write fails, one message is shown, and the viewer stays with
    // its text.
    m_viewer->close();
    flushDeletes();
    QVERIFY(m_viewer);
    QVERIFY(m_viewer->isVisible());
    QCOMPARE(closed.count(), 0);
    QCOMPARE(MessageBox::shownTexts().size(), 1);
    QCOMPARE(shownText(), mine);

    // A second close goes through without asking again, even though the lock is still held.
    m_viewer->close();
    QCOMPARE(closed.count(), 1);
    QCOMPARE(MessageBox::shownTexts().size(), 1);
    other.exec(QStringLiteral("rollback"));
}

// The dragon's cave puts its own result into the slot the viewer's result came in.
void TestFigureViewer::sharedSlotTakenByAnotherWindow()
{
    // The edited record is Populus, code 2222.
    const QString mine = QStringLiteral("Typed while the cave opened");
    openViewer();
    runReveal();
    press("Data1Next");
    runReveal();
    trigger("mnuEdit");
    type(mine);
    // A cave query now fills the result the viewer read its record from; processing events lets
    // the viewer react to it.
    m_state->textDatabase.setSharedResult(
        m_state->textDatabase.query(QStringLiteral("select z1 from zmaj where broj=1")));
    QCoreApplication::processEvents();
    QCOMPARE(shownText(), mine);

    // Leaving record 2 still writes the typed text to Populus's row in pjeskarija.
    press("Data1Next");
    QCOMPARE(shownText(), description(3));
    press("Data1Previous");
    QCOMPARE(shownText(), mine);
    QVERIFY(MessageBox::shownTexts().isEmpty());
    OtherProgram other(m_fx->path("engl.mdb"));
    QCOMPARE(description(other, 2222), mine);
}

void TestFigureViewer::numberOutsideTheSixteen_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("17") << 17;
    QTest::newRow("257, one more than a byte holds") << 257;
}

void TestFigureViewer::numberOutsideTheSixteen()
{
    QFETCH(int, number);
    {
        OtherProgram other(m_fx->path("engl.mdb"));
        // Records follow broj, so Populus moves to the end and Next lands on Fortuna maior.
        QVERIFY(
            other.exec(QStringLiteral("update pjeskarija set broj=%1 where id=2222").arg(number)));
    }
    openViewer();
    runReveal();
    press("Data1Next");
    runReveal();
    auto *name = element<QLabel>(*m_viewer, QStringLiteral("Label1"));
    QCOMPARE(name->text(), QStringLiteral("Fortuna maior"));

    // Populus is now the last record: its text shows with no lit cells.
    press("Data1Last");
    QCOMPARE(shownText(), description(2));
    QCOMPARE(litCells(), Cells());
    // A figure number out of range lights nothing, yet the reveal still takes 12 ticks.
    QCOMPARE(runReveal(), 12);
    QCOMPARE(visibleCells(), Cells());
    QVERIFY(name->isVisible());
    // The name is still that of the record shown before, and browsing is enabled again.
    QCOMPARE(name->text(), QStringLiteral("Fortuna maior"));
    QVERIFY(element(*m_viewer, QStringLiteral("Data1"))->isEnabled());
}

void TestFigureViewer::emptyViewer_data()
{
    QTest::addColumn<bool>("databaseOpen");
    QTest::newRow("no database open") << false;
    QTest::newRow("empty figure table") << true;
}

void TestFigureViewer::emptyViewer()
{
    QFETCH(bool, databaseOpen);
    if (databaseOpen) {
        // The rows are deleted before the viewer's connection opens.
        OtherProgram other(m_fx->path("engl.mdb"));
        QVERIFY(other.exec(QStringLiteral("delete from pjeskarija")));
    }
    WarningLog log;
    m_state->currentLanguage = QStringLiteral("engl");
    // Without this, no database is opened in this test, since openViewer is not used.
    if (databaseOpen)
        QVERIFY(m_state->openTextDatabase().ok);
    m_viewer = new FigureViewer(*m_state);
    m_viewer->show();
    // Building a viewer with no records logs at least one warning.
    QVERIFY(!log.messages().isEmpty());

    auto *browse = element(*m_viewer, QStringLiteral("Data1"));
    QVERIFY(!browse->isEnabled());
    QVERIFY(!proba()->isActive());
    QCOMPARE(shownText(), QString());
    QCOMPARE(visibleCells(), Cells());
    QVERIFY(!element<QLabel>(*m_viewer, QStringLiteral("Label1"))->isVisible());
    // Moves, edit mode and Faster do nothing when there are no records.
    for (const char *button : {"Data1First", "Data1Previous", "Data1Next", "Data1Last"})
        press(button);
    trigger("mnuEdit");
    trigger("mnuBrz");
    QVERIFY(element<QPlainTextEdit>(*m_viewer, QStringLiteral("Text1"))->isReadOnly());
    QVERIFY(!browse->isEnabled());

    QSignalSpy closed(m_viewer.data(), &SideWindow::closed);
    m_viewer->close();
    // The empty viewer closes at the first request, with no message.
    QCOMPARE(closed.count(), 1);
    QVERIFY(MessageBox::shownTexts().isEmpty());
}

void TestFigureViewer::captionsAndTheChartsTitle_data()
{
    QTest::addColumn<QString>("language");
    // captions[3] is also the chart's window title.
    QTest::addColumn<QStringList>("captions"); // window, mnuEdit, mnuBrz, mnuSvefig, mnuClose,
                                               // Data1
    QTest::newRow("hrv") << "hrv" << QStringList{"Preglednik", "Editirati tekst", "Ubrzaj",
                                                 "Sve figure", "Zatvoriti",       "Listaj!"};
    QTest::newRow("germ") << "germ" << QStringList{"Viewer",       "Text bearbeiten", "Schneller!",
                                                   "Alle Figuren", "Schließen",       "Blättern"};
    QTest::newRow("engl") << "engl" << QStringList{"Viewer",      "Edit text", "Faster!",
                                                   "All Figures", "Exit",      "Move"};
}

void TestFigureViewer::captionsAndTheChartsTitle()
{
    QFETCH(QString, language);
    QFETCH(QStringList, captions);
    openViewer(language);
    QCOMPARE(m_viewer->windowTitle(), captions[0]);
    const char *const menus[] = {"mnuEdit", "mnuBrz", "mnuSvefig", "mnuClose"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(element<QAction>(*m_viewer, QString::fromLatin1(menus[i]))->text(),
                 captions[i + 1]);
    QCOMPARE(element(*m_viewer, QStringLiteral("Data1"))->property("text").toString(), captions[5]);

    // No chart is open before the menu asks for one.
    QVERIFY(!AllFiguresWindow::openChart());
    trigger("mnuSvefig");
    AllFiguresWindow *chart = AllFiguresWindow::openChart();
    QVERIFY(chart);
    QVERIFY(chart->isVisible());
    // The chart is found by its object name frmSveFig.
    QCOMPARE(chart->objectName(), QStringLiteral("frmSveFig"));
    QCOMPARE(chart->windowTitle(), captions[3]);
}

void TestFigureViewer::chartLivesOnItsOwn()
{
    openViewer();
    trigger("mnuSvefig");
    QPointer<AllFiguresWindow> chart = AllFiguresWindow::openChart();
    QVERIFY(chart);
    // A second request gives the same chart instead of a new one.
    trigger("mnuSvefig");
    QCOMPARE(AllFiguresWindow::openChart(), chart.data());
    int charts = 0;
    // One top-level window named frmSveFig proves there is a single chart.
    for (QWidget *w : QApplication::topLevelWidgets())
        charts += w->objectName() == u"frmSveFig" ? 1 : 0;
    QCOMPARE(charts, 1);

    m_viewer->close();
    flushDeletes();
    QVERIFY(!m_viewer);
    // Closing the viewer leaves the chart open.
    QVERIFY(chart && chart->isVisible());

    // Escape closes the chart, and the flush destroys it.
    QTest::keyClick(chart, Qt::Key_Escape);
    flushDeletes();
    QVERIFY(!chart);
}

void TestFigureViewer::chartFramesShowTheSixteenFigures()
{
    struct Frame {
        const char *caption;
        // Grid places of the sixteen frames, with two rows of eight.
        int row, column; // in the chart, from 0
        int code;
    };
    const Frame frames[16] = {
        {"Via", 0, 0, 1111},          {"Populus", 0, 1, 2222},     {"Puella", 1, 0, 1211},
        {"Puer", 1, 1, 1121},         {"Caput drac.", 1, 6, 2111}, {"Cauda drac.", 1, 7, 1112},
        {"Laetitia", 1, 2, 1222},     {"Tristitia", 1, 3, 2221},   {"Fortuna mai.", 0, 2, 2211},
        {"Fortuna min.", 0, 3, 1122}, {"Aquisitio", 0, 4, 2121},   {"Ammisio", 0, 5, 1212},
        {"Cojunctio", 0, 6, 2112},    {"Carcer", 0, 7, 1221},      {"Albus", 1, 4, 2212},
        {"Rubeus", 1, 5, 2122},
    };
    // Design units, divided by 15 to give pixels: 1440 / 15 = 96. Columns are 1320 units apart.
    const int lefts[8] = {120, 1440, 2760, 4080, 5400, 6720, 8040, 9360};
    const int tops[2] = {120, 2520};

    // Built alone in English, with no viewer.
    AllFiguresWindow chart(core::Language::English);
    chart.show();
    QVERIFY(!chart.windowTitle().isEmpty());
    QSet<int> codes;
    for (int i = 0; i < 16; ++i) {
        const Frame &expected = frames[i];
        auto *frame = element<QGroupBox>(chart, QStringLiteral("Frame1_%1").arg(i));
        QCOMPARE(frame->title(), QString::fromLatin1(expected.caption));
        QCOMPARE(frame->geometry(),
                 QRect(lefts[expected.column] / 15, tops[expected.row] / 15, 1215 / 15, 2340 / 15));
        // The figure as its points stand: one point in the middle or two at the sides.
        const bool raised = expected.code == 1212;
        // Points grouped by their top; std::map keeps the rows in order from top to bottom.
        std::map<int, QList<int>> rows; // top -> lefts
        for (PointCell *point : frame->findChildren<PointCell *>()) {
            QCOMPARE(point->fill(), Brown);
            QVERIFY(!point->isBordered());
            QVERIFY(point->isOval());
            QVERIFY(isHiddenFromAccessibility(point));
            QCOMPARE(point->size(), QSize(255 / 15, 345 / 15));
            rows[point->y()] << point->x();
        }
        QList<int> rowTops;
        int code = 0;
        // Each row adds one digit: a single point at 32 gives 1, points at 8 and 56 give 2. Via's
        // four single points give 1111.
        for (auto &[top, xs] : rows) {
            std::sort(xs.begin(), xs.end());
            rowTops << top;
            if (xs == QList<int>{480 / 15})
                code = code * 10 + 1;
            else if (xs == QList<int>{120 / 15, 840 / 15})
                code = code * 10 + 2;
            else
                QFAIL(qPrintable(QStringLiteral("odd row in %1").arg(expected.caption)));
        }
        // Only Ammisio's points sit higher: rows at 16, 48, 80 and 112 instead of 24, 56, 88 and
        // 120.
        const QList<int> designed = raised ? QList<int>{240 / 15, 720 / 15, 1200 / 15, 1680 / 15}
                                           : QList<int>{360 / 15, 840 / 15, 1320 / 15, 1800 / 15};
        QCOMPARE(rowTops, designed);
        QCOMPARE(code, expected.code);
        codes << code;
    }
    // Sixteen different codes mean each figure appears exactly once.
    QCOMPARE(codes.size(), 16);
    // The last frame of the second row: one point in each of the first three rows, two below.
    QCOMPARE(element<QGroupBox>(chart, QStringLiteral("Frame1_5"))->accessibleDescription(),
             QStringLiteral("Points, row by row: one, one, one, two"));
}

void TestFigureViewer::keyboardAndScreenReader()
{
    openViewer();
    QApplication::setActiveWindow(m_viewer);
    // Key clicks reach the buttons only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(m_viewer));
    runReveal();

    // Every control is named; the points are not there for a screen reader.
    for (const char *name : {"Data1First", "Data1Previous", "Data1Next", "Data1Last", "Text1"})
        QVERIFY2(!element(*m_viewer, QString::fromLatin1(name))->accessibleName().isEmpty(), name);
    // Data1's accessible name is its English caption.
    QCOMPARE(element(*m_viewer, QStringLiteral("Data1"))->accessibleName(), QStringLiteral("Move"));
    for (int c = 0; c < 12; ++c)
        QVERIFY(isHiddenFromAccessibility(element(*m_viewer, QStringLiteral("Shape1_%1").arg(c))));

    // Leafing from the keyboard; the button has the focus again once the reveal is over.
    auto *next = element<QToolButton>(*m_viewer, QStringLiteral("Data1Next"));
    next->setFocus();
    QTest::keyClick(next, Qt::Key_Space);
    QCOMPARE(shownText(), description(2));
    // The button loses the focus while the reveal runs and gets it back when the reveal ends.
    QVERIFY(!next->hasFocus());
    runReveal();
    QVERIFY(next->hasFocus());
    // End goes to the last record, Left to the previous, Home to the first.
    QTest::keyClick(next, Qt::Key_End);
    runReveal();
    QCOMPARE(shownText(), description(16));
    QTest::keyClick(next, Qt::Key_Left);
    runReveal();
    QCOMPARE(shownText(), description(15));
    QTest::keyClick(next, Qt::Key_Home);
    runReveal();
    QCOMPARE(shownText(), description(1));

    // Escape closes it from the text as the close box does.
    auto *box = element<QPlainTextEdit>(*m_viewer, QStringLiteral("Text1"));
    box->setFocus();
    QSignalSpy closed(m_viewer.data(), &SideWindow::closed);
    QTest::keyClick(box, Qt::Key_Escape);
    // Escape from the text emits closed once, as closing the window does.
    QCOMPARE(closed.count(), 1);
}

void TestFigureViewer::everythingFitsTheWindow()
{
    // The German captions are used.
    openViewer(QStringLiteral("germ"));
    const QWidget *client = m_viewer->centralWidget();
    // The client area is 409 by 280 pixels in design units divided by 15.
    QCOMPARE(client->size(), QSize(6135 / 15, 4200 / 15));
    QVERIFY(m_viewer->rect().contains(client->geometry()));
    const std::pair<const char *, QRect> designed[] = {
        {"Data1", {1440 / 15, 3720 / 15, 2460 / 15, 375 / 15}},
        {"Text1", {2040 / 15, 120 / 15, 3975 / 15, 3495 / 15}},
        {"Label1", {120 / 15, 3360 / 15, 1935 / 15, 375 / 15}},
        {"Shape1_11", {1440 / 15, 2400 / 15, 495 / 15, 705 / 15}},
    };
    for (const auto &[name, place] : designed) {
        // Each part sits where its design units put it, inside the client area.
        QCOMPARE(element(*m_viewer, QString::fromLatin1(name))->geometry(), place);
        QVERIFY2(client->rect().contains(place), name);
    }
    // The caption and the four buttons all have room.
    auto *browse = element(*m_viewer, QStringLiteral("Data1"));
    // Every child of Data1, the caption and the four buttons, lies within Data1's own rectangle.
    for (QWidget *part : browse->findChildren<QWidget *>())
        QVERIFY(browse->rect().contains(part->geometry()));
}

QTEST_MAIN(TestFigureViewer)
#include "test_figureviewer.moc"
