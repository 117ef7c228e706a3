// SPDX-License-Identifier: GPL-3.0-or-later
#include "checks.h"
#include "dbfixture.h"
#include "helpwindow.h"
#include "processstate.h"

#include <QAction>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QTextEdit>

// Drives a real help window over fixture databases in three languages, checking its captions,
// topics, fonts, layout, keyboard use and closing.
class TestHelpWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opensOnTheFirstTopic_data();
    void opensOnTheFirstTopic();
    void topicsShowTheirColumnOfTheLastRow();
    void eachTopicReadsTheHelpRowAfresh();
    void fontsGrowTwoPointsUntilTheWindowCloses();
    void textFollowsTheWindowSize();
    void withoutHelpRowTheTextIsEmpty_data();
    void withoutHelpRowTheTextIsEmpty();
    void paragraphsShowAsWritten();
    void keyboardReachesEveryCommand();
    void everyWayOutUnloadsTheWindow_data();
    void everyWayOutUnloadsTheWindow();

private:
    // Opens the text database only when the state has none open yet, so a test that opened it and
    // changed it beforehand sees its own changes.
    HelpWindow *open(const QString &language);
    QTextEdit *text(HelpWindow *w) { return element<QTextEdit>(*w, "Text1"); }
    void choose(HelpWindow *w, const char *entry) { element<QAction>(*w, entry)->trigger(); }
    // Runs one statement on the state's open text database and reports whether it succeeded; the
    // database must be open first.
    bool execute(const QString &sql)
    {
        QSqlQuery query(m_state->textDatabase.database());
        return query.exec(sql);
    }

    // Made once for all tests; only the English file is rewritten, after each test.
    std::unique_ptr<DbFixture> m_fx;
    // Fresh for each test, so no test sees another's open database, language or font.
    std::unique_ptr<ProcessState> m_state;
    // Turns null once the window is deleted, which the closing checks wait for; deleting a null
    // pointer in cleanup does nothing.
    QPointer<HelpWindow> m_window;
};

void TestHelpWindow::initTestCase()
{
    m_fx = std::make_unique<DbFixture>();
    // The Croatian texts go into geom.mdb, while German and English have files named after their
    // language.
    QVERIFY(m_fx->write("geom.mdb", "hrv"));
    QVERIFY(m_fx->write("germ.mdb", "germ"));
    QVERIFY(m_fx->write("engl.mdb", "engl"));
}

void TestHelpWindow::init()
{
    m_state = std::make_unique<ProcessState>(m_fx->folder());
}

void TestHelpWindow::cleanup()
{
    // The window holds a reference to the state, so it is deleted before the state.
    delete m_window;
    m_state.reset();
    // Tests that change the English file leave it as they found it.
    QVERIFY(m_fx->write("engl.mdb", "engl"));
}

HelpWindow *TestHelpWindow::open(const QString &language)
{
    m_state->currentLanguage = language;
    if (!m_state->textDatabase.isOpen())
        m_state->openTextDatabase();
    m_window = new HelpWindow(*m_state);
    m_window->show();
    return m_window;
}

void TestHelpWindow::opensOnTheFirstTopic_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("captions"); // window, then the menu entries in order
    QTest::addColumn<QString>("shown");
    QTest::newRow("hrv") << "hrv" << QStringList{"Potpora",
                                                 "O pjeskariji!",
                                                 "Rad s programom!",
                                                 "Pjeskarija: korak po korak",
                                                 "Afirmacije",
                                                 "Fonts",
                                                 "Kraj"}
                         << "hrv help 1";
    QTest::newRow("germ") << "germ"
                          << QStringList{"Hilfe",
                                         "Über Geomantie!",
                                         "Arbeit mit dem Programm!",
                                         "Geomantie: Erste Schritte",
                                         "Affirmationen",
                                         "Fonts",
                                         "Beenden"}
                          << "germ help 1";
    QTest::newRow("engl") << "engl"
                          << QStringList{"Help",
                                         "What is geomancy?",
                                         "Working with the programme!",
                                         "Geomancy: Step-by-Step",
                                         "Afirmations",
                                         "Fonts",
                                         "Exit"}
                          << "engl help 1";
}

void TestHelpWindow::opensOnTheFirstTopic()
{
    QFETCH(QString, language);
    QFETCH(QStringList, captions);
    QFETCH(QString, shown);
    HelpWindow *w = open(language);
    // takeFirst removes the window title, leaving the six menu captions in order; captions.first()
    // is then the first topic's name.
    QCOMPARE(w->windowTitle(), captions.takeFirst());
    QStringList entries;
    for (QAction *action : w->menuBar()->actions())
        entries << action->text();
    QCOMPARE(entries, captions);
    // The object names in menu order, which choose() and the other tests use to find the entries.
    const QStringList names{"mnuGeom", "mnuRad", "mnuStep", "mnuAfirm", "mnuFont", "mnuExit"};
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(w->menuBar()->actions().at(i)->objectName(), names.at(i));

    QCOMPARE(text(w)->toPlainText(), shown);
    QVERIFY(text(w)->isReadOnly());
    QCOMPARE(text(w)->accessibleName(), captions.first());
    const QFont font = text(w)->font();
    QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(font.pointSizeF(), 8.25);
    QVERIFY(font.bold());
    // Sizable, as designed 8745 by 4785 units, in the middle of the 800 by 600 screen.
    QCOMPARE(w->size(), QSize(583, 319));
    QVERIFY(w->menuBar()->sizeHint().width() <= w->width()); // no entry behind an extension
    // A maximum width above the 800-pixel screen shows the window may be stretched, not fixed at
    // its designed size.
    QVERIFY(w->maximumWidth() > 800);
    // The centre of an 800 by 600 screen is (400, 300); one pixel either way allows for rounding.
    QVERIFY(qAbs(w->frameGeometry().center().x() - 400) <= 1);
    QVERIFY(qAbs(w->frameGeometry().center().y() - 300) <= 1);
}

