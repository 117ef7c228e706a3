// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibletree.h"
#include "checks.h"
#include "ownpointsdialog.h"
#include "processstate.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Mothers = std::array<core::FigureCode, 4>;
// Declaring Mothers as a metatype lets it serve as a QFETCH column and be read back from
// QSignalSpy arguments with value<Mothers>().
Q_DECLARE_METATYPE(Mothers)

namespace
{

// Row n belongs to Mother (n - 1) / 4 + 1 as row (n - 1) % 4 + 1, as the accessible names show:
// Row_7 is "Mother 2, row 3" and Row_9 is "Mother 3, row 1".
QString lineName(int line)
{
    return QStringLiteral("Row_%1").arg(line);
}

} // namespace

class TestOwnPointsDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void entriesGiveTheMothers_data();
    void entriesGiveTheMothers();
    void countsThatMakeNoLineAreRefused_data();
    void countsThatMakeNoLineAreRefused();
    void pointsDrawnInTheFigureColour();
    void namesAppearWhenAMotherIsComplete_data();
    void namesAppearWhenAMotherIsComplete();
    void takeOverOnlyWhenComplete();
    void backspaceStepsBack();
    void clearStartsAgain();
    void captionsInEveryLanguage_data();
    void captionsInEveryLanguage();
    void keyboardAndScreenReader();

private:
    OwnPointsDialog *open();
    void screenshot(const QString &stage);
    // One entry into the line that has the focus (or, for a click, into the given line):
    // "(1)" clicks the middle, "(2)" a side; anything else is typed, "\n" being Enter.
    void enter(OwnPointsDialog *w, int line, const QString &entry);
    void enterAll(OwnPointsDialog *w, const QStringList &entries);
    QWidget *focused() const { return QApplication::focusWidget(); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ProcessState> m_state;
    QPointer<OwnPointsDialog> m_window;
};

void TestOwnPointsDialog::init()
{
    // Registering at run time lets QSignalSpy record the Mothers argument of mothersChosen;
    // repeating it in each init does no harm.
    qRegisterMetaType<Mothers>();
    m_dir = std::make_unique<QTemporaryDir>();
    // Each test gets its own temporary folder and state, in English unless the test sets another
    // language before open().
    m_state = std::make_unique<ProcessState>(m_dir->path());
    m_state->currentLanguage = "engl";
}

void TestOwnPointsDialog::cleanup()
{
    // m_window is a QPointer, so a dialog that has already deleted itself, as after Escape in
    // keyboardAndScreenReader, leaves null here and the delete does nothing.
    delete m_window;
    m_state.reset();
    m_dir.reset();
}

OwnPointsDialog *TestOwnPointsDialog::open()
{
    m_window = new OwnPointsDialog(*m_state);
    m_window->show();
    m_window->activateWindow();
    // This is only a warning; without an active window, the focus checks that follow fail on their
    // own.
    if (!QTest::qWaitForWindowActive(m_window))
        qWarning("the window did not become active");
    screenshot(QString());
    return m_window;
}

// By hand, under a real display: what the window looks like in its language.
void TestOwnPointsDialog::screenshot(const QString &stage)
{
    // Pictures are taken only when PULVARIS_SCREENSHOTS names a folder. The file is named
    // ownpoints-<language><stage>.png, and the short wait gives the window time to paint.
    const QString shots = qEnvironmentVariable("PULVARIS_SCREENSHOTS");
    if (shots.isEmpty() || !m_window)
        return;
    QTest::qWait(100);
    m_window->grab().save(
        QStringLiteral("%1/ownpoints-%2%3.png").arg(shots, m_state->currentLanguage, stage));
}

