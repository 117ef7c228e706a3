// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibletree.h"
#include "checks.h"
#include "messagebox.h"
#include "pointcell.h"
#include "processstate.h"
#include "settingsstore.h"
#include "settingswindow.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// Tests the settings window. Its three sliders mix a colour into the text field Text4 and six
// sample cells. The Command1 button writes that colour to the state and the store. Its scroll bar
// stores the reveal interval at each change. Each test runs init, then open, then works the
// widgets and checks them, then cleanup, so no test sees another's store file or state. The three
// constants hold the object names of the red, green and blue sliders; fromUtf8 keeps the non-ASCII
// letter in one of them intact.
const QString Red = QString::fromUtf8("SldRot");
const QString Green = QString::fromUtf8("SldGrün");
const QString Blue = QString::fromUtf8("SldBlau");

// The six sample points all show one colour; the first one that does not is returned.
QColor sampleColour(const QWidget &w)
{
    // Cell 0 is the reference; cells 1 to 5 are compared with it in order.
    const QColor first = element<PointCell>(w, "picture1_0")->fill();
    for (int i = 1; i < 6; ++i) {
        const QColor other = element<PointCell>(w, QStringLiteral("picture1_%1").arg(i))->fill();
        if (other != first)
            return other;
    }
    // Reached only when all six cells agree, so a uniform sample yields its single colour.
    return first;
}

} // namespace

// Each test is data-driven where a _data slot exists, and QTest runs the test once per row added
// there.
class TestSettingsWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void slidersWriteTheColourText_data();
    void slidersWriteTheColourText();
    void slidersFollowTheirArrowKeys();
    void takeOverStoresTheTextUnchanged_data();
    void takeOverStoresTheTextUnchanged();
    void leavingWithoutTakeOverKeepsTheColour_data();
    void leavingWithoutTakeOverKeepsTheColour();
    void intervalAtLoad_data();
    void intervalAtLoad();
    void intervalStoredAtEveryChange();
    void unwritableStoreIsOnlyLogged();
    void captionsInEveryLanguage_data();
    void captionsInEveryLanguage();
    void everyControlNamedAndReachedByTab_data();
    void everyControlNamedAndReachedByTab();

private:
    // Creates and shows a new window over the current m_state and m_store, so tests set the state
    // first and call this once.
    SettingsWindow *open();
    // The store as the next start of the program reads it.
    QString stored(const QString &key) const { return SettingsStore(storeFile()).get(key); }
    QString storeFile() const { return m_dir->filePath("user.ini"); }

    // Recreated in init and deleted last in cleanup, since the store file lives inside it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<ProcessState> m_state;
    // A QPointer so it turns null when the window deletes itself on close, which
    // leavingWithoutTakeOverKeepsTheColour waits for and cleanup relies on.
    QPointer<SettingsWindow> m_window;
};

void TestSettingsWindow::initTestCase()
{
    // Set once for the whole run; unwritableStoreIsOnlyLogged checks MessageBox::shownTexts, which
    // init empties before every test.
    MessageBox::setTestMode(true);
}

void TestSettingsWindow::init()
{
    // A new folder per test, so values stored by one test are never read by the next.
    m_dir = std::make_unique<QTemporaryDir>();
    m_store = std::make_unique<SettingsStore>(storeFile());
    m_state = std::make_unique<ProcessState>(m_dir->path());
    // The default language; the caption and tab-order tests overwrite it before calling open.
    m_state->currentLanguage = "engl";
    // The designed position of the scroll bar, so that opening stores nothing unless a test
    // says otherwise.
    m_state->revealInterval = 300;
    MessageBox::clearShownTexts();
}

void TestSettingsWindow::cleanup()
{
    // Deleting a null QPointer does nothing, so this also covers windows that already closed
    // themselves; it goes before the state and store the window was built with.
    delete m_window;
    m_state.reset();
    m_store.reset();
    m_dir.reset();
}

SettingsWindow *TestSettingsWindow::open()
{
    m_window = new SettingsWindow(*m_state, *m_store);
    m_window->show();
    // Set the variable to a folder to save one picture per language, for example settings-hrv.png
    // when the language is hrv.
    if (const QString shots = qEnvironmentVariable("PULVARIS_SCREENSHOTS"); !shots.isEmpty()) {
        // By hand, under a real display: what the window looks like in its language.
        QTest::qWait(100);
        // The short wait above gives the window time to paint before grab.
        m_window->grab().save(
            QStringLiteral("%1/settings-%2.png").arg(shots, m_state->currentLanguage));
    }
    return m_window;
}

