#include "chartwindow.h"

#include "chartcaptions.h"
#include "chartlayout.h"
#include "chartpicture.h"
#include "pointcell.h"
#include "processstate.h"
#include "screenfit.h"
#include "settingsstore.h"
#include "startupsettings.h"

#include "messagebox.h"

#include <QAction>
#include <QCloseEvent>
#include <QDataWidgetMapper>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>

namespace
{

constexpr int RevealEndMs = 1000;
constexpr std::array<int, 8> JudgeFigures{1111, 1122, 1212, 1221, 2112, 2121, 2211, 2222};

QString cellsName(int house)
{
    // The design spells the cell arrays of houses 6 to 12 in lower case.
    return (house >= 6 && house <= 12 ? QStringLiteral("shape%1") : QStringLiteral("Shape%1"))
        .arg(house);
}

QFont designFont(bool bold = true)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

QColor labelColour(ChartLayout::LabelColour colour, const QPalette &palette)
{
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
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

// A caption over a centre house: bold, centred, hidden until its house is revealed.
QLabel *centreCaption(QWidget *parent, const char *name, QRect place, const QString &designed)
{
    QLabel *label = transparentLabel(parent, QString::fromLatin1(name), place);
    label->setFont(designFont());
    label->setAlignment(Qt::AlignCenter);
    label->setText(designed);
    label->hide();
    return label;
}

// Whether a language's database file stands in the application folder; it is not opened.
bool databaseExists(const QString &fileName)
{
    return QFile::exists(QDir(process().appFolder).filePath(fileName));
}

} // namespace

ChartWindow::ChartWindow(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("pjeskarija"));
    setWindowTitle(QStringLiteral("Pulvaris"));
    // A normal window with its taskbar entry, so that it can always be brought back by hand.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint);
    m_caster = [](core::Chart &chart) { chart.cast(process().random); };

    buildMenu();
    m_picture = new ChartPicture(this);
    m_picture->setObjectName(QStringLiteral("chartPicture"));
    setCentralWidget(m_picture);
    for (int h = 1; h <= HouseCount; ++h)
        buildHouse(h);
    m_leftWitness = centreCaption(m_picture, "lijeviSvjedok", ChartLayout::LeftWitnessCaption,
                                  QStringLiteral("Svjedok prošlosti"));
    m_leftWitness->setStyleSheet(QStringLiteral("color: white"));
    m_rightWitness = centreCaption(m_picture, "desnisvjedok", ChartLayout::RightWitnessCaption,
                                   QStringLiteral("Svjedok budućnosti"));
    m_judge =
        centreCaption(m_picture, "lblSudac", ChartLayout::JudgeCaption, QStringLiteral("Sudac"));
    buildControls();

    m_revealEnd = new QTimer(this);
    m_revealEnd->setObjectName(QStringLiteral("Timer16"));
    m_revealEnd->setInterval(RevealEndMs);
    m_revealEnd->setTimerType(Qt::PreciseTimer);
    connect(m_revealEnd, &QTimer::timeout, this, &ChartWindow::endReveal);

    resetHouses();
    const int menuHeight = menuBar()->sizeHint().height();
    setFixedSize(ChartLayout::ClientSize + QSize(0, menuHeight));
}

ChartWindow::~ChartWindow()
{
    if (!m_unloaded)
        emit unloading();
}

void ChartWindow::buildMenu()
{
    QMenuBar *bar = menuBar();
    auto add = [this](QWidget *owner, const char *name, const QString &designed) {
        auto *action = new QAction(designed, this);
        action->setObjectName(QString::fromLatin1(name));
        owner->addAction(action);
        return action;
    };
    connect(add(bar, "mnGeom", QStringLiteral("Novo pitanje")), &QAction::triggered, this,
            &ChartWindow::newQuestion);
    // Side windows come with their own windows; until then their entries stay disabled.
    add(bar, "mnuview", QStringLiteral("Preglednik figura"))->setEnabled(false);
    add(bar, "mnuviewdok", QStringLiteral("Preglednik tumacenja"))->setEnabled(false);
    m_print = add(bar, "mnuTisk", QStringLiteral("Pohraniti / Tiskati"));
    m_print->setEnabled(false);

    auto *language = new QMenu(QStringLiteral("Promijeni jezik"), this);
    language->setObjectName(QStringLiteral("mnuJezik"));
    bar->addMenu(language);
    connect(add(language, "mnuEngl", QStringLiteral("English")), &QAction::triggered, this,
            [this] { chooseLanguage(QStringLiteral("engl")); });
    connect(add(language, "mnuGerm", QStringLiteral("Deutsch")), &QAction::triggered, this,
            [this] { chooseLanguage(QStringLiteral("germ")); });
    m_croatian = add(language, "mnuHrv", QStringLiteral("Hrvatski"));
    m_croatian->setVisible(false);
    connect(m_croatian, &QAction::triggered, this,
            [this] { chooseLanguage(QStringLiteral("hrv")); });
    m_fontFix = add(language, "mnuFont", QStringLiteral("Problemi sa hrvatskimi fontovima"));
    m_fontFix->setVisible(false);
    connect(m_fontFix, &QAction::triggered, this, &ChartWindow::useSharedFontForNames);

    add(bar, "mnuSett", QStringLiteral("Postavke"))->setEnabled(false);
    add(bar, "mnuHelp", QStringLiteral("Potpora"))->setEnabled(false);
    add(bar, "mnuINfo", QStringLiteral("Info"))->setEnabled(false);
    connect(add(bar, "mnuExit", QStringLiteral("Kraj")), &QAction::triggered, this,
            &ChartWindow::exitRequested);
}

