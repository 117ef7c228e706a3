// SPDX-License-Identifier: GPL-3.0-or-later
#include "figureviewer.h"

#include "allfigureswindow.h"
#include "browsecontrol.h"
#include "designfont.h"
#include "designunits.h"
#include "figurereveal.h"
#include "mappedtext.h"
#include "messagebox.h"
#include "pointcell.h"
#include "processstate.h"
#include "screenfit.h"
#include "viewercaptions.h"
#include "viewerlog.h"

#include <QAction>
#include <QCloseEvent>
#include <QDataWidgetMapper>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlRecord>

Q_LOGGING_CATEGORY(lcViewer, "pulvaris.viewer")

namespace
{

constexpr auto units = DesignUnits::rect;

const QColor Teal(0, 192, 192);
// The viewer's points keep their own colour, whatever the user chose for the chart.
const QColor Ochre(197, 173, 37);

constexpr QSize ClientSize = DesignUnits::size(6135, 4200);
constexpr std::array<int, 3> CellLefts{240, 840, 1440};
constexpr std::array<int, core::RowCount> CellTops{240, 960, 1680, 2400};
constexpr int CellWidth = 495;
constexpr int CellHeight = 705;

constexpr int RevealMs = 260;
constexpr int FastRevealMs = 10;

const QString DescriptionColumn = QStringLiteral("preglednik");
const QString NumberColumn = QStringLiteral("broj");

// A figure number is stored in one byte; whatever does not fit names no figure.
std::uint8_t figureNumberOf(int broj)
{
    return broj >= 0 && broj <= 255 ? std::uint8_t(broj) : 0;
}

} // namespace