void TestSettingsWindow::slidersWriteTheColourText_data()
{
    // The components the sliders are set to, -1 for a slider left alone.
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    // The text is hexadecimal in blue, green, red order, so red alone at 255 gives &H0000FF.
    QTest::newRow("red to the top") << 255 << -1 << -1 << "&H0000FF" << QColor(255, 0, 0);
    QTest::newRow("green to the top") << -1 << 255 << -1 << "&H00FF00" << QColor(0, 255, 0);
    QTest::newRow("blue to the top") << -1 << -1 << 255 << "&HFF0000" << QColor(0, 0, 255);
    QTest::newRow("yellow") << 255 << 255 << -1 << "&H00FFFF" << QColor(255, 255, 0);
    QTest::newRow("component 10") << 10 << -1 << -1 << "&H00000A" << QColor(10, 0, 0);
    QTest::newRow("component 15") << -1 << 15 << -1 << "&H000F00" << QColor(0, 15, 0);
    QTest::newRow("component 171") << -1 << -1 << 171 << "&HAB0000" << QColor(0, 0, 171);
    // A worked case: blue 55 is 37, green 224 is E0, red 128 is 80, giving &H37E080.
    QTest::newRow("all three") << 128 << 224 << 55 << "&H37E080" << QColor(128, 224, 55);
}

void TestSettingsWindow::slidersWriteTheColourText()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    // The mix starts from nothing, not from the colour the figures have.
    m_state->figureColourText = "&H80C0FF";
    SettingsWindow *w = open();
    // Text4 first shows the figures' colour as start-up read it; in &H80C0FF, blue is 80, green C0
    // and red FF, hence 255, 192, 128.
    QCOMPARE(element<QLineEdit>(*w, "Text4")->text(), QStringLiteral("&H80C0FF"));
    QCOMPARE(sampleColour(*w), QColor(255, 192, 128));

    // The rows expect untouched sliders to count as 0, not as the figure colour's components.
    const QList<std::pair<QString, int>> moves{{Red, red}, {Green, green}, {Blue, blue}};
    for (const auto &[slider, component] : moves) {
        if (component >= 0)
            element<QSlider>(*w, slider)->setValue(component);
    }
    QCOMPARE(element<QLineEdit>(*w, "Text4")->text(), text);
    QCOMPARE(sampleColour(*w), colour);
    // Only the take-over button changes the colour of the figures.
    QCOMPARE(m_state->figureColourText, QStringLiteral("&H80C0FF"));
    // Moving a slider writes nothing to the store file.
    QVERIFY(stored("boja").isEmpty());
}

void TestSettingsWindow::slidersFollowTheirArrowKeys()
{
    SettingsWindow *w = open();
    // The slider is found by its object name, Red.
    auto *red = element<QSlider>(*w, Red);
    // Its handle starts at the bottom: a click above it raises the red.
    QTest::mouseClick(red, Qt::LeftButton, {}, QPoint(red->width() / 2, 4));
    QVERIFY2(sampleColour(*w).red() > 0, qPrintable(element<QLineEdit>(*w, "Text4")->text()));
    // Home puts red back at 0, so the table below starts from a known value.
    QTest::keyClick(red, Qt::Key_Home);

    const struct {
        Qt::Key key;
        const char *text;
    } steps[] = {
        {Qt::Key_Up, "&H000001"},                                // one up: component 1
        {Qt::Key_PageUp, "&H000011"},                            // a page up: 16 more
        {Qt::Key_Down, "&H000010"},   {Qt::Key_End, "&H0000FF"}, // the top
        {Qt::Key_Home, "&H000000"},                              // the bottom
    };
    // Traced: Up gives 1, PageUp adds 16 to give 17, which is 11 hex, Down gives 16, End gives 255
    // and Home gives 0.
    for (const auto &step : steps) {
        QTest::keyClick(red, step.key);
        QCOMPARE(element<QLineEdit>(*w, "Text4")->text(), QString::fromLatin1(step.text));
    }
    // After Home all components are 0 again, since the other sliders were never moved.
    QCOMPARE(sampleColour(*w), QColor(0, 0, 0));
}

