// SPDX-License-Identifier: GPL-3.0-or-later
#include "ownpointsdialog.h"

#include "designfont.h"
#include "ownpointsrow.h"
#include "pointscaptions.h"
#include "processstate.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

// Each Mother owns LinesPerMother lines in a row, so a line's index divided by this gives its
// Mother and the remainder gives its row within her.
constexpr int LinesPerMother = core::RowCount;
constexpr int MotherCount = 4;
// The same gap is used between the frames in the layout and in the width sum of fitToCaptions; the
// two must agree, or the texts wrap to a wrong width.
constexpr int FigureSpacing = 10;

} // namespace

OwnPointsDialog::OwnPointsDialog(ProcessState &state, QWidget *parent)
    : SideWindow(parent), m_state(state)
{
    setObjectName(QStringLiteral("frmOwnPoints"));
    // A fixed dialog border: no minimise or maximise box.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(DesignFont::sans(8.25, false));
    // The controls must exist before load() colours them, names them and sizes the window.
    buildControls();
    load();
}

OwnPointsDialog::~OwnPointsDialog() = default;

void OwnPointsDialog::buildControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // fitToCaptions later sizes the window from this central widget's size hint.
    setCentralWidget(client);
    auto *layout = new QVBoxLayout(client);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);

    m_explanation = new QLabel(client);
    m_explanation->setObjectName(QStringLiteral("Label2"));
    m_explanation->setWordWrap(true);
    layout->addWidget(m_explanation);

    // The Mothers stand in the order their lines are made, the first at the left.
    auto *figures = new QHBoxLayout;
    figures->setSpacing(FigureSpacing);
    for (int m = 0; m < MotherCount; ++m) {
        auto *frame = new QGroupBox(client);
        frame->setObjectName(QStringLiteral("Frame1_%1").arg(m + 1));
        frame->setFont(DesignFont::sans(8.25, true));
        auto *column = new QVBoxLayout(frame);
        column->setSpacing(0);
        column->setContentsMargins(8, 8, 8, 8);
        for (int r = 0; r < LinesPerMother; ++r) {
            // Lines are numbered Mother by Mother: Mother index 1 at row 2 is line LinesPerMother
            // + 2, and its objectName and row number are one higher.
            const int index = m * LinesPerMother + r;
            auto *line = new OwnPointsRow(index + 1, frame);
            line->setObjectName(QStringLiteral("Row_%1").arg(index + 1));
            column->addWidget(line);
            m_lines[index] = line;
            // Each handler captures its line's index. A chosen point count passes a count of 0,
            // because no dots were counted for it.
            connect(line, &OwnPointsRow::pointsChosen, this,
                    [this, index](int points, bool moveOn) { setLine(index, points, 0, moveOn); });
            connect(line, &OwnPointsRow::countEntered, this,
                    [this, index](int count, bool moveOn) { takeCount(index, count, moveOn); });
            connect(line, &OwnPointsRow::refused, this, [this, index] { refuse(index); });
            connect(line, &OwnPointsRow::backRequested, this, [this, index] { stepBack(index); });
            connect(line, &OwnPointsRow::moveRequested, this,
                    [this, index](int lines) { moveFrom(index, lines); });
            connect(line, &OwnPointsRow::typedChanged, this, [this, index] { nameLine(index); });
        }
        column->addSpacing(6);
        auto *name = new QLabel(frame);
        name->setObjectName(QStringLiteral("Label1_%1").arg(m + 1));
        name->setFont(DesignFont::sans(9.75, true));
        name->setAlignment(Qt::AlignCenter);
        // The fixed height, together with the retained size below, keeps every frame the same
        // height whether its name shows or not.
        name->setFixedHeight(QFontMetrics(name->font()).height() + 4);
        // The place stays while the Mother is still incomplete.
        QSizePolicy policy = name->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        name->setSizePolicy(policy);
        column->addWidget(name);
        figures->addWidget(frame);
        m_frames[m] = frame;
        m_names[m] = name;
    }
    layout->addLayout(figures);

    m_note = new QLabel(client);
    m_note->setObjectName(QStringLiteral("Label3"));
    m_note->setWordWrap(true);
    layout->addWidget(m_note);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_takeOver = new QPushButton(client);
    m_takeOver->setObjectName(QStringLiteral("Command1"));
    m_takeOver->setFont(DesignFont::sans(8.25, true));
    // With autoDefault set, Enter presses whichever of the two buttons has focus.
    m_takeOver->setAutoDefault(true);
    connect(m_takeOver, &QPushButton::clicked, this, &OwnPointsDialog::takeOver);
    buttons->addWidget(m_takeOver);
    m_clear = new QPushButton(client);
    m_clear->setObjectName(QStringLiteral("Command2"));
    m_clear->setFont(DesignFont::sans(8.25, true));
    m_clear->setAutoDefault(true);
    connect(m_clear, &QPushButton::clicked, this, &OwnPointsDialog::clearAll);
    buttons->addWidget(m_clear);
    layout->addLayout(buttons);
}