void TestOwnPointsDialog::enter(OwnPointsDialog *w, int line, const QString &entry)
{
    // A click at the middle enters one point and a click at a sixth of the width enters two; the
    // row's height is halved for the y position.
    if (entry == u"(1)" || entry == u"(2)") {
        QWidget *row = element(*w, lineName(line));
        const int x = entry == u"(1)" ? row->width() / 2 : row->width() / 6;
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(x, row->height() / 2));
        return;
    }
    // Typed entries go to whatever has the focus, so this first checks that the focus is on the
    // expected line, which also tests where the previous Enter moved it.
    QCOMPARE(focused()->objectName(), lineName(line));
    for (QChar c : entry) {
        // Keys go to the focused widget one at a time because the focus may move in the middle of
        // an entry, for example after the second digit of "12".
        if (c == u'\n')
            QTest::keyClick(focused(), Qt::Key_Return);
        else
            QTest::keyClicks(focused(), QString(c));
    }
}

void TestOwnPointsDialog::enterAll(OwnPointsDialog *w, const QStringList &entries)
{
    // entries[i] goes to line i + 1, so a list of 16 fills all four Mothers in order.
    for (int i = 0; i < entries.size(); ++i)
        enter(w, i + 1, entries.at(i));
}

void TestOwnPointsDialog::entriesGiveTheMothers_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<Mothers>("mothers");
    // Worked by hand: an odd count leaves one point, an even count two.
    QTest::newRow("counts") << QStringList{"7\n", "4\n", "4\n", "9\n", //
                                           "12",  "3\n", "8\n", "15",  //
                                           "1\n", "1\n", "5\n", "33",  //
                                           "22",  "10",  "5\n", "40"}
                            << Mothers{1221, 2121, 1111, 2212};
    QTest::newRow("ones and twos") << QStringList{"1\n", "2\n", "1\n", "2\n", //
                                                  "2\n", "2\n", "1\n", "1\n", //
                                                  "1\n", "1\n", "1\n", "1\n", //
                                                  "2\n", "1\n", "2\n", "2\n"}
                                   << Mothers{1212, 2211, 1111, 2122};
    // A middle click, "(1)", is one point and a side click, "(2)", two, so the first four clicks
    // make 2111.
    QTest::newRow("clicks") << QStringList{"(2)", "(1)", "(1)", "(1)", //
                                           "(1)", "(1)", "(1)", "(2)", //
                                           "(2)", "(2)", "(2)", "(2)", //
                                           "(1)", "(2)", "(1)", "(2)"}
                            << Mothers{2111, 1112, 2222, 1212};
    // Space takes a count as Enter does, so "3 " and "9 " each give 1. With clicks between them,
    // the second Mother from 16, (2), 9 and (1) is 2211.
    QTest::newRow("mixed, Space takes a count") << QStringList{"(2)", "3 ",  "2\n", "(1)", //
                                                               "16",  "(2)", "9 ",  "(1)", //
                                                               "11",  "(1)", "6\n", "(2)", //
                                                               "(1)", "(1)", "70",  "1\n"}
                                                << Mothers{2121, 2211, 1122, 1121};
    // No count is negative: a minus sign, like any key but a digit, is passed over.
    QTest::newRow("a minus sign") << QStringList{"-7\n", "4-\n", "-4\n", "9\n", //
                                                 "-12",  "3\n",  "8\n",  "1-5", //
                                                 "1\n",  "1\n",  "5\n",  "33",  //
                                                 "22",   "10",   "5\n",  "40"}
                                  << Mothers{1221, 2121, 1111, 2212};
}

void TestOwnPointsDialog::entriesGiveTheMothers()
{
    QFETCH(QStringList, entries);
    QFETCH(Mothers, mothers);
    OwnPointsDialog *w = open();
    QSignalSpy chosen(w, &OwnPointsDialog::mothersChosen);
    enterAll(w, entries);
    // After sixteen entries all four Mothers are set, and mothers() must already return them
    // before any take-over.
    QCOMPARE(w->mothers(), mothers);
    // After the last line the take-over has the focus: Enter takes the Mothers.
    QCOMPARE(focused()->objectName(), QStringLiteral("Command1"));
    QTest::keyClick(focused(), Qt::Key_Return);
    QCOMPARE(chosen.size(), 1);
    // The signal carries the same four codes that mothers() returns.
    QCOMPARE(chosen.first().first().value<Mothers>(), mothers);
}

