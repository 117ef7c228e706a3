// SPDX-License-Identifier: GPL-3.0-or-later
#include "cavewindow.h"

#include "messagebox.h"

#include "cavecaptions.h"
#include "cavelog.h"
#include "designfont.h"
#include "designunits.h"
#include "figurereveal.h"
#include "mappedtext.h"
#include "pointcell.h"
#include "processstate.h"

#include <QAction>
#include <QCloseEvent>
#include <QDataWidgetMapper>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSqlError>
#include <QTextEdit>
#include <QTextFrame>

Q_LOGGING_CATEGORY(lcCave, "pulvaris.cave")

namespace
{

using DesignUnits::px;

// The client area: narrow while the figure comes up, wide enough for the answer at the end.
constexpr int NarrowWidth = 2130;
constexpr int WideWidth = 8045;
constexpr int AreaHeight = 4515;

constexpr std::array<int, 3> CellLefts{240, 840, 1440};
constexpr std::array<int, core::RowCount> CellTops{120, 1080, 2040, 3000};
constexpr int CellWidth = 495;
constexpr int CellHeight = 705;

constexpr QRect CaptionPlace = DesignUnits::rect(120, 3840, 1935, 615);
constexpr QRect BackPlace = DesignUnits::rect(3720, 3600, 975, 375);
constexpr int AnswerLeft = 2160;
constexpr int AnswerTop = 120;
constexpr int AnswerWidth = 5775;
constexpr std::array<int, 4> AnswerHeights{3975, 3975, 3975, 4335};

constexpr int RevealMs = 270;

const QColor PointColour(255, 255, 0);
const QColor CaptionColour(255, 255, 0);

// The black ground of the window. A class of its own, so that the accessibility tree asks
// about its children and leaves the points out, as it does for the chart.
class CaveArea : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};

} // namespace

CaveWindow::CaveWindow(ProcessState &state, QWidget *parent)
    : CaveWindow(state, drawAtRandom(state), parent)
{
}

CaveWindow::CaveWindow(ProcessState &state, Draw draw, QWidget *parent)
    : SideWindow(parent), m_state(state), m_draw(draw)
{
    setObjectName(QStringLiteral("zmaj"));
    // A fixed single border: it can be closed, not minimised, maximised or resized.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    buildMenu();
    buildControls();
    load();
}

CaveWindow::~CaveWindow()
{
    releaseAnswer();
}

// Each opening draws anew, independent of any opening before and of the chart.
CaveWindow::Draw CaveWindow::drawAtRandom(ProcessState &state)
{
    state.random.reseed();
    Draw draw;
    draw.figure = state.random.below(16) + 1;
    draw.text = state.random.below(4) + 1;
    return draw;
}

void CaveWindow::buildMenu()
{
    QMenuBar *bar = menuBar();
    m_print = new QAction(this);
    m_print->setObjectName(QStringLiteral("mnuTisk"));
    m_print->setShortcut(QKeySequence::Print);
    connect(m_print, &QAction::triggered, this, &CaveWindow::composePrintout);
    bar->addAction(m_print);

    auto *closing = new QAction(this);
    closing->setObjectName(QStringLiteral("mnuClose"));
    closing->setShortcut(QKeySequence::Close);
    connect(closing, &QAction::triggered, this, &CaveWindow::close);
    bar->addAction(closing);
}

void CaveWindow::buildControls()
{
    m_area = new CaveArea(this);
    m_area->setObjectName(QStringLiteral("caveArea"));
    QPalette black = m_area->palette();
    black.setColor(QPalette::Window, Qt::black);
    m_area->setPalette(black);
    m_area->setAutoFillBackground(true);
    setCentralWidget(m_area);

    FigureReveal::Cells cells{};
    for (int c = 0; c < core::CellCount; ++c) {
        auto *cell = new PointCell(m_area);
        cell->setObjectName(QStringLiteral("Shape1_%1").arg(c));
        cell->setOval(true);
        cell->setGeometry(
            DesignUnits::rect(CellLefts[c % 3], CellTops[c / 3], CellWidth, CellHeight));
        cells[c] = cell;
    }

    m_caption = new QLabel(m_area);
    m_caption->setObjectName(QStringLiteral("Label1"));
    m_caption->setGeometry(CaptionPlace);
    m_caption->setFont(DesignFont::sans(8.25));
    m_caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_caption->setWordWrap(true);
    QPalette yellow = m_caption->palette();
    yellow.setColor(QPalette::WindowText, CaptionColour);
    m_caption->setPalette(yellow);

    for (int k = 0; k < int(m_answers.size()); ++k) {
        auto *box = new QTextEdit(m_area);
        box->setObjectName(QStringLiteral("Text1_%1").arg(k + 1));
        box->setGeometry(DesignUnits::rect(AnswerLeft, AnswerTop, AnswerWidth, AnswerHeights[k]));
        box->setFont(DesignFont::serif(12));
        box->setReadOnly(true);
        box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        box->setTabChangesFocus(true);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
        box->hide();
        m_answers[k] = box;
    }

    m_data = new QDataWidgetMapper(this);
    m_data->setObjectName(QStringLiteral("Data1"));
    m_data->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);

    m_back = new QPushButton(m_area);
    m_back->setObjectName(QStringLiteral("zmajCom"));
    m_back->setGeometry(BackPlace);
    m_back->setFont(DesignFont::sans(8.25));
    m_back->setAutoDefault(true);
    // It stands over the lower part of the answer boxes.
    m_back->raise();
    m_back->hide();
    connect(m_back, &QPushButton::clicked, this, &CaveWindow::close);

    m_reveal = new FigureReveal(cells, Qt::black, PointColour, RevealMs, this);
    connect(m_reveal, &FigureReveal::finished, this, &CaveWindow::revealAnswer);
}