void OwnPointsDialog::load()
{
    // The point colour is set only here at load; applyLanguage does not set it again.
    const QColor colour = m_state.figureColour();
    for (OwnPointsRow *line : m_lines)
        line->setPointColour(colour);
    applyLanguage();
    m_lines[0]->setFocus();
}

void OwnPointsDialog::applyLanguage()
{
    // The language is read again from the shared state, so this serves both the first load and
    // each later language change. The window is refitted because caption lengths differ between
    // languages.
    m_language = m_state.language();
    applyCaptions(this, PointsCaptions::elements(), m_language);
    for (int index = 0; index < LineCount; ++index) {
        m_lines[index]->setToolTip(PointsCaptions::RowHint.in(m_language));
        nameLine(index);
    }
    for (int m = 0; m < MotherCount; ++m)
        showMother(m);
    showState();
    fitToCaptions();
}

bool OwnPointsDialog::closesOnEscape() const
{
    // Escape closes the window only while no line has points and no line holds typed text. Any
    // entry at all keeps the window open.
    return std::none_of(m_lines.begin(), m_lines.end(), [](const OwnPointsRow *line) {
        return line->points() != 0 || !line->typed().isEmpty();
    });
}

// The texts wrap to the width of the four figures; the window keeps the size they need.
void OwnPointsDialog::fitToCaptions()
{
    // The width is the sum of the frame hints plus the three gaps. For example, four frames of 80
    // px give 320 + 3 × 10 = 350 px.
    int width = 0;
    for (QGroupBox *frame : m_frames)
        width += frame->sizeHint().width();
    width += (MotherCount - 1) * FigureSpacing;
    m_explanation->setFixedWidth(width);
    m_explanation->setFixedHeight(m_explanation->heightForWidth(width));
    // The note holds the longest of its texts without growing the window.
    QLabel measure;
    measure.setFont(m_note->font());
    measure.setWordWrap(true);
    int noteHeight = QFontMetrics(m_note->font()).height();
    for (const Localized *text : {&PointsCaptions::Refused, &PointsCaptions::Complete}) {
        measure.setText(text->in(m_language));
        noteHeight = std::max(noteHeight, measure.heightForWidth(width));
    }
    m_note->setFixedSize(width, noteHeight);
    // adjustSize makes the hint reflect the new fixed widths. The fixed size then keeps the dialog
    // from being resized.
    centralWidget()->adjustSize();
    setFixedSize(centralWidget()->sizeHint());
}

void OwnPointsDialog::setLine(int index, int points, int count, bool moveOn)
{
    m_lines[index]->setPoints(points, count);
    // Resetting the description to the hint removes any reason left on this line by an earlier
    // refusal.
    m_lines[index]->setAccessibleDescription(PointsCaptions::RowHint.in(m_language));
    nameLine(index);
    showMother(index / LinesPerMother);
    // The note is cleared, and showState puts the completion text back if this line completed all
    // sixteen.
    m_note->clear();
    showState();
    // Only a line that now has points passes focus on; clearing a line leaves the focus where it
    // is.
    if (moveOn && points != 0)
        moveOnFrom(index);
}

// The count of a line made by hand: the same rule as every other cast from counted dots.
void OwnPointsDialog::takeCount(int index, int count, bool moveOn)
{
    // A result of 0 counts as a refusal. The line keeps its earlier points, and the count is not
    // stored.
    const int points = core::rowFromCount(count);
    if (points == 0) {
        refuse(index);
        return;
    }
    setLine(index, points, count, moveOn);
}

// The line keeps what it had; the note says why, and so does the line to a screen reader.
void OwnPointsDialog::refuse(int index)
{
    const QString why = PointsCaptions::Refused.in(m_language);
    m_note->setText(why);
    m_lines[index]->setAccessibleDescription(why);
    QApplication::beep();
}

void OwnPointsDialog::stepBack(int index)
{
    // The first Backspace on a line clears that line's own points. On a line that is already empty
    // it clears the line before and moves there. On the first line it does nothing.
    if (m_lines[index]->points() != 0) {
        setLine(index, 0, 0, false);
        return;
    }
    if (index == 0)
        return;
    setLine(index - 1, 0, 0, false);
    m_lines[index - 1]->setFocus(Qt::OtherFocusReason);
}