void TestOwnPointsDialog::countsThatMakeNoLineAreRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("onASetLine"); // refused there too; otherwise Enter moves on
    QTest::newRow("none") << "0\n" << true;
    QTest::newRow("none, twice") << "00" << true;
    // On a line that is already set, Enter with nothing typed or with only a minus keeps the line
    // and moves on. A zero is refused there just as on an empty line, and "00" is refused as soon
    // as the second digit is typed.
    QTest::newRow("Enter with nothing typed") << "\n" << false;
    QTest::newRow("a lone minus") << "-\n" << false;
}

void TestOwnPointsDialog::countsThatMakeNoLineAreRefused()
{
    QFETCH(QString, typed);
    QFETCH(bool, onASetLine);
    const QString refusal =
        QStringLiteral("A line has at least one dot: type a number from 1 to 99.");
    OwnPointsDialog *w = open();
    auto *note = element<QLabel>(*w, "Label3");
    QVERIFY(note->text().isEmpty());
    enter(w, 1, "2\n");
    enter(w, 2, typed);
    QCOMPARE(focused()->objectName(), lineName(2));
    QCOMPARE(note->text(), refusal);
    QCOMPARE(element(*w, lineName(2))->accessibleName(), QStringLiteral("Mother 1, row 2: empty"));
    QCOMPARE(element(*w, lineName(2))->accessibleDescription(), refusal);
    // A line already set keeps its points.
    QTest::keyClick(focused(), Qt::Key_Up);
    enter(w, 1, typed);
    QCOMPARE(focused()->objectName(), lineName(onASetLine ? 1 : 2));
    QCOMPARE(element(*w, lineName(1))->accessibleName(),
             QStringLiteral("Mother 1, row 1: two points"));
    QCOMPARE(w->mothers(), (Mothers{0, 0, 0, 0}));
    // The next good count is taken and the note goes.
    if (onASetLine)
        QTest::keyClick(focused(), Qt::Key_Down);
    enter(w, 2, "8\n");
    QVERIFY(note->text().isEmpty());
    QCOMPARE(focused()->objectName(), lineName(3));
}

void TestOwnPointsDialog::pointsDrawnInTheFigureColour()
{
    m_state->figureColourText = "&H0000FF"; // BBGGRR: red
    OwnPointsDialog *w = open();
    QWidget *one = element(*w, lineName(1));
    QWidget *two = element(*w, lineName(2));
    auto colourAt = [](QWidget *row, int x) {
        // grab() returns a picture in device pixels, so the logical x and the middle height are
        // scaled by the device pixel ratio.
        return row->grab().toImage().pixelColor(x * row->devicePixelRatio(),
                                                row->height() / 2 * row->devicePixelRatio());
    };
    const QColor empty = colourAt(one, one->width() / 2);
    QVERIFY(empty != Qt::red);
    enter(w, 1, "7\n");
    enter(w, 2, "4\n");
    QCOMPARE(colourAt(one, one->width() / 2), QColor(Qt::red));
    QVERIFY(colourAt(one, one->width() / 4) != Qt::red);
    QVERIFY(colourAt(two, two->width() / 2) != Qt::red);
    QCOMPARE(colourAt(two, two->width() / 4), QColor(Qt::red));
    QCOMPARE(colourAt(two, two->width() * 3 / 4), QColor(Qt::red));
}

void TestOwnPointsDialog::namesAppearWhenAMotherIsComplete_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::newRow("hrv") << "hrv" << QString::fromUtf8("Zatvor");
    QTest::newRow("germ") << "germ" << QString::fromUtf8("Gefängnis");
    QTest::newRow("engl") << "engl"
                          << "Prison";
}