void ChartWindow::buildControls()
{
    struct Button {
        const char *name;
        QRect place;
        const char *designed;
    };
    const Button buttons[] = {
        {"Command1", ChartLayout::px(3360, 2085, 5295, 350),
         "Postavljam pitanje i zavirujem u zmajevu spilju"},
        {"Command3_0", ChartLayout::px(3360, 2565, 5295, 350),
         "Kaleidoskop: trenutni pregled moje situacije"},
        {"Command3_1", ChartLayout::px(3360, 3045, 5295, 350), "Okolica i poslovni aspekti"},
        {"Command3_2", ChartLayout::px(3360, 3525, 5295, 350), "Afirmacije: iznova se radjam"},
    };
    const std::array<data::ReadingMode, 3> modes{data::ReadingMode::Kaleidoscope,
                                                 data::ReadingMode::Business,
                                                 data::ReadingMode::Affirmations};
    for (const Button &b : buttons) {
        auto *button = new QPushButton(QString::fromUtf8(b.designed), m_picture);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setGeometry(b.place);
        button->setFont(designFont());
        m_commands << button;
    }
    for (int i = 0; i < 3; ++i) {
        connect(qobject_cast<QPushButton *>(m_commands[i + 1]), &QPushButton::clicked, this,
                [this, mode = modes[i]] { startReading(mode); });
    }
    m_commands[0]->setEnabled(false); // the dragon's cave comes with its own window

    struct Icon {
        const char *name;
        QRect place;
        QStyle::StandardPixmap pixmap;
    };
    const Icon icons[] = {
        {"Image1", ChartLayout::px(4080, 1560, 375, 375), QStyle::SP_FileDialogContentsView},
        {"Image3", ChartLayout::px(5160, 1560, 495, 375), QStyle::SP_FileDialogDetailedView},
        {"Image4", ChartLayout::px(6360, 1560, 375, 375), QStyle::SP_DialogHelpButton},
        {"Image2", ChartLayout::px(7560, 1560, 375, 375), QStyle::SP_MessageBoxInformation},
    };
    for (const Icon &i : icons) {
        QLabel *icon = transparentLabel(m_picture, QString::fromLatin1(i.name), i.place);
        icon->setPixmap(style()->standardIcon(i.pixmap).pixmap(i.place.size()));
        icon->setScaledContents(true);
        icon->setEnabled(false);
        m_commands << icon;
    }
}

void ChartWindow::buildHouse(int number)
{
    House &h = house(number);
    const ChartLayout::House &place = ChartLayout::house(number);
    for (int c = 0; c < 12; ++c) {
        auto *cell = new PointCell(m_picture);
        cell->setObjectName(QStringLiteral("%1_%2").arg(cellsName(number)).arg(c));
        cell->setGeometry(ChartLayout::cellRect(number, c));
        h.cells[c] = cell;
    }
    h.name = transparentLabel(m_picture, QStringLiteral("Label%1").arg(number), place.name);
    h.name->setFont(designFont());
    h.name->setAlignment(place.nameCentred ? Qt::AlignHCenter | Qt::AlignTop
                                           : Qt::AlignLeft | Qt::AlignTop);
    QPalette namePalette = h.name->palette();
    namePalette.setColor(QPalette::WindowText, labelColour(place.nameColour, palette()));
    h.name->setPalette(namePalette);
    h.name->setWordWrap(true);

    h.clickArea =
        transparentLabel(m_picture, QStringLiteral("Label16_%1").arg(number), place.click);
    h.clickArea->setProperty("house", number);
    h.clickArea->installEventFilter(this);

    if (number <= 12) {
        QLabel *meaning = transparentLabel(m_picture, QStringLiteral("infozoD_%1").arg(number),
                                           ChartLayout::meaningArea(number));
        meaning->setProperty("house", number);
        meaning->installEventFilter(this);
    }

    h.text = new QTextEdit(m_picture);
    h.text->setObjectName(QStringLiteral("TekstGeo_%1").arg(number));
    h.text->setGeometry(place.text);
    h.text->setReadOnly(true);
    h.text->setFont(designFont());
    h.text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    h.text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    h.text->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    h.text->setProperty("house", number);
    h.text->viewport()->setProperty("house", number);
    h.text->viewport()->installEventFilter(this);
    h.text->hide();

    h.data = new QDataWidgetMapper(this);
    h.data->setObjectName(QStringLiteral("Data1_%1").arg(number));

    h.timer = new QTimer(this);
    h.timer->setObjectName(QStringLiteral("Timer%1").arg(number));
    h.timer->setTimerType(Qt::PreciseTimer);
    h.timer->setInterval(process().revealInterval);
    connect(h.timer, &QTimer::timeout, this, [this, number] { revealTick(number); });
}