void TestHelpWindow::topicsShowTheirColumnOfTheLastRow()
{
    HelpWindow *w = open("engl");
    // Chosen out of menu order, so each choice must change the text and the accessible name.
    const struct {
        const char *entry;
        const char *shown;
        const char *name;
    } topics[] = {
        {"mnuStep", "engl help 3", "Geomancy: Step-by-Step"},
        {"mnuAfirm", "engl help 4", "Afirmations"},
        {"mnuRad", "engl help 2", "Working with the programme!"},
        {"mnuGeom", "engl help 1", "What is geomancy?"},
    };
    for (const auto &t : topics) {
        choose(w, t.entry);
        QCOMPARE(text(w)->toPlainText(), QString::fromUtf8(t.shown));
        QCOMPARE(text(w)->accessibleName(), QString::fromUtf8(t.name));
    }
}

// The help row is the table's last row, found by place: a changed row, or a row added after
// it, shows at the next choice of a topic.
void TestHelpWindow::eachTopicReadsTheHelpRowAfresh()
{
    HelpWindow *w = open("engl");
    // The text does not change on its own: the rewritten second column shows only once a topic is
    // chosen again.
    QVERIFY(execute("update posao set kuca2 = 'rewritten' where id = 0"));
    QCOMPARE(text(w)->toPlainText(), QStringLiteral("engl help 1"));
    choose(w, "mnuRad");
    QCOMPARE(text(w)->toPlainText(), QStringLiteral("rewritten"));

    // The added row is now the last, so both topics read it and not the earlier help row.
    QVERIFY(execute("insert into posao (id, kuca1, kuca2) values (9999, 'added 1', 'added 2')"));
    choose(w, "mnuRad");
    QCOMPARE(text(w)->toPlainText(), QStringLiteral("added 2"));
    choose(w, "mnuGeom");
    QCOMPARE(text(w)->toPlainText(), QStringLiteral("added 1"));
}

void TestHelpWindow::fontsGrowTwoPointsUntilTheWindowCloses()
{
    HelpWindow *w = open("engl");
    // Three presses from 8.25 points give 8.25 + 3 * 2 = 14.25, on both the widget and its
    // document.
    for (int i = 0; i < 3; ++i)
        choose(w, "mnuFont");
    QCOMPARE(text(w)->font().pointSizeF(), 14.25);
    QCOMPARE(text(w)->document()->defaultFont().pointSizeF(), 14.25);
    // Choosing a topic keeps the grown size; one more press then gives 16.25, still bold.
    choose(w, "mnuAfirm");
    QCOMPARE(text(w)->font().pointSizeF(), 14.25);
    QCOMPARE(text(w)->toPlainText(), QStringLiteral("engl help 4"));
    choose(w, "mnuFont");
    QCOMPARE(text(w)->font().pointSizeF(), 16.25);
    QVERIFY(text(w)->font().bold());

    w->close();
    // The window deletes itself on closing, possibly later, so the check waits until the pointer
    // is null.
    QTRY_VERIFY(!m_window);
    w = open("engl");
    // The reopened window starts again at 8.25 points: the grown size is not kept past the window.
    QCOMPARE(text(w)->font().pointSizeF(), 8.25);
    QCOMPARE(text(w)->toPlainText(), QStringLiteral("engl help 1"));
}

// The text keeps its place and stays 200 units (13 pixels) short of the room under the menu
// in each direction; a size that would come out zero or below is not applied.
void TestHelpWindow::textFollowsTheWindowSize()
{
    HelpWindow *w = open("engl");
    QWidget *room = w->centralWidget();
    QTextEdit *t = text(w);
    const QPoint place = t->pos();
    QCOMPARE(place, QPoint(0, 8));
    QCOMPARE(t->size(), room->size() - QSize(13, 13));

    w->resize(700, 500);
    QCOMPARE(room->width(), 700);
    QCOMPARE(t->size(), room->size() - QSize(13, 13));
    QCOMPARE(t->pos(), place);

    const QSize before = t->size();
    // The room is now at most 13 pixels high, so a text height of zero or below is not applied and
    // the old height stays, while the width of 250 - 13 = 237 is applied.
    w->resize(250, w->menuBar()->height() + 10);
    QVERIFY(room->height() <= 13);
    QCOMPARE(t->width(), 250 - 13);
    QCOMPARE(t->height(), before.height());

    // Now the width would be zero or below and stays at 237, while the height follows the room;
    // each direction is judged on its own.
    w->resize(10, 400);
    QVERIFY(room->width() <= 13);
    QCOMPARE(t->width(), 250 - 13);
    QCOMPARE(t->height(), room->height() - 13);
}