void TestOwnPointsDialog::namesAppearWhenAMotherIsComplete()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    m_state->currentLanguage = language;
    OwnPointsDialog *w = open();
    auto *first = element<QLabel>(*w, "Label1_1");
    auto *second = element<QLabel>(*w, "Label1_2");
    // The first three lines of Mother 1 show no name. The fourth, 9, completes it as 1221, and its
    // name then shows in the current language, with the same tooltip in every row.
    enterAll(w, {"7\n", "4\n", "4\n"});
    QVERIFY(!first->isVisible());
    QVERIFY(first->text().isEmpty());
    enter(w, 4, "9\n");
    QVERIFY(first->isVisible());
    QCOMPARE(first->text(), name);
    QCOMPARE(first->toolTip(), QStringLiteral("Carcer"));
    QVERIFY(!second->isVisible());
    QTest::keyClicks(focused(), "1");
    screenshot("-entered");
    QTest::keyClick(focused(), Qt::Key_Backspace);
    // A line taken back takes the name with it.
    QTest::keyClick(focused(), Qt::Key_Backspace);
    QVERIFY(!first->isVisible());
    QVERIFY(first->text().isEmpty());
}

void TestOwnPointsDialog::takeOverOnlyWhenComplete()
{
    OwnPointsDialog *w = open();
    QSignalSpy chosen(w, &OwnPointsDialog::mothersChosen);
    auto *takeOver = element<QPushButton>(*w, "Command1");
    auto *note = element<QLabel>(*w, "Label3");
    // The take-over button stays disabled until all sixteen lines are set.
    QVERIFY(!takeOver->isEnabled());
    QStringList lines;
    for (int i = 0; i < 15; ++i)
        lines << "2\n";
    enterAll(w, lines);
    QVERIFY(!takeOver->isEnabled());
    // With 15 lines of "2", three Mothers are 2222 and the fourth is 0, and a click on the
    // disabled button sends nothing.
    takeOver->click();
    QVERIFY(chosen.isEmpty());
    QCOMPARE(w->mothers(), (Mothers{2222, 2222, 2222, 0}));
    enter(w, 16, "(1)");
    QVERIFY(takeOver->isEnabled());
    QCOMPARE(focused(), takeOver);
    screenshot("-complete");
    QCOMPARE(note->text(), QStringLiteral("All four Mothers are set. Take them over, then choose a "
                                          "reading in the main window."));
    // Backspace from the button takes the last line back.
    QTest::keyClick(takeOver, Qt::Key_Backspace);
    QVERIFY(!takeOver->isEnabled());
    QVERIFY(note->text().isEmpty());
    QCOMPARE(focused()->objectName(), lineName(16));
    QVERIFY(!element(*w, "Label1_4")->isVisible());
    enter(w, 16, "2\n");
    takeOver->click();
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first().first().value<Mothers>(), (Mothers{2222, 2222, 2222, 2222}));
    // Taking them closes nothing by itself: start-up decides that.
    QVERIFY(w->isVisible());
}

void TestOwnPointsDialog::backspaceStepsBack()
{
    OwnPointsDialog *w = open();
    enterAll(w, {"1\n", "2\n", "1\n"});
    QCOMPARE(focused()->objectName(), lineName(4));
    // Digits not yet taken go one by one; the lines stay as they are.
    QTest::keyClicks(focused(), "3");
    QCOMPARE(focused()->accessibleName(), QStringLiteral("Mother 1, row 4: 3 typed"));
    QTest::keyClick(focused(), Qt::Key_Backspace);
    QCOMPARE(focused()->accessibleName(), QStringLiteral("Mother 1, row 4: empty"));
    QCOMPARE(focused()->objectName(), lineName(4));
    // On an empty line: back to the line before, which is cleared.
    QTest::keyClick(focused(), Qt::Key_Backspace);
    QCOMPARE(focused()->objectName(), lineName(3));
    QCOMPARE(focused()->accessibleName(), QStringLiteral("Mother 1, row 3: empty"));
    QTest::keyClick(focused(), Qt::Key_Backspace);
    QCOMPARE(focused()->objectName(), lineName(2));
    QCOMPARE(element(*w, lineName(1))->accessibleName(),
             QStringLiteral("Mother 1, row 1: one point"));
    // On a line that is set: that line is cleared, and the focus stays.
    QTest::keyClick(focused(), Qt::Key_Up);
    QTest::keyClick(focused(), Qt::Key_Backspace);
    QCOMPARE(focused()->objectName(), lineName(1));
    QCOMPARE(focused()->accessibleName(), QStringLiteral("Mother 1, row 1: empty"));
    // Nothing before the first line.
    QTest::keyClick(focused(), Qt::Key_Backspace);
    QCOMPARE(focused()->objectName(), lineName(1));
    enterAll(w, {"5\n", "6\n", "7\n", "8\n"});
    QCOMPARE(w->mothers(), (Mothers{1212, 0, 0, 0}));
}