void ChartWindow::load(const SettingsStore &store)
{
    process().random.reseed();
    m_language =
        core::languageFromCode(process().currentLanguage).value_or(core::Language::English);
    ChartCaptions::apply(this, m_language);
    m_fontFix->setVisible(m_language == core::Language::Croatian);
    FitFormToScreen(this, 800, 600);

    process().revealInterval = StartupSettings::intervalFromText(store.get(SettingsKey::Interval));
    for (House &h : m_houses)
        h.timer->setInterval(process().revealInterval);

    m_croatian->setVisible(databaseExists(data::fallbackDatabaseFileName()));
}

void ChartWindow::setCommandsVisible(bool visible)
{
    for (QWidget *command : std::as_const(m_commands))
        command->setVisible(visible);
}

void ChartWindow::resetHouses()
{
    for (int number = 1; number <= HouseCount; ++number) {
        House &h = house(number);
        h.text->hide();
        h.name->hide();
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
    m_reveal.stop();
}

void ChartWindow::newQuestion()
{
    // A reveal still running would go on over the cleared chart: stop it.
    stopReveal();
    m_readingShown = false;
    m_print->setEnabled(false);
    setCommandsVisible(true);
    resetHouses();
}

void ChartWindow::startReading(data::ReadingMode mode)
{
    setCommandsVisible(false);
    core::Chart &chart = process().chart;
    m_caster(chart);
    const auto codes = chart.houseCodes();
    std::copy(codes.begin(), codes.end(), m_houseCodes.begin());
    stopReveal();
    loadHouseTexts(mode);
    for (int number = 1; number <= HouseCount; ++number)
        drawHouse(number);
    const int first = m_reveal.start();
    house(first).cells[0]->show();
    house(first).timer->start();
}

void ChartWindow::loadHouseTexts(data::ReadingMode mode)
{
    data::TextDatabase &db = process().textDatabase;
    for (int number = 1; number <= HouseCount; ++number) {
        House &h = house(number);
        h.text->clear();
        QSqlQueryModel *result = db.loadHouseResult(number, mode, houseCode(number));
        h.data->clearMapping();
        h.data->setModel(result);
        if (!result)
            continue;
        h.data->addMapping(h.text, 0, "plainText");
        h.data->toFirst();
    }
}

void ChartWindow::drawHouse(int number)
{
    const int code = houseCode(number);
    if (!core::isValidCode(code))
        return;
    if (number == 15 &&
        std::find(JudgeFigures.begin(), JudgeFigures.end(), code) == JudgeFigures.end())
        return;
    House &h = house(number);
    h.name->setText(core::displayName(code, m_language));
    h.name->setToolTip(core::latinName(code));
    const auto lit = core::litCells(code);
    for (int c = 0; c < 12; ++c) {
        if (!lit[c])
            continue;
        h.cells[c]->setFill(process().figureColour);
        h.cells[c]->setBordered(true);
    }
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
    if (m_reveal.currentHouse() != number)
        return;
    const RevealSequence::Tick tick = m_reveal.tick();
    House &h = house(number);
    if (!tick.houseDone) {
        if (h.cells[tick.cell]->isBordered())
            h.cells[tick.cell]->show();
        return;
    }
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
    for (House &h : m_houses)
        h.text->show();
    m_revealEnd->stop();
    for (House &h : m_houses) {
        for (PointCell *cell : h.cells)
            cell->hide();
    }
}

bool ChartWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return QMainWindow::eventFilter(watched, event);
    const int number = watched->property("house").toInt();
    if (number < 1 || number > HouseCount || !m_readingShown)
        return QMainWindow::eventFilter(watched, event);
    House &h = house(number);
    if (watched == h.text->viewport()) {
        // The text gives way to the figure as the reveal drew it.
        h.text->hide();
        for (PointCell *cell : h.cells)
            cell->show();
        return true;
    }
    for (PointCell *cell : h.cells)
        cell->hide();
    h.text->show();
    return true;
}

QString ChartWindow::houseText(int number) const
{
    return m_houses.at(number - 1).text->toPlainText();
}

void ChartWindow::chooseLanguage(const QString &code)
{
    if (code != u"hrv") {
        if (!databaseExists(data::databaseFileName(code))) {
            MessageBox::information(this, missingDatabaseText());
            return;
        }
    }
    emit languageChangeRequested(code);
}

void ChartWindow::useSharedFontForNames()
{
    for (House &h : m_houses) {
        QFont font = h.name->font();
        font.setFamily(process().sharedFont().family());
        h.name->setFont(font);
    }
}

void ChartWindow::closeEvent(QCloseEvent *event)
{
    if (!m_unloaded) {
        m_unloaded = true;
        emit unloading();
    }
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
    return number >= 1 && number <= 12 ? ChartCaptions::HouseCaptions[number - 1].in(m_language)
                                       : QString();
}