// The window's fixed size: the client area as designed, the menu bar above it.
void CaveWindow::setClientWidth(int units)
{
    m_area->setFixedSize(px(units), px(AreaHeight));
    setFixedSize(m_area->size() + QSize(0, menuBar()->sizeHint().height()));
}

void CaveWindow::load()
{
    m_language = m_state.language();
    applyCaptions(this, CaveCaptions::elements(), m_language);
    // The menu bar's height follows from its captions.
    setClientWidth(NarrowWidth);
    m_caption->hide();
    runQueries();
    drawFigure();
}

void CaveWindow::runQueries()
{
    data::TextDatabase &db = m_state.textDatabase;
    if (!db.isOpen()) {
        qCWarning(lcCave) << "no text database is open: the cave shows no answer for figure"
                          << m_draw.figure;
        return;
    }

    // One warning for each cause: where both queries fail alike, the answer's tells it.
    QString failure;
    auto answer = db.query(data::caveAnswerQuery(m_draw.text, m_draw.figure));
    if (answer->lastError().isValid()) {
        failure = answer->lastError().text();
        qCWarning(lcCave) << "cannot read answer" << m_draw.text << "of figure" << m_draw.figure
                          << ":" << failure;
    } else {
        if (answer->rowCount() == 0) {
            failure = QStringLiteral("no row");
            qCWarning(lcCave) << "the cave table holds no row for figure" << m_draw.figure;
        }
        m_answerModel = db.setSharedResult(std::move(answer));
        m_data->setModel(m_answerModel);
        if (m_draw.text >= 1 && m_draw.text <= int(m_answers.size())) {
            QTextEdit *box = m_answers[m_draw.text - 1];
            // Escape in the answer, where the reveal leaves the focus, closes the cave.
            mapTextBox(m_data, box, 0);
            m_data->toFirst();
            // Scrolled to its end, the answer's last line stays clear of the back button.
            QTextFrameFormat frame = box->document()->rootFrame()->frameFormat();
            frame.setBottomMargin(frame.bottomMargin() + box->geometry().bottom() -
                                  BackPlace.top());
            box->document()->rootFrame()->setFrameFormat(frame);
        }
    }

    // Only its figure code is kept, for the print-out.
    auto code = db.query(data::caveCodeQuery(m_draw.figure));
    if (code->lastError().isValid()) {
        if (code->lastError().text() != failure)
            qCWarning(lcCave) << "cannot read the code of figure" << m_draw.figure << ":"
                              << code->lastError().text();
        return;
    }
    if (code->rowCount() == 0) {
        if (failure.isEmpty())
            qCWarning(lcCave) << "the cave table holds no code for figure" << m_draw.figure;
        return;
    }
    m_figureCode = data::TextDatabase::firstValue(code.get()).toInt();
    const bool known = m_draw.figure >= 1 && m_draw.figure <= 16;
    if (known && m_figureCode != core::caveOrder()[m_draw.figure - 1])
        qCWarning(lcCave) << "the cave table gives figure" << m_draw.figure << "the code"
                          << m_figureCode << "instead of" << core::caveOrder()[m_draw.figure - 1];
}

void CaveWindow::drawFigure()
{
    m_caption->hide();
    FigureReveal::Lit lit{};
    // A number outside the table draws nothing and leaves the caption as it was.
    if (m_draw.figure >= 1 && m_draw.figure <= 16) {
        const int code = core::caveOrder()[m_draw.figure - 1];
        m_caption->setText(QStringLiteral("%1 (%2)").arg(
            QLatin1String(CaveCaptions::LatinNames[m_draw.figure - 1]),
            core::displayName(code, m_language)));
        lit = core::litCells(code);
    }
    // The points are not told: the answer box tells its figure.
    for (QTextEdit *box : m_answers) {
        box->setAccessibleName(windowTitle());
        box->setAccessibleDescription(m_caption->text());
    }
    m_reveal->start(lit);
}

// The figure stands whole: its caption, the answer and the way back follow.
void CaveWindow::revealAnswer()
{
    m_caption->show();
    setClientWidth(WideWidth);
    // The answer box shows only now, so that neither the keyboard nor a screen reader
    // reaches the answer before the window has widened to it.
    if (m_draw.text >= 1 && m_draw.text <= int(m_answers.size())) {
        m_answers[m_draw.text - 1]->show();
        m_answers[m_draw.text - 1]->setFocus();
    }
    m_back->show();
}

// The print-out asks for the question, then writes it with today's date, the figure and the
// answer shown. The system clipboard is left alone.
void CaveWindow::composePrintout()
{
    const PrintData data = printData();
    const QString question = MessageBox::askText(this, data.prompt);
    emit printoutComposed(
        core::cavePrintout(question, core::reportDate(), data.figureCode, data.answer));
}

CaveWindow::PrintData CaveWindow::printData() const
{
    PrintData print;
    print.figureCode = m_figureCode;
    print.textNumber = m_draw.text;
    print.prompt = CaveCaptions::QuestionPrompt.in(m_language);
    if (m_draw.text >= 1 && m_draw.text <= int(m_answers.size()))
        print.answer = m_answers[m_draw.text - 1]->toPlainText();
    return print;
}

// The answer result goes with the window, unless the figure viewer has put its own in its
// place meanwhile.
void CaveWindow::releaseAnswer()
{
    if (m_answerModel && m_state.textDatabase.sharedResult() == m_answerModel.data())
        m_state.textDatabase.releaseSharedResult();
    m_answerModel.clear();
}

void CaveWindow::closeEvent(QCloseEvent *event)
{
    releaseAnswer();
    SideWindow::closeEvent(event);
}

#include "cavewindow.moc"