void TestHelpWindow::withoutHelpRowTheTextIsEmpty_data()
{
    // Each row names the warning expected once when the window starts without a help row.
    QTest::addColumn<bool>("databaseOpen");
    QTest::addColumn<QString>("warning");
    QTest::newRow("no database") << false << "no text database is open";
    QTest::newRow("empty table") << true << "has no rows";
}

void TestHelpWindow::withoutHelpRowTheTextIsEmpty()
{
    QFETCH(bool, databaseOpen);
    QFETCH(QString, warning);
    // The database is opened and its help table emptied before the window is built.
    if (databaseOpen) {
        m_state->currentLanguage = "engl";
        m_state->openTextDatabase();
        QVERIFY(execute("delete from posao"));
    }
    // Made before the window, so the warning given when the window starts falls within it.
    WarningLog log;
    m_state->currentLanguage = "engl";
    // Built directly rather than through open(), which would open the database for the no-database
    // row.
    m_window = new HelpWindow(*m_state);
    m_window->show();
    QVERIFY(text(m_window)->toPlainText().isEmpty());
    QCOMPARE(log.containing(warning).size(), 1);
    for (const char *entry : {"mnuRad", "mnuStep", "mnuAfirm", "mnuFont", "mnuGeom"}) {
        choose(m_window, entry);
        QVERIFY(text(m_window)->toPlainText().isEmpty());
    }
    // The accessible name still follows the last topic chosen, even with no text to show.
    QCOMPARE(text(m_window)->accessibleName(), QStringLiteral("What is geomancy?"));
}

void TestHelpWindow::paragraphsShowAsWritten()
{
    data::LanguageTexts texts = DbFixture::texts("engl");
    // The third help entry is the one shown by mnuStep.
    texts.help[2] = "First paragraph.\n\nSecond paragraph,\nwith a line of its own.\n\n\nLast.";
    QString error;
    // The English file is rewritten before the window opens; cleanup writes the fixture's version
    // back.
    QVERIFY2(data::writeTextDatabase(m_fx->path("engl.mdb"), texts, DbFixture::Password, &error),
             qPrintable(error));
    HelpWindow *w = open("engl");
    choose(w, "mnuStep");
    QCOMPARE(text(w)->toPlainText(), texts.help[2]);
    // Six line breaks give seven blocks: each blank line stays a block of its own and none are
    // merged.
    QCOMPARE(text(w)->document()->blockCount(), 7);
}

void TestHelpWindow::keyboardReachesEveryCommand()
{
    HelpWindow *w = open("engl");
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // The text has the focus on opening, so the shortcuts below work without first clicking
    // anything.
    QVERIFY(text(w)->hasFocus());
    const struct {
        int key;
        const char *shown;
    } topics[] = {{Qt::Key_3, "engl help 3"},
                  {Qt::Key_4, "engl help 4"},
                  {Qt::Key_2, "engl help 2"},
                  {Qt::Key_1, "engl help 1"}};
    for (const auto &t : topics) {
        // Ctrl with a digit chooses the topic of that number, in the same shuffled order as the
        // menu test.
        QTest::keyClick(text(w), Qt::Key(t.key), Qt::ControlModifier);
        QCOMPARE(text(w)->toPlainText(), QString::fromUtf8(t.shown));
    }
    QTest::keyClick(text(w), Qt::Key_Plus, Qt::ControlModifier);
    // Ctrl+Plus grows the font like the Fonts entry: 8.25 + 2 = 10.25.
    QCOMPARE(text(w)->font().pointSizeF(), 10.25);
    // The keys leave the text as it is: it can only be read.
    QTest::keyClicks(text(w), "typed");
    QCOMPARE(text(w)->toPlainText(), QStringLiteral("engl help 1"));
}

void TestHelpWindow::everyWayOutUnloadsTheWindow_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("mnuExit") << "mnuExit";
    QTest::newRow("close box") << "close box";
    QTest::newRow("Escape in the text") << "Escape";
}

// Start-up restores the main window on closed(); each way out must give it once.
void TestHelpWindow::everyWayOutUnloadsTheWindow()
{
    // Three ways out: the Exit entry, the window's close box, and Escape pressed in the text.
    QFETCH(QString, way);
    HelpWindow *w = open("engl");
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QSignalSpy closed(w, &HelpWindow::closed);
    if (way == "mnuExit")
        choose(w, "mnuExit");
    else if (way == "close box")
        w->close();
    else
        QTest::keyClick(text(w), Qt::Key_Escape);
    // Exactly one closed() signal for each way out, not none and not two.
    QCOMPARE(closed.size(), 1);
    QTRY_VERIFY(!m_window);
}

QTEST_MAIN(TestHelpWindow)
#include "test_helpwindow.moc"
