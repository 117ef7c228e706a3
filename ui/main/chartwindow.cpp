// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartwindow.h"

#include "accessibility.h"
#include "chartcaptions.h"
#include "chartlayout.h"
#include "chartpicture.h"
#include "designfont.h"
#include "mainlog.h"
#include "mappedtext.h"
#include "messagebox.h"
#include "pointcell.h"
#include "processstate.h"
#include "revealsequence.h"
#include "screenfit.h"
#include "settingsstore.h"
#include "startupsettings.h"

#include <QAction>
#include <QCloseEvent>
#include <QDataWidgetMapper>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

// Warnings from this file go to this category; loadHouseTexts logs unreadable texts under it.
Q_LOGGING_CATEGORY(lcMainWindow, "pulvaris.mainwindow")

namespace
{

// The pause after the last house is drawn, before endReveal turns every figure into its text.
constexpr int RevealEndMs = 1000;

QString cellsName(int house)
{
    // The design spells the cell arrays of houses 6 to 12 in lower case.
    return (house >= 6 && house <= 12 ? QStringLiteral("shape%1") : QStringLiteral("Shape%1"))
        .arg(house);
}

QFont designFont()
{
    // Every label, text box and button of the window shares this font.
    return DesignFont::sans(8.25);
}

QColor labelColour(ChartLayout::LabelColour colour, const QPalette &palette)
{
    // WindowFrame has no fixed colour and falls through to the palette's WindowText.
    switch (colour) {
    case ChartLayout::LabelColour::Cyan:
        return QColor(0, 255, 255);
    case ChartLayout::LabelColour::Black:
        return Qt::black;
    case ChartLayout::LabelColour::White:
        return Qt::white;
    case ChartLayout::LabelColour::WindowFrame:
        break;
    }
    return palette.color(QPalette::WindowText);
}

QLabel *transparentLabel(QWidget *parent, const QString &name, QRect place)
{
    // A translucent background lets the chart picture show through around the text.
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

// The labels stand on the chart picture, whose background role would otherwise make them
// draw in the palette's Text colour, black, whatever their WindowText says.
void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
    widget->setForegroundRole(QPalette::WindowText);
}

// A caption over a centre house: bold, centred, hidden until its house is revealed.
QLabel *centreCaption(QWidget *parent, const char *name, QRect place)
{
    QLabel *label = transparentLabel(parent, QString::fromLatin1(name), place);
    label->setFont(designFont());
    label->setAlignment(Qt::AlignCenter);
    label->hide();
    return label;
}

bool isActivationKey(const QEvent *event)
{
    // Return, Enter and Space count as a click in eventFilter; every other key passes through.
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

} // namespace

ChartWindow::ChartWindow(ProcessState &state, QWidget *parent)
    : QMainWindow(parent), m_state(state), m_reveal(std::make_unique<RevealSequence>())
{
    // The object names of the window and its children are also the names its captions are applied
    // by.
    setObjectName(QStringLiteral("pjeskarija"));
    setWindowTitle(QStringLiteral("Pulvaris"));
    // A normal window with its taskbar entry, so that it can always be brought back by hand.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint);
    // The default caster draws from the shared random source; startReading calls it whenever no
    // own mothers are waiting.
    m_caster = [this](core::Chart &chart) { chart.cast(m_state.random); };

    // Children are stacked in the order they are created, so the captions and buttons made after
    // the houses lie above the cells and texts. Captions are applied only once every child exists.
    buildMenu();
    m_picture = new ChartPicture(this);
    m_picture->setObjectName(QStringLiteral("chartPicture"));
    setCentralWidget(m_picture);
    for (int h = 1; h <= core::HouseCount; ++h)
        buildHouse(h);
    m_leftWitness = centreCaption(m_picture, "lijeviSvjedok", ChartLayout::LeftWitnessCaption);
    setTextColour(m_leftWitness, Qt::white);
    m_rightWitness = centreCaption(m_picture, "desnisvjedok", ChartLayout::RightWitnessCaption);
    m_judge = centreCaption(m_picture, "lblSudac", ChartLayout::JudgeCaption);
    buildControls();
    // The designed captions are the Croatian ones.
    applyCaptions(this, ChartCaptions::elements(), core::Language::Croatian);

    m_revealEnd = new QTimer(this);
    m_revealEnd->setObjectName(QStringLiteral("Timer16"));
    // The end timer is not single-shot, so endReveal stops it after its first timeout.
    m_revealEnd->setInterval(RevealEndMs);
    m_revealEnd->setTimerType(Qt::PreciseTimer);
    connect(m_revealEnd, &QTimer::timeout, this, &ChartWindow::endReveal);

    // Every house starts hidden and blank, before any reading.
    resetHouses();
    const int menuHeight = menuBar()->sizeHint().height();
    // The window is fixed at the designed client size plus the menu bar; at 15 units to a pixel
    // that is 794 by 533 pixels before the bar.
    setFixedSize(ChartLayout::ClientSize + QSize(0, menuHeight));
}

ChartWindow::~ChartWindow() = default;

void ChartWindow::unload()
{
    // The flag makes close and an explicit call emit unloading only once.
    if (m_unloaded)
        return;
    m_unloaded = true;
    stopReveal();
    emit unloading();
}

bool ChartWindow::revealRunning() const
{
    return m_reveal->running();
}

int ChartWindow::revealStep() const
{
    return m_reveal->step();
}

void ChartWindow::buildMenu()
{
    QMenuBar *bar = menuBar();
    // Actions are created without text and are told apart by their names. Each one is owned by the
    // window and added to the bar or menu it is passed.
    auto add = [this](QWidget *owner, const char *name) {
        auto *action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        owner->addAction(action);
        return action;
    };
    connect(add(bar, "mnGeom"), &QAction::triggered, this, &ChartWindow::newQuestion);
    connect(add(bar, "mnuOwnPoints"), &QAction::triggered, this, &ChartWindow::ownPointsRequested);
    connect(add(bar, "mnuview"), &QAction::triggered, this, &ChartWindow::viewerRequested);
    connect(add(bar, "mnuviewdok"), &QAction::triggered, this,
            &ChartWindow::readingsViewerRequested);
    m_print = add(bar, "mnuTisk");
    connect(m_print, &QAction::triggered, this, &ChartWindow::composeReport);
    m_shield = add(bar, "mnuShield");
    // endReveal enables it, and newQuestion disables it again.
    m_shield->setEnabled(false); // until a reading is shown
    connect(m_shield, &QAction::triggered, this, &ChartWindow::shieldRequested);

    auto *language = new QMenu(this);
    language->setObjectName(QStringLiteral("mnuJezik"));
    bar->addMenu(language);
    connect(add(language, "mnuEngl"), &QAction::triggered, this,
            [this] { chooseLanguage(QStringLiteral("engl")); });
    connect(add(language, "mnuGerm"), &QAction::triggered, this,
            [this] { chooseLanguage(QStringLiteral("germ")); });
    m_croatian = add(language, "mnuHrv");
    // load shows the Croatian entry only when the fallback database exists. The font entry is
    // shown only while the language is Croatian.
    m_croatian->setVisible(false);
    connect(m_croatian, &QAction::triggered, this,
            [this] { chooseLanguage(QStringLiteral("hrv")); });
    m_fontFix = add(language, "mnuFont");
    m_fontFix->setVisible(false);
    connect(m_fontFix, &QAction::triggered, this, &ChartWindow::useSharedFontForNames);

    connect(add(bar, "mnuSett"), &QAction::triggered, this, &ChartWindow::settingsRequested);
    connect(add(bar, "mnuHelp"), &QAction::triggered, this, &ChartWindow::helpRequested);
    connect(add(bar, "mnuINfo"), &QAction::triggered, this, &ChartWindow::infoRequested);
    connect(add(bar, "mnuExit"), &QAction::triggered, this, &ChartWindow::exitRequested);
}

void ChartWindow::buildControls()
{
    struct Button {
        const char *name;
        QRect place;
    };
    const Button buttons[] = {
        {"Command1", ChartLayout::px(3360, 2085, 5295, 350)},
        {"Command3_0", ChartLayout::px(3360, 2565, 5295, 350)},
        {"Command3_1", ChartLayout::px(3360, 3045, 5295, 350)},
        {"Command3_2", ChartLayout::px(3360, 3525, 5295, 350)},
    };
    // The second to fourth buttons start these modes in this order; the first button asks for the
    // cave.
    const std::array<data::ReadingMode, 3> modes{data::ReadingMode::Kaleidoscope,
                                                 data::ReadingMode::Business,
                                                 data::ReadingMode::Affirmations};
    // m_commands holds the four push buttons first and then the four icons. questionHasReading
    // depends on the second entry being the first reading button.
    for (const Button &b : buttons) {
        auto *button = new QPushButton(m_picture);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setGeometry(b.place);
        button->setFont(designFont());
        m_commands << button;
    }
    for (int i = 0; i < 3; ++i) {
        // The index is offset by one because entry 0 is Command1.
        connect(qobject_cast<QPushButton *>(m_commands[i + 1]), &QPushButton::clicked, this,
                [this, mode = modes[i]] { startReading(mode); });
    }
    connect(qobject_cast<QPushButton *>(m_commands[0]), &QPushButton::clicked, this,
            &ChartWindow::caveRequested);

    // The icons are buttons: clicked, or pressed from the keyboard, they open their windows.
    struct Icon {
        const char *name;
        QRect place;
        QStyle::StandardPixmap pixmap;
        void (ChartWindow::*request)();
    };
    const Icon icons[] = {
        {"Image1", ChartLayout::px(4080, 1560, 375, 375), QStyle::SP_FileDialogContentsView,
         &ChartWindow::viewerRequested},
        {"Image3", ChartLayout::px(5160, 1560, 495, 375), QStyle::SP_FileDialogDetailedView,
         &ChartWindow::settingsRequested},
        {"Image4", ChartLayout::px(6360, 1560, 375, 375), QStyle::SP_DialogHelpButton,
         &ChartWindow::helpRequested},
        {"Image2", ChartLayout::px(7560, 1560, 375, 375), QStyle::SP_MessageBoxInformation,
         &ChartWindow::infoRequested},
    };
    for (const Icon &i : icons) {
        auto *icon = new QToolButton(m_picture);
        icon->setObjectName(QString::fromLatin1(i.name));
        icon->setGeometry(i.place);
        icon->setAutoRaise(true);
        icon->setIcon(style()->standardIcon(i.pixmap));
        // The icon is drawn 4 pixels smaller than its button in each direction.
        icon->setIconSize(i.place.size() - QSize(4, 4));
        connect(icon, &QToolButton::clicked, this, i.request);
        m_commands << icon;
    }
}

void ChartWindow::buildHouse(int number)
{
    // Each house gets its cells, its name label, a click area, a tooltip area for houses 1 to 12,
    // a text box, a data mapper and a reveal timer. The "house" property and the event filter let
    // eventFilter find the house.
    House &h = house(number);
    const ChartLayout::House &place = ChartLayout::house(number);
    for (int c = 0; c < core::CellCount; ++c) {
        auto *cell = new PointCell(m_picture);
        cell->setObjectName(QStringLiteral("%1_%2").arg(cellsName(number)).arg(c));
        cell->setGeometry(ChartLayout::cellRect(number, c));
        // Cells are placed but stay hidden; resetHouses colours them and the reveal shows them.
        h.cells[c] = cell;
    }
    h.name = transparentLabel(m_picture, QStringLiteral("Label%1").arg(number), place.name);
    h.name->setFont(designFont());
    h.name->setAlignment(place.nameCentred ? Qt::AlignHCenter | Qt::AlignTop
                                           : Qt::AlignLeft | Qt::AlignTop);
    setTextColour(h.name, labelColour(place.nameColour, palette()));
    h.name->setProperty("house", number);
    h.name->installEventFilter(this);

    // The house's area takes the clicks that bring its text back; the figure's name label
    // does the same from the keyboard.
    h.clickArea =
        transparentLabel(m_picture, QStringLiteral("Label16_%1").arg(number), place.click);
    h.clickArea->setProperty("house", number);
    h.clickArea->installEventFilter(this);
    hideFromAccessibility(h.clickArea);

    if (number <= 12) {
        // Only a tooltip: what the house stands for. The house's text tells it to the keyboard
        // and a screen reader.
        h.meaning = transparentLabel(m_picture, QStringLiteral("infozoD_%1").arg(number),
                                     ChartLayout::meaningArea(number));
        hideFromAccessibility(h.meaning);
    }

    h.text = new QTextEdit(m_picture);
    h.text->setObjectName(QStringLiteral("TekstGeo_%1").arg(number));
    h.text->setGeometry(place.text);
    h.text->setReadOnly(true);
    h.text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    h.text->setTabChangesFocus(true);
    h.text->setFont(designFont());
    h.text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    h.text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    h.text->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    h.text->setProperty("house", number);
    // Mouse presses on a QTextEdit reach its viewport, while key presses reach the edit itself, so
    // both carry the house number and the filter.
    h.text->viewport()->setProperty("house", number);
    h.text->installEventFilter(this);
    h.text->viewport()->installEventFilter(this);
    h.text->hide();

    // Each house's mapper binds its text box to that house's query result in loadHouseTexts.
    h.data = new QDataWidgetMapper(this);
    h.data->setObjectName(QStringLiteral("Data1_%1").arg(number));

    h.timer = new QTimer(this);
    h.timer->setObjectName(QStringLiteral("Timer%1").arg(number));
    h.timer->setTimerType(Qt::PreciseTimer);
    h.timer->setInterval(m_state.revealInterval);
    // Every tick of every house timer goes to revealTick with its own house number.
    connect(h.timer, &QTimer::timeout, this, [this, number] { revealTick(number); });
}

void ChartWindow::load(const SettingsStore &store)
{
    m_state.random.reseed();
    m_language = m_state.language();
    // Captions are applied again, in the chosen language, over the Croatian ones set at
    // construction.
    applyCaptions(this, ChartCaptions::elements(), m_language);
    m_fontFix->setVisible(m_language == core::Language::Croatian);
    fitToScreen(screenSizeOf(this));

    // The interval from the settings replaces the one the timers got at construction.
    m_state.revealInterval = StartupSettings::intervalFromText(store.get(SettingsKey::Interval));
    for (House &h : m_houses)
        h.timer->setInterval(m_state.revealInterval);

    m_croatian->setVisible(
        QFile::exists(QDir(m_state.appFolder()).filePath(data::fallbackDatabaseFileName())));
}

void ChartWindow::fitToScreen(QSize screenSize)
{
    FitFormToScreen(this, 800, 600, screenSize);
    // Each name's fitted geometry becomes the base that fitName grows from, so a name fitted
    // before this starts from the old place.
    for (House &h : m_houses)
        h.nameBase = h.name->geometry();
}

void ChartWindow::setCommandsVisible(bool visible)
{
    for (QWidget *command : std::as_const(m_commands))
        command->setVisible(visible);
}

// The reading buttons go with the first reading of a question and come back with the next
// question; told by their own state, so also while the window is minimised.
bool ChartWindow::questionHasReading() const
{
    // The second entry is the first reading button.
    return m_commands.at(1)->isHidden();
}

void ChartWindow::resetHouses()
{
    for (int number = 1; number <= core::HouseCount; ++number) {
        House &h = house(number);
        h.text->hide();
        h.name->hide();
        h.name->setFocusPolicy(Qt::NoFocus);
        // Cells take their field's colour and lose their border, so unlit cells blend into the
        // picture. Names lose keyboard focus until endReveal.
        for (PointCell *cell : h.cells) {
            cell->hide();
            cell->setBordered(false);
            cell->setFill(ChartLayout::fieldColour(number));
        }
    }
    m_leftWitness->hide();
    m_rightWitness->hide();
    m_judge->hide();
}

void ChartWindow::stopReveal()
{
    for (House &h : m_houses)
        h.timer->stop();
    m_revealEnd->stop();
    m_reveal->stop();
}

void ChartWindow::newQuestion()
{
    // A reveal still running would go on over the cleared chart: stop it.
    stopReveal();
    m_readingShown = false;
    m_textsError.clear();
    // A new question allows one more report and withdraws the shield until the next reading is
    // shown.
    m_print->setEnabled(true);
    m_shield->setEnabled(false);
    setCommandsVisible(true);
    resetHouses();
    emit chartCleared();
}

void ChartWindow::useOwnMothers(const std::array<core::FigureCode, 4> &mothers)
{
    // Showing the commands here means questionHasReading is false when the next reading starts.
    if (questionHasReading()) // a reading stands or is coming up: make way
        newQuestion();
    // The mothers are used by the next startReading only, which resets them.
    m_ownMothers = mothers;
}

void ChartWindow::startReading(data::ReadingMode mode)
{
    // Hiding the commands first marks the question as having its reading.
    setCommandsVisible(false);
    core::Chart &chart = m_state.chart;
    // The flag outlives the reset below, so composeReport can still add the own-mothers note.
    m_ownMothersInUse = m_ownMothers.has_value();
    if (m_ownMothers)
        chart.castFromMothers(*m_ownMothers);
    else
        m_caster(chart);
    m_ownMothers.reset();
    const auto codes = chart.houseCodes();
    std::copy(codes.begin(), codes.end(), m_houseCodes.begin());
    stopReveal();
    // Texts are loaded before the figures are drawn. drawHouse only colours cells that are still
    // hidden; the reveal shows them.
    loadHouseTexts(mode);
    for (int number = 1; number <= core::HouseCount; ++number)
        drawHouse(number);
    // The first house shows its first cell at once, without waiting a tick; the other cells come
    // one per tick.
    const int first = m_reveal->start();
    house(first).cells[0]->show();
    house(first).timer->start();
}

void ChartWindow::loadHouseTexts(data::ReadingMode mode)
{
    data::TextDatabase &db = m_state.textDatabase;
    // All fifteen in one go: a failure is one message, not fifteen empty boxes that say nothing.
    const QString error = db.loadReading(mode, m_houseCodes);
    m_textsError.clear();
    if (!error.isEmpty()) {
        // The error reads as the database's file name, a colon, then the cause; endReveal shows it
        // once the texts appear.
        m_textsError = QStringLiteral("%1: %2").arg(QFileInfo(db.fileName()).fileName(), error);
        qCWarning(lcMainWindow).noquote()
            << "cannot read the texts of the reading from" << db.fileName() << ":" << error;
    }
    for (int number = 1; number <= core::HouseCount; ++number) {
        House &h = house(number);
        // The old text is cleared even when no result follows, so a failed house shows an empty
        // box.
        h.text->clear();
        QSqlQueryModel *result = db.houseResult(number);
        h.data->clearMapping();
        // The previous results are gone, and the mapper with them.
        if (!result)
            continue;
        h.data->setModel(result);
        mapTextBox(h.data, h.text, 0);
        h.data->toFirst();
    }
}

void ChartWindow::drawHouse(int number)
{
    const int code = houseCode(number);
    // Only the eight even figures can stand as Judge.
    if (!core::isValidCode(code) || (number == 15 && !core::canBeJudge(code)))
        return;
    House &h = house(number);
    const QString name = core::displayName(code, m_language);
    h.name->setText(name);
    h.name->setToolTip(core::latinName(code));
    fitName(h);
    h.text->setAccessibleName(houseHeading(number));
    h.text->setAccessibleDescription(textDescription(h));
    const auto lit = core::litCells(code);
    const QColor colour = m_state.figureColour();
    for (int c = 0; c < core::CellCount; ++c) {
        if (!lit[c])
            continue;
        h.cells[c]->setFill(colour);
        // The border marks a lit cell; revealTick shows only bordered cells.
        h.cells[c]->setBordered(true);
    }
}

// The figure's name, then what the house stands for, if it has a meaning area.
QString ChartWindow::textDescription(const House &h)
{
    if (!h.meaning)
        return h.name->text();
    return QStringLiteral("%1. %2").arg(h.name->text(), h.meaning->toolTip());
}

// A name wider or taller than its designed place grows the label around its anchor (the
// centre of a centred label, the left edge of the others), so that no name is ever cut.
void ChartWindow::fitName(House &h)
{
    // The name needs its text width plus 2 pixels. For a centred label 113 pixels wide, a need of
    // 126 gives 13 extra: the left edge moves 6 out and the right edge 7.
    const QFontMetrics metrics(h.name->font());
    const QSize needed(metrics.horizontalAdvance(h.name->text()) + 2, metrics.height());
    QRect place = h.nameBase;
    if (needed.width() > place.width()) {
        const int extra = needed.width() - place.width();
        if (h.name->alignment() & Qt::AlignHCenter)
            place.adjust(-extra / 2, 0, extra - extra / 2, 0);
        else
            place.setWidth(needed.width());
    }
    if (needed.height() > place.height())
        place.setHeight(needed.height());
    h.name->setGeometry(place);
}

QLabel *ChartWindow::captionOfHouse(int number) const
{
    switch (number) {
    case 13:
        return m_leftWitness;
    case 14:
        return m_rightWitness;
    case 15:
        return m_judge;
    default:
        return nullptr;
    }
}

void ChartWindow::revealTick(int number)
{
    // A tick from a timer whose house is not the current one is ignored.
    if (m_reveal->currentHouse() != number)
        return;
    const RevealSequence::Tick tick = m_reveal->tick();
    House &h = house(number);
    if (!tick.houseDone) {
        // Each tick advances one cell, but only lit cells appear, so unlit ones take a tick
        // without showing.
        if (h.cells[tick.cell]->isBordered())
            h.cells[tick.cell]->show();
        return;
    }
    // A finished house shows its name and caption, then starts the next house. A next house of 0
    // means the last one is done, and the end timer starts.
    h.timer->stop();
    h.name->show();
    if (QLabel *caption = captionOfHouse(number))
        caption->show();
    if (tick.nextHouse != 0) {
        house(tick.nextHouse).cells[0]->show();
        house(tick.nextHouse).timer->start();
    } else {
        m_revealEnd->start();
    }
}

void ChartWindow::endReveal()
{
    m_readingShown = true;
    // Every house switches to its text, and its name becomes reachable with Tab. Names that lie
    // under their text boxes are hidden.
    for (int number = 1; number <= core::HouseCount; ++number) {
        House &h = house(number);
        h.text->show();
        h.name->setFocusPolicy(Qt::TabFocus);
        showNameBesideText(h);
    }
    m_revealEnd->stop();
    for (House &h : m_houses) {
        for (PointCell *cell : h.cells)
            cell->hide();
    }
    if (!m_textsError.isEmpty()) {
        const QString message = ChartCaptions::TextsUnreadable.in(m_language).arg(m_textsError);
        // The message is cleared before it is shown, so it appears once per reading.
        m_textsError.clear();
        // A reveal often ends behind a side window: the message comes with its window.
        if (isMinimized())
            showNormal();
        MessageBox::critical(this, message);
    }
    m_shield->setEnabled(true);
    emit readingCompleted();
}

// A name that lies under its own house's text box (the witnesses' tall labels) would show
// only where a long name runs out from under the box: it waits for the figure instead.
void ChartWindow::showNameBesideText(House &h)
{
    // A name is shown only when its label does not overlap its text box.
    h.name->setVisible(!h.text->geometry().intersects(h.name->geometry()));
}

// The text gives way to the figure as the reveal drew it.
void ChartWindow::showFigure(int number)
{
    House &h = house(number);
    // Focus moves from the text to the name, so the keyboard stays on the same house.
    const bool hadFocus = h.text->hasFocus();
    h.text->hide();
    h.name->show();
    // All cells show; unlit ones still carry the field colour without a border.
    for (PointCell *cell : h.cells)
        cell->show();
    if (hadFocus)
        h.name->setFocus();
}

void ChartWindow::showText(int number)
{
    House &h = house(number);
    for (PointCell *cell : h.cells)
        cell->hide();
    h.text->show();
    // Focus on the name passes to the text, the reverse of showFigure.
    const bool nameHadFocus = h.name->hasFocus();
    showNameBesideText(h);
    if (nameHadFocus)
        h.text->setFocus();
}

bool ChartWindow::eventFilter(QObject *watched, QEvent *event)
{
    const bool click = event->type() == QEvent::MouseButtonPress;
    // Only presses and activation keys matter. The "house" property finds the house, and nothing
    // acts before endReveal has shown the reading.
    if (!click && !isActivationKey(event))
        return QMainWindow::eventFilter(watched, event);
    const int number = watched->property("house").toInt();
    if (number < 1 || number > core::HouseCount || !m_readingShown)
        return QMainWindow::eventFilter(watched, event);
    House &h = house(number);
    const bool onText = watched == h.text || watched == h.text->viewport();
    // A click on the name label is no command; only its keys are.
    if (watched == h.name && click)
        return QMainWindow::eventFilter(watched, event);
    // The text box turns to the figure; the click area and the name's keys turn back to the text.
    // Returning true consumes the event, so a press on the text starts no selection.
    if (onText)
        showFigure(number);
    else
        showText(number);
    return true;
}

QString ChartWindow::houseText(int number) const
{
    // at() throws for any number outside 1 to 15.
    return m_houses.at(number - 1).text->toPlainText();
}

void ChartWindow::chooseLanguage(const QString &code)
{
    // Croatian needs no check, since its entry is visible only when load found the fallback
    // database. Any other language needs its database file in the application folder, or the user
    // gets a message and nothing changes.
    if (code != u"hrv") {
        const QString file = QDir(m_state.appFolder()).filePath(data::databaseFileName(code));
        if (!QFile::exists(file)) {
            MessageBox::information(this, missingDatabaseText());
            return;
        }
    }
    emit languageChangeRequested(code);
}

// One report per question, and only once a reading was chosen; before that the entry only
// shows the report viewer. The system clipboard is left alone.
void ChartWindow::composeReport()
{
    if (!questionHasReading()) {
        emit readingsViewerRequested();
        return;
    }
    // Printing stays disabled until newQuestion, so each reading gives at most one report.
    // reportStarting goes out before the question is asked.
    m_print->setEnabled(false);
    emit reportStarting();
    const QString question = MessageBox::askText(this, reportPrompt());
    std::array<core::ReportHouse, core::HouseCount> houses;
    for (int number = 1; number <= core::HouseCount; ++number) {
        const int code = houseCode(number);
        // Each house gives its heading, figure code, figure name in the current language and plain
        // text.
        houses[number - 1] = {houseHeading(number), code, core::displayName(code, m_language),
                              houseText(number)};
    }
    const QString note =
        m_ownMothersInUse ? ChartCaptions::OwnMothersNote.in(m_language) : QString();
    emit readingReportComposed(core::readingReport(question, core::reportDate(), houses, note));
}

void ChartWindow::useSharedFontForNames()
{
    for (House &h : m_houses) {
        // Only the family changes; the size and style stay, and each name is fitted again.
        QFont font = h.name->font();
        font.setFamily(m_state.sharedFont.family());
        h.name->setFont(font);
        fitName(h);
    }
}

void ChartWindow::closeEvent(QCloseEvent *event)
{
    // unload runs before the close goes on, and only once, however often the window is closed.
    unload();
    QMainWindow::closeEvent(event);
}

QString ChartWindow::houseWord() const
{
    return ChartCaptions::HouseWord.in(m_language);
}
QString ChartWindow::reportPrompt() const
{
    return ChartCaptions::ReportPrompt.in(m_language);
}
QString ChartWindow::missingDatabaseText() const
{
    return ChartCaptions::MissingDatabase.in(m_language);
}
QString ChartWindow::houseCaption(int number) const
{
    // Houses 13 to 15 have no caption and get an empty string.
    return number >= 1 && number <= 12 ? ChartCaptions::HouseCaptions[number - 1].in(m_language)
                                       : QString();
}

QString ChartWindow::houseHeading(int number) const
{
    // The centre houses are headed by their caption labels' text. Any other house reads as its
    // number, the house word and its caption, for example "3. " followed by the word, a colon and
    // the caption.
    if (const QLabel *caption = captionOfHouse(number))
        return caption->text();
    return QStringLiteral("%1. %2: %3").arg(number).arg(houseWord(), houseCaption(number));
}