void TestOwnPointsDialog::clearStartsAgain()
{
    OwnPointsDialog *w = open();
    QStringList lines;
    for (int i = 0; i < 16; ++i)
        lines << "(1)";
    enterAll(w, lines);
    QCOMPARE(w->mothers(), (Mothers{1111, 1111, 1111, 1111}));
    QTest::keyClick(focused(), Qt::Key_Tab); // from the take-over to the clear button
    QCOMPARE(focused()->objectName(), QStringLiteral("Command2"));
    QTest::keyClick(focused(), Qt::Key_Space);
    QCOMPARE(w->mothers(), (Mothers{0, 0, 0, 0}));
    QVERIFY(!element(*w, "Command1")->isEnabled());
    QVERIFY(element<QLabel>(*w, "Label3")->text().isEmpty());
    for (int m = 1; m <= 4; ++m)
        QVERIFY(!element(*w, QStringLiteral("Label1_%1").arg(m))->isVisible());
    for (int line = 1; line <= 16; ++line)
        QVERIFY(element(*w, lineName(line))->accessibleName().endsWith(": empty"));
    QCOMPARE(focused()->objectName(), lineName(1));
    enter(w, 1, "2\n");
    QCOMPARE(focused()->objectName(), lineName(2));
}

void TestOwnPointsDialog::captionsInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("captions"); // title, take-over, clear, Mother 2
    QTest::addColumn<QString>("line7");        // Mother 2, row 3, two points
    QTest::addColumn<QString>("enterKey");     // how the explanation names it
    QTest::newRow("hrv") << "hrv"
                         << QStringList{QString::fromUtf8("Majke iz vlastitih točaka"),
                                        "Preuzimam ove majke!",
                                        QString::fromUtf8("Počinjem ispočetka"), "Majka 2"}
                         << QString::fromUtf8("Majka 2, red 3: dvije točke") << "Enter";
    QTest::newRow("germ") << "germ"
                          << QStringList{QString::fromUtf8("Mütter aus eigenen Punkten"),
                                         QString::fromUtf8("Mütter übernehmen!"), "Neu anfangen",
                                         "Mutter 2"}
                          << "Mutter 2, Reihe 3: zwei Punkte"
                          << "Eingabetaste";
    QTest::newRow("engl") << "engl"
                          << QStringList{"Mothers from my own points", "Take these Mothers!",
                                         "Start again", "Mother 2"}
                          << "Mother 2, row 3: two points"
                          << "Enter";
}

void TestOwnPointsDialog::captionsInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, captions);
    QFETCH(QString, line7);
    QFETCH(QString, enterKey);
    m_state->currentLanguage = language;
    OwnPointsDialog *w = open();
    QCOMPARE(w->windowTitle(), captions.at(0));
    QCOMPARE(element<QPushButton>(*w, "Command1")->text(), captions.at(1));
    QCOMPARE(element<QPushButton>(*w, "Command2")->text(), captions.at(2));
    QCOMPARE(element<QGroupBox>(*w, "Frame1_2")->title(), captions.at(3));
    const QString explanation = element<QLabel>(*w, "Label2")->text();
    QVERIFY2(explanation.contains(enterKey), qPrintable(explanation));
    element(*w, lineName(7))->setFocus();
    enter(w, 7, "2\n");
    QCOMPARE(element(*w, lineName(7))->accessibleName(), line7);

    // Every text fits: the window is as large as its contents need.
    for (QWidget *child : w->findChildren<QWidget *>()) {
        // Each visible widget must lie inside its parent's rectangle, so no caption in any
        // language is cut off.
        if (child->isVisible() && child->parentWidget())
            QVERIFY2(child->parentWidget()->rect().contains(child->geometry()),
                     qPrintable(child->objectName()));
    }
    auto *label = element<QLabel>(*w, "Label2");
    // The explanation label must be at least as tall as its wrapped text needs at its width, and
    // equal minimum and maximum sizes mean the window has a fixed size.
    QVERIFY(label->height() >= label->heightForWidth(label->width()));
    QCOMPARE(w->minimumSize(), w->maximumSize());
}