void TestSettingsWindow::takeOverStoresTheTextUnchanged_data()
{
    QTest::addColumn<QString>("figureColour"); // as start-up read it
    QTest::addColumn<bool>("greenToTop");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    // 16777088 is FFFF80 in hex; in blue, green, red order that is red 128 and green and blue 255.
    QTest::newRow("fresh installation, at once")
        << "16777088" << false << "16777088" << QColor(128, 255, 255);
    QTest::newRow("stored colour, at once")
        << "&H0000FF" << false << "&H0000FF" << QColor(255, 0, 0);
    QTest::newRow("stored in lower case, at once")
        << "&h00ff00" << false << "&h00ff00" << QColor(0, 255, 0);
    // Green alone at the top replaces the whole start colour, because the mix starts from 0, not
    // from 16777088.
    QTest::newRow("green mixed") << "16777088" << true << "&H00FF00" << QColor(0, 255, 0);
}

void TestSettingsWindow::takeOverStoresTheTextUnchanged()
{
    QFETCH(QString, figureColour);
    QFETCH(bool, greenToTop);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    m_state->figureColourText = figureColour;
    SettingsWindow *w = open();
    if (greenToTop)
        element<QSlider>(*w, Green)->setValue(255);
    QCOMPARE(sampleColour(*w), colour);
    // Command1 is the take-over button; the rows check that it stores decimal and lower-case text
    // as it stands.
    element<QPushButton>(*w, "Command1")->click();
    QCOMPARE(stored("boja"), text);
    // The next cast draws in it.
    QCOMPARE(m_state->figureColourText, text);
    QCOMPARE(m_state->figureColour(), colour);
    // Taking over leaves the window open.
    QVERIFY(w->isVisible());
}

void TestSettingsWindow::leavingWithoutTakeOverKeepsTheColour_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("exit button") << "cmdEnde";
    QTest::newRow("close box") << "close";
    QTest::newRow("Escape") << "Escape";
}

void TestSettingsWindow::leavingWithoutTakeOverKeepsTheColour()
{
    QFETCH(QString, way);
    SettingsWindow *w = open();
    // The spy counts emissions of closed, which must fire once whichever way is used.
    QSignalSpy closed(w, &SideWindow::closed);
    auto *green = element<QSlider>(*w, Green);
    green->setValue(255);
    if (way == "cmdEnde")
        QTest::mouseClick(element<QPushButton>(*w, "cmdEnde"), Qt::LeftButton);
    else if (way == "close")
        w->close();
    else
        QTest::keyClick(green, Qt::Key_Escape);
    // Start-up restores the main window on this signal.
    QCOMPARE(closed.size(), 1);
    // QTRY_VERIFY keeps processing events until the pointer is null, so a deferred deletion still
    // passes.
    QTRY_VERIFY(!m_window);
    // 16777088 is the value ProcessState starts with, which no test row set here, so the green at
    // 255 was dropped.
    QCOMPARE(m_state->figureColourText, QStringLiteral("16777088"));
    QVERIFY(stored("boja").isEmpty());
}

void TestSettingsWindow::intervalAtLoad_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<QString>("stored");
    // Any interval other than 300 is written to the store when the window opens.
    QTest::newRow("the default, nothing stored yet") << 150 << "150";
    // At 300 the store stays empty, as opening writes nothing for the designed position.
    QTest::newRow("the designed value") << 300 << "";
    QTest::newRow("fastest") << 1 << "1";
    QTest::newRow("slowest") << 500 << "500";
}

void TestSettingsWindow::intervalAtLoad()
{
    QFETCH(int, interval);
    QFETCH(QString, stored);
    m_state->revealInterval = interval;
    SettingsWindow *w = open();
    // The bar, the label Label20 and the state all show the same number after opening.
    QCOMPARE(element<QScrollBar>(*w, "VScroll1")->value(), interval);
    QCOMPARE(element<QLabel>(*w, "Label20")->text(), QString::number(interval));
    // this-> picks the member function, since the fetched local variable is also named stored.
    QCOMPARE(this->stored("interval"), stored);
    QCOMPARE(m_state->revealInterval, interval);
}