FigureViewer::FigureViewer(ProcessState &state, QWidget *parent)
    : SideWindow(parent), m_state(state), m_language(state.language())
{
    setObjectName(QStringLiteral("Preglednik"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    buildMenu();
    buildControls();
    load();
}

FigureViewer::~FigureViewer()
{
    if (m_result)
        disconnect(m_result, nullptr, this, nullptr);
    // Closed with the program or its language, without a close of its own: what is still
    // typed is written if it can be, and never asked about.
    if (!m_closed && m_editMode && m_result && m_text->document()->isModified()) {
        const QString text = m_text->toPlainText();
        m_mapper->submit();
        const QModelIndex index = m_result->index(m_mapper->currentIndex(),
                                                  m_result->record().indexOf(DescriptionColumn));
        if (m_result->data(index).toString() != text)
            qCWarning(lcViewer) << "the changed description of figure" << recordNumber()
                                << "went unwritten with the program:" << m_result->lastWriteError();
    }
    // The mapper goes before a result of the viewer's own does.
    delete m_mapper;
}

void FigureViewer::buildMenu()
{
    QMenuBar *bar = menuBar();
    auto add = [this, bar](const char *name) {
        auto *action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        bar->addAction(action);
        return action;
    };
    connect(add("mnuEdit"), &QAction::triggered, this, &FigureViewer::enterEditMode);
    connect(add("mnuBrz"), &QAction::triggered, this, &FigureViewer::faster);
    m_allFigures = add("mnuSvefig");
    connect(m_allFigures, &QAction::triggered, this, &FigureViewer::showAllFigures);
    // Closing restores the main window, as every way of closing does.
    connect(add("mnuClose"), &QAction::triggered, this, &QWidget::close);
}

void FigureViewer::buildControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    QPalette teal = client->palette();
    teal.setColor(QPalette::Window, Teal);
    client->setPalette(teal);
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    FigureReveal::Cells cells{};
    for (int c = 0; c < core::CellCount; ++c) {
        auto *cell = new PointCell(client);
        cell->setObjectName(QStringLiteral("Shape1_%1").arg(c));
        cell->setOval(true);
        cell->setGeometry(units(CellLefts[c % 3], CellTops[c / 3], CellWidth, CellHeight));
        cell->setFill(Teal);
        cell->hide();
        cells[c] = cell;
    }

    m_name = new QLabel(client);
    m_name->setObjectName(QStringLiteral("Label1"));
    m_name->setGeometry(units(120, 3360, 1935, 375));
    m_name->setAlignment(Qt::AlignCenter);
    m_name->setFont(DesignFont::sans(8.25));
    QPalette white = m_name->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    m_name->setPalette(white);
    m_name->hide();

    m_text = new QPlainTextEdit(client);
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setGeometry(units(2040, 120, 3975, 3495));
    // Qt's fonts are Unicode throughout: Croatian letters need no character set of their own.
    m_text->setFont(DesignFont::sans(9.75));
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditable(false);
    m_text->setTabChangesFocus(true);
    m_text->setAccessibleName(ViewerCaptions::DescriptionName.in(m_language));

    m_browse = new BrowseControl(client);
    m_browse->setObjectName(QStringLiteral("Data1"));
    m_browse->setGeometry(units(1440, 3720, 2460, 375));
    connect(m_browse, &BrowseControl::moveRequested, this,
            [this](BrowseControl::Move move) { browse(int(move)); });

    m_draw = new QPushButton(client);
    m_draw->setObjectName(QStringLiteral("Command1"));
    m_draw->hide();
    connect(m_draw, &QPushButton::clicked, this, &FigureViewer::drawCurrentRecord);

    m_reveal = new FigureReveal(cells, Teal, Ochre, RevealMs, this);
    connect(m_reveal, &FigureReveal::finished, this, &FigureViewer::revealName);

    m_mapper = new QDataWidgetMapper(this);
    m_mapper->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
    connect(m_mapper, &QDataWidgetMapper::currentIndexChanged, this, [this](int row) {
        if (row >= 0)
            m_row = row;
    });

    setTabOrder(m_text, m_browse->findChild<QWidget *>(QStringLiteral("Data1First")));
    // Fixed: the client area as designed, with the menu bar above it at whatever height the
    // style gives it.
    client->setFixedSize(ClientSize);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void FigureViewer::load()
{
    applyCaptions(this, ViewerCaptions::viewerElements(), m_language);
    adjustSize();
    centreOnScreen(this);

    m_figureNumber = 1;
    data::TextDatabase &db = m_state.textDatabase;
    if (db.isOpen()) {
        bindResult(db.setSharedResult(db.allFigures()), 0);
    } else {
        qCWarning(lcViewer) << "no text database is open: the viewer stays empty";
        bindResult(nullptr, 0);
    }
    // The first record is figure 1, drawn and revealed like any other.
    if (hasRecord())
        drawFigure(1);
}

// Binds the description box to a result and makes a row current; without records the viewer
// stays empty and the browse control has nothing to move to.
void FigureViewer::bindResult(data::FigureRecordsModel *result, int row)
{
    m_result = result;
    const int column = result ? result->record().indexOf(DescriptionColumn) : -1;
    if (result && result->lastError().isValid())
        qCWarning(lcViewer) << "the figure records cannot be read:" << result->lastError().text();
    else if (result && (column < 0 || result->rowCount() == 0))
        qCWarning(lcViewer) << "the figure table holds no descriptions to show";
    if (result) {
        // Before the mapper's own handler, which empties the box: what is typed must survive.
        connect(result, &QObject::destroyed, this, &FigureViewer::resultGone);
    }
    m_mapper->clearMapping();
    if (result)
        m_mapper->setModel(result);
    if (result && column >= 0) {
        // Escape closes the window, writing what is typed, as the close box does; it does not
        // put the stored text back over it.
        mapTextBox(m_mapper, m_text, column);
        m_mapper->setCurrentIndex(std::clamp(row, 0, std::max(0, result->rowCount() - 1)));
    }
    if (!hasRecord())
        m_text->clear();
    setEditable(m_editMode && hasRecord());
    m_browse->setAvailable(hasRecord());
    describeRecord();
}

void FigureViewer::resultGone()
{
    // The mapper has lost its place with the result's rows: the viewer remembers it.
    const int row = m_row;
    std::optional<QString> typed;
    if (m_text->document()->isModified())
        typed = m_text->toPlainText();
    m_result = nullptr;
    // The slot may be emptied while the database closes: look again once that is over.
    QMetaObject::invokeMethod(
        this, [this, row, typed] { rebindResult(row, typed); }, Qt::QueuedConnection);
}

void FigureViewer::rebindResult(int row, const std::optional<QString> &typed)
{
    if (m_result)
        return;
    data::TextDatabase &db = m_state.textDatabase;
    if (db.isOpen()) {
        qCInfo(lcViewer) << "the shared result went to another window; reading the figures again";
        m_ownResult = db.allFigures();
        bindResult(m_ownResult.get(), row);
    } else {
        m_ownResult.reset();
        bindResult(nullptr, row);
    }
    if (typed && hasRecord()) {
        m_text->setPlainText(*typed);
        m_text->document()->setModified(true);
    }
}

bool FigureViewer::hasRecord() const
{
    return m_result && m_mapper->currentIndex() >= 0 &&
           m_mapper->currentIndex() < m_result->rowCount() &&
           m_result->record().indexOf(DescriptionColumn) >= 0;
}

int FigureViewer::recordNumber() const
{
    if (!hasRecord())
        return 0;
    return m_result->record(m_mapper->currentIndex()).value(NumberColumn).toInt();
}

void FigureViewer::browse(int move)
{
    if (!hasRecord() || m_browse->isLocked())
        return;
    const int current = m_mapper->currentIndex();
    const int last = m_result->rowCount() - 1;
    switch (BrowseControl::Move(move)) {
    case BrowseControl::Move::First:
        moveTo(0);
        break;
    case BrowseControl::Move::Previous:
        moveTo(std::max(0, current - 1));
        break;
    case BrowseControl::Move::Next:
        moveTo(std::min(last, current + 1));
        break;
    case BrowseControl::Move::Last:
        moveTo(last);
        break;
    }
}

void FigureViewer::moveTo(int row)
{
    if (row == m_mapper->currentIndex())
        return;
    // A text that cannot be written keeps its record, so that nothing typed is lost.
    if (!writeBack(false))
        return;
    m_mapper->setCurrentIndex(row);
    describeRecord();
    if (!m_editMode)
        m_draw->click();
}

bool FigureViewer::writeBack(bool closing)
{
    if (!m_editMode || !m_text->document()->isModified())
        return true;
    const QString text = m_text->toPlainText();
    QString cause = QStringLiteral("no figure record to write to");
    if (hasRecord()) {
        const QModelIndex index = m_result->index(m_mapper->currentIndex(),
                                                  m_result->record().indexOf(DescriptionColumn));
        m_mapper->submit();
        if (m_result->data(index).toString() == text) {
            m_text->document()->setModified(false);
            m_toldFailure.clear();
            return true;
        }
        cause = m_result->lastWriteError();
    }
    if (closing && text == m_toldFailure) {
        qCWarning(lcViewer) << "closed without the changed description of figure" << recordNumber()
                            << "after the user was told it cannot be written:" << cause;
        return true;
    }
    m_toldFailure = text;
    MessageBox::critical(this, failureText(cause));
    return false;
}

QString FigureViewer::failureText(const QString &cause) const
{
    const QString file = m_state.textDatabase.fileName();
    if (cause.contains(QLatin1String("readonly"), Qt::CaseInsensitive) ||
        cause.contains(QLatin1String("read-only"), Qt::CaseInsensitive))
        return ViewerCaptions::WriteFailedReadOnly.in(m_language).arg(file);
    if (cause.contains(QLatin1String("locked"), Qt::CaseInsensitive) ||
        cause.contains(QLatin1String("busy"), Qt::CaseInsensitive))
        return ViewerCaptions::WriteFailedLocked.in(m_language).arg(file);
    return ViewerCaptions::WriteFailedOther.in(m_language).arg(file, cause.trimmed());
}

void FigureViewer::drawCurrentRecord()
{
    drawFigure(recordNumber());
}

void FigureViewer::drawFigure(int number)
{
    m_name->hide();
    m_figureNumber = figureNumberOf(number);
    FigureReveal::Lit lit{};
    // A number outside the sixteen lights nothing and leaves the name as it was.
    if (m_figureNumber >= 1 && m_figureNumber <= core::viewerOrder().size()) {
        m_name->setText(ViewerCaptions::figureName(m_figureNumber));
        lit = core::litCells(core::viewerOrder()[m_figureNumber - 1]);
    }
    m_browse->setLocked(true);
    m_reveal->start(lit);
}

void FigureViewer::revealName()
{
    m_name->show();
    m_browse->setLocked(false);
}

void FigureViewer::enterEditMode()
{
    if (!m_editMode) {
        m_editMode = true;
        emit editModeEntered();
    }
    setEditable(hasRecord());
}

// Read-only, the description can still be read and selected from the keyboard.
void FigureViewer::setEditable(bool editable)
{
    m_text->setReadOnly(!editable);
    if (!editable)
        m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void FigureViewer::faster()
{
    m_reveal->setInterval(FastRevealMs);
}

void FigureViewer::showAllFigures()
{
    AllFiguresWindow *chart = AllFiguresWindow::showChart(m_language);
    chart->setWindowTitle(m_allFigures->text());
}

// A screen reader hears which figure the description is of, also when edit mode leaves another
// figure standing beside it.
void FigureViewer::describeRecord()
{
    m_text->setAccessibleDescription(ViewerCaptions::figureName(recordNumber()));
}

void FigureViewer::closeEvent(QCloseEvent *event)
{
    if (!writeBack(true)) {
        event->ignore();
        return;
    }
    m_closed = true;
    m_reveal->stop();
    SideWindow::closeEvent(event);
}