// From the buttons after the last line: back to the last line set.
void OwnPointsDialog::stepBackFromEnd()
{
    // The scan runs from the end to find the last line with points. If no line has points, nothing
    // happens.
    for (int index = LineCount - 1; index >= 0; --index) {
        if (m_lines[index]->points() != 0) {
            setLine(index, 0, 0, false);
            m_lines[index]->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void OwnPointsDialog::moveFrom(int index, int lines)
{
    // A move inside the range focuses the target line. Moving exactly one line past the end acts
    // like moving on: from index 15 by 1, the target is 16, so moveOnFrom(15) runs. Any other move
    // outside the range is ignored.
    const int target = index + lines;
    if (target >= 0 && target < LineCount)
        m_lines[target]->setFocus(Qt::OtherFocusReason);
    else if (target >= LineCount && lines == 1)
        moveOnFrom(index);
}

// To the next line; after the last one to the take-over, or back to a line left empty.
void OwnPointsDialog::moveOnFrom(int index)
{
    if (index + 1 < LineCount) {
        m_lines[index + 1]->setFocus(Qt::OtherFocusReason);
        return;
    }
    // When all lines are set, focus goes to the take-over button. Otherwise it goes to the first
    // empty line counted from the top.
    if (isComplete()) {
        m_takeOver->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (OwnPointsRow *line : m_lines) {
        if (line->points() == 0) {
            line->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void OwnPointsDialog::clearAll()
{
    for (int index = 0; index < LineCount; ++index) {
        m_lines[index]->clear();
        m_lines[index]->setAccessibleDescription(PointsCaptions::RowHint.in(m_language));
        nameLine(index);
    }
    for (int m = 0; m < MotherCount; ++m)
        showMother(m);
    m_note->clear();
    showState();
    m_lines[0]->setFocus(Qt::OtherFocusReason);
}

void OwnPointsDialog::takeOver()
{
    // The signal is sent only when every line has points. The same check also enables the button
    // in showState.
    if (isComplete())
        emit mothersChosen(mothers());
}

std::array<core::FigureCode, 4> OwnPointsDialog::mothers() const
{
    // The codes start at 0, and a Mother with any empty line stays 0. The dialog treats 0 as "not
    // yet complete".
    std::array<core::FigureCode, 4> codes{};
    for (int m = 0; m < MotherCount; ++m) {
        core::Rows rows{};
        bool complete = true;
        for (int r = 0; r < LinesPerMother; ++r) {
            const int points = m_lines[m * LinesPerMother + r]->points();
            complete = complete && points != 0;
            // Each line's point value (1 or 2, as nameLine names them) becomes that row of the
            // figure's rows.
            rows[r] = static_cast<std::uint8_t>(points);
        }
        codes[m] = complete ? core::codeFromRows(rows) : core::FigureCode(0);
    }
    return codes;
}

bool OwnPointsDialog::isComplete() const
{
    for (const OwnPointsRow *line : m_lines) {
        if (line->points() == 0)
            return false;
    }
    return true;
}

// A complete Mother is named under her points, her Latin name in the tooltip.
void OwnPointsDialog::showMother(int mother)
{
    // All four codes are recomputed to find this one Mother's code.
    const int code = mothers()[mother];
    QLabel *name = m_names[mother];
    // An incomplete Mother's name is hidden, and because its size is retained, the frames do not
    // shift.
    if (code == 0) {
        name->clear();
        name->setToolTip(QString());
        name->hide();
        m_frames[mother]->setAccessibleDescription(QString());
        return;
    }
    name->setText(core::displayName(code, m_language));
    name->setToolTip(core::latinName(code));
    name->show();
    // The frame's description repeats the shown name, so a screen reader gives the figure's name
    // along with the frame.
    m_frames[mother]->setAccessibleDescription(name->text());
}

void OwnPointsDialog::nameLine(int index)
{
    OwnPointsRow *line = m_lines[index];
    QString state;
    // Typed text takes precedence over the points in the line's accessible name.
    if (!line->typed().isEmpty())
        state = PointsCaptions::Typed.in(m_language).arg(line->typed());
    else if (line->points() == 1)
        state = PointsCaptions::OnePoint.in(m_language);
    else if (line->points() == 2)
        state = PointsCaptions::TwoPoints.in(m_language);
    else
        state = PointsCaptions::NoPoints.in(m_language);
    // The arguments are the Mother's number, the row within her and the line's state. Line index
    // 0, for example, reads as Mother 1, row 1.
    line->setAccessibleName(PointsCaptions::RowName.in(m_language)
                                .arg(index / LinesPerMother + 1)
                                .arg(index % LinesPerMother + 1)
                                .arg(state));
    // An existing description is kept, so a refusal reason still stands; the hint is filled in
    // only when the description is empty.
    if (line->accessibleDescription().isEmpty())
        line->setAccessibleDescription(PointsCaptions::RowHint.in(m_language));
}

void OwnPointsDialog::showState()
{
    const bool complete = isComplete();
    // When the Mothers are incomplete the note is left as it is, so a refusal text set before
    // stays visible.
    m_takeOver->setEnabled(complete);
    if (complete)
        m_note->setText(PointsCaptions::Complete.in(m_language));
}

void OwnPointsDialog::keyPressEvent(QKeyEvent *event)
{
    // The buttons after the last line pass Backspace on: it steps back into the lines.
    if (event->key() == Qt::Key_Backspace && event->modifiers() == Qt::NoModifier) {
        stepBackFromEnd();
        return;
    }
    SideWindow::keyPressEvent(event);
}