void TestSettingsWindow::intervalStoredAtEveryChange()
{
    SettingsWindow *w = open();
    auto *bar = element<QScrollBar>(*w, "VScroll1");
    // The top is the fastest.
    const struct {
        Qt::Key key;
        int value;
    } steps[] = {
        {Qt::Key_Down, 301}, {Qt::Key_PageDown, 311}, {Qt::Key_Up, 310},
        {Qt::Key_Home, 1},   {Qt::Key_Up, 1},         {Qt::Key_End, 500},
    };
    // Traced from 300: Down adds 1 to give 301, PageDown adds 10 to give 311, Up gives 310, Home
    // gives 1, Up stays at the minimum 1, End gives 500.
    for (const auto &step : steps) {
        QTest::keyClick(bar, step.key);
        QCOMPARE(bar->value(), step.value);
        // Each step is read back from the file, not from the window, so every change reaches the
        // store at once.
        QCOMPARE(stored("interval"), QString::number(step.value));
        QCOMPARE(element<QLabel>(*w, "Label20")->text(), QString::number(step.value));
        QCOMPARE(m_state->revealInterval, step.value);
    }
}

void TestSettingsWindow::unwritableStoreIsOnlyLogged()
{
    // A store whose folder is a file cannot be written.
    QFile blocker(m_dir->filePath("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The store path runs through a plain file, so writing the store cannot succeed.
    m_store = std::make_unique<SettingsStore>(m_dir->filePath("blocker/user.ini"));
    // Anything other than 300 makes opening write to the store, which gives the first warning.
    m_state->revealInterval = 150;
    WarningLog log;
    SettingsWindow *w = open();
    // WarningLog, created before open, gathers the warnings emitted while it exists.
    QCOMPARE(log.containing("cannot write the settings").size(), 1);
    element<QSlider>(*w, Red)->setValue(255);
    element<QPushButton>(*w, "Command1")->click();
    // The take-over write fails too and logs a second warning.
    QCOMPARE(log.containing("cannot write the settings").size(), 2);
    // Both hold for this run, and nobody is asked to click anything away.
    QCOMPARE(m_state->revealInterval, 150);
    // Red at the top gives &H0000FF, held in the state although the file could not be written.
    QCOMPARE(m_state->figureColourText, QStringLiteral("&H0000FF"));
    QCOMPARE(element<QLabel>(*w, "Label20")->text(), QStringLiteral("150"));
    QVERIFY(MessageBox::shownTexts().isEmpty());
}

void TestSettingsWindow::captionsInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("captions"); // title, Frame1, Command1, Label17, cmdEnde
    QTest::addColumn<QStringList>("sliders");  // red, green, blue
    // The sample's name, and its description at load and after the green slider is moved.
    QTest::addColumn<QStringList>("sample");
    QTest::newRow("hrv") << "hrv"
                         << QStringList{"Postavke", "Boja", "Preuzimam ovu boju!",
                                        "Ovdje možete ubrzati ili usporiti slaganje figura u "
                                        "glavnom programu",
                                        "Izlazim"}
                         << QStringList{"Crvena", "Zelena", "Plava"}
                         << QStringList{"Uzorak boje", "crvena 255, zelena 192, plava 128",
                                        "crvena 0, zelena 224, plava 0"};
    QTest::newRow("germ") << "germ"
                          << QStringList{"Einstellungen", "Farbe", "Farbe übernehmen!",
                                         "Hier können Sie die Geschwindigkeit der "
                                         "Figurenbildung einstellen, so dass dies schneller "
                                         "oder langsamer abläuft.",
                                         "Zurück"}
                          << QStringList{"Rot", "Grün", "Blau"}
                          << QStringList{"Farbmuster", "Rot 255, Grün 192, Blau 128",
                                         "Rot 0, Grün 224, Blau 0"};
    QTest::newRow("engl") << "engl"
                          << QStringList{"Settings", "Color", "Set the color!",
                                         "Velocity of sowing figures: you can here speed up, "
                                         "if the casting of points is too slow!",
                                         "Back"}
                          << QStringList{"Red", "Green", "Blue"}
                          << QStringList{"Color sample", "red 255, green 192, blue 128",
                                         "red 0, green 224, blue 0"};
}

void TestSettingsWindow::captionsInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, sliders);
    QFETCH(QStringList, sample);
    m_state->currentLanguage = language;
    // With this colour, the sample's description at load reads red 255, green 192, blue 128.
    m_state->figureColourText = "&H80C0FF";
    WarningLog log;
    SettingsWindow *w = open();
    // Every element the captions name is there, the green slider's umlaut too.
    QVERIFY2(log.containing("for its caption").isEmpty(),
             qPrintable(log.containing("for its caption").join('\n')));
    // captions holds, in order, the title, Frame1, Command1, Label17 and cmdEnde, as the data
    // column says.
    QCOMPARE(w->windowTitle(), captions[0]);
    QCOMPARE(element<QGroupBox>(*w, "Frame1")->title(), captions[1]);
    QCOMPARE(element<QPushButton>(*w, "Command1")->text(), captions[2]);
    QCOMPARE(element<QLabel>(*w, "Label17")->text(), captions[3]);
    QCOMPARE(element<QPushButton>(*w, "cmdEnde")->text(), captions[4]);
    QCOMPARE(element<QSlider>(*w, Red)->accessibleName(), sliders[0]);
    QCOMPARE(element<QSlider>(*w, Green)->accessibleName(), sliders[1]);
    QCOMPARE(element<QSlider>(*w, Blue)->accessibleName(), sliders[2]);
    // The same in every language.
    QCOMPARE(element<QLabel>(*w, "Label21")->text(), QStringLiteral("Interval"));
    QCOMPARE(element<QScrollBar>(*w, "VScroll1")->accessibleName(), QStringLiteral("Interval"));
    // These tooltips and the Interval texts are expected unchanged in every language row.
    QCOMPARE(element<QPushButton>(*w, "cmdEnde")->toolTip(),
             QStringLiteral("Vratiti se na glavni prozor"));
    QCOMPARE(element<QLabel>(*w, "Picture11")->toolTip(),
             QString::fromUtf8("hier klicken, wenn Kästchen markiert"));
    // The sample tells its colour in the user's language.
    QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(element(*w, "Picture11"));
    // The sample's name and description come from its accessible interface, not from a visible
    // caption.
    QCOMPARE(picture->text(QAccessible::Name), sample[0]);
    QCOMPARE(picture->text(QAccessible::Description), sample[1]);
    // Green 224 on a mix that starts at 0 makes the description read red 0, green 224, blue 0.
    element<QSlider>(*w, Green)->setValue(224);
    QCOMPARE(picture->text(QAccessible::Description), sample[2]);
    // A fixed window without minimise or maximise box.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
}