void TestOwnPointsDialog::keyboardAndScreenReader()
{
    OwnPointsDialog *w = open();
    QPointer<OwnPointsDialog> alive = w;
    QCOMPARE(focused()->objectName(), lineName(1));
    // Tab reaches every line in the order they are made, then the buttons (the take-over
    // only once it can be used).
    QStringList expected;
    for (int line = 1; line <= 16; ++line)
        expected << lineName(line);
    expected << "Command2" << lineName(1);
    QStringList reached{focused()->objectName()};
    for (int i = 1; i < expected.size(); ++i) {
        QAccessibleInterface *control = QAccessible::queryAccessibleInterface(focused());
        QVERIFY(control);
        // Every control the focus reaches must have a non-empty accessible name.
        QVERIFY2(!control->text(QAccessible::Name).isEmpty(), qPrintable(focused()->objectName()));
        QTest::keyClick(focused(), Qt::Key_Tab);
        reached << focused()->objectName();
    }
    QCOMPARE(reached, expected);

    // Arrows: Down and Up by a line, Right and Left by a Mother; nothing beyond the ends.
    const std::pair<Qt::Key, int> moves[] = {
        {Qt::Key_Up, 1},     {Qt::Key_Left, 1},   {Qt::Key_Down, 2},
        {Qt::Key_Right, 6},  {Qt::Key_Right, 10}, {Qt::Key_Right, 14},
        {Qt::Key_Right, 14}, {Qt::Key_Left, 10},  {Qt::Key_Up, 9}};
    for (auto [key, line] : moves) {
        QTest::keyClick(focused(), key);
        QCOMPARE(focused()->objectName(), lineName(line));
    }

    // A line is a spin box of one or two points that tells its state, and a screen reader
    // can set it.
    QAccessibleInterface *line = QAccessible::queryAccessibleInterface(element(*w, lineName(9)));
    QCOMPARE(line->role(), QAccessible::SpinBox);
    QCOMPARE(line->text(QAccessible::Name), QStringLiteral("Mother 3, row 1: empty"));
    QVERIFY(!line->text(QAccessible::Description).isEmpty());
    QAccessibleValueInterface *value = line->valueInterface();
    QVERIFY(value);
    value->setCurrentValue(2);
    QCOMPARE(line->text(QAccessible::Name), QStringLiteral("Mother 3, row 1: two points"));
    QCOMPARE(value->currentValue().toInt(), 2);
    QCOMPARE(focused()->objectName(), lineName(9));

    // The tree holds the lines, the texts and the buttons, the Mothers as groups.
    const QStringList listed = accessibleTreeNames(w);
    // The first and last lines, the last Mother's group, the explanation and both buttons must all
    // appear in the tree.
    for (const QString &name :
         {lineName(1), lineName(16), QStringLiteral("Frame1_4"), QStringLiteral("Label2"),
          QStringLiteral("Command1"), QStringLiteral("Command2")})
        QVERIFY2(listed.contains(name), qPrintable(name));

    // A stray Escape drops no entered point; with none entered it closes, from a line too.
    QSignalSpy closed(w, &SideWindow::closed);
    QTest::keyClick(focused(), Qt::Key_Escape);
    QCOMPARE(closed.size(), 0);
    QCOMPARE(line->text(QAccessible::Name), QStringLiteral("Mother 3, row 1: two points"));
    // Once the clear button has emptied every line, Escape closes the dialog exactly once and the
    // dialog is deleted.
    element<QPushButton>(*w, "Command2")->click();
    QTest::keyClick(focused(), Qt::Key_Escape);
    QCOMPARE(closed.size(), 1);
    QTRY_VERIFY(!alive);
}

QTEST_MAIN(TestOwnPointsDialog)
#include "test_ownpointsdialog.moc"