void TestSettingsWindow::everyControlNamedAndReachedByTab_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("hrv") << "hrv";
    QTest::newRow("germ") << "germ";
    QTest::newRow("engl") << "engl";
}

void TestSettingsWindow::everyControlNamedAndReachedByTab()
{
    QFETCH(QString, language);
    m_state->currentLanguage = language;
    SettingsWindow *w = open();
    // Key clicks move focus only in an active window, so the test waits for activation first.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    element(*w, Red)->setFocus();
    // Red appears again at the end: six Tab presses go round the loop and return to the first
    // slider.
    const QStringList expected{Red, Green, Blue, "Command1", "VScroll1", "cmdEnde", Red};
    // The starting focus is recorded before any Tab, so reached ends with seven names, like
    // expected.
    QStringList reached{QApplication::focusWidget()->objectName()};
    for (int i = 1; i < expected.size(); ++i) {
        QWidget *focused = QApplication::focusWidget();
        QAccessibleInterface *control = QAccessible::queryAccessibleInterface(focused);
        QVERIFY(control);
        QVERIFY2(!control->text(QAccessible::Name).isEmpty(), qPrintable(focused->objectName()));
        // The name is checked before each Tab, so all six controls in the loop need a non-empty
        // accessible name.
        QTest::keyClick(focused, Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(reached, expected);

    // The decoration and the hidden fields are no part of the tree.
    const QStringList listed = accessibleTreeNames(w);
    // Sample cells, Shape and Text elements, and Label4 to Label6 must not be listed in the
    // accessibility tree.
    for (const QString &name : std::as_const(listed)) {
        QVERIFY2(!name.startsWith("picture1_") && !name.startsWith("Shape") &&
                     !name.startsWith("Text") && name != "Label4" && name != "Label5" &&
                     name != "Label6",
                 qPrintable(name));
    }
    // These visible parts must be listed, so the tree is not simply empty.
    for (const QString &name : {QStringLiteral("Label17"), QStringLiteral("Label20"),
                                QStringLiteral("Picture11"), Red, QStringLiteral("cmdEnde")})
        QVERIFY2(listed.contains(name), qPrintable(name));
}

// Creates the application object, runs every private slot in declaration order and returns the
// failure count.
QTEST_MAIN(TestSettingsWindow)
#include "test_settingswindow.moc"
