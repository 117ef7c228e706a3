// SPDX-License-Identifier: GPL-3.0-or-later
#include "ownpointsrow.h"

#include "designfont.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace
{

// The row never resizes, so every position in paintEvent follows from these 180 by 40 pixels and
// the 22-pixel point size.
constexpr QSize RowSize(180, 40);
constexpr int PointDiameter = 22;
// The most digits a count takes: two, and the count is taken at once.
constexpr int MaxDigits = 2;

// A calm ground for the figures, whatever colour their points are given.
const QColor Ground(35, 45, 62);
// A focused row is lighter and framed. FocusFrame also colours typed digits, so pending input
// reads as part of the focus.
const QColor FocusedGround(56, 70, 96);
const QColor FocusFrame(170, 190, 222);
const QColor Ghost(120, 136, 162);
const QColor Quiet(172, 182, 202);
const QColor PointRim(255, 255, 255, 110);

// The row as a spin box of one to two points: a screen reader names it with its state and can
// set it.
class RowAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    // The SpinBox role, together with the value interface below, lets assistive technology read
    // and set the row's points as a number.
    explicit RowAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::SpinBox) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override
    {
        const int points = row()->points();
        // An empty row reports no value at all rather than 0, which lies outside the 1 to 2 range
        // given below.
        return points == 0 ? QVariant() : QVariant(points);
    }
    void setCurrentValue(const QVariant &value) override
    {
        const int points = value.toInt();
        // Any other value is ignored. A value set this way passes moveOn false, so focus stays on
        // the row, unlike a mouse click.
        if (points == 1 || points == 2)
            emit row()->pointsChosen(points, false);
    }
    QVariant maximumValue() const override { return 2; }
    QVariant minimumValue() const override { return 1; }
    QVariant minimumStepSize() const override { return 1; }

private:
    // rowFactory builds this interface only for widgets whose class name is OwnPointsRow, which
    // the cast relies on.
    OwnPointsRow *row() const { return static_cast<OwnPointsRow *>(widget()); }
};

QAccessibleInterface *rowFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("OwnPointsRow") && object->isWidgetType())
        return new RowAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

bool isDigit(const QString &text)
{
    return text.size() == 1 && text.at(0) >= u'0' && text.at(0) <= u'9';
}

} // namespace

OwnPointsRow::OwnPointsRow(int line, QWidget *parent) : QWidget(parent), m_line(line)
{
    // The comma expression lets the static initialiser install the factory once per process, on
    // the first row built, however many rows follow.
    static const bool installed = (QAccessible::installFactory(rowFactory), true);
    Q_UNUSED(installed);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(RowSize);
    // paintEvent fills the whole rect before anything else, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(DesignFont::sans(8.25, false));
}

QSize OwnPointsRow::sizeHint() const
{
    return RowSize;
}

void OwnPointsRow::setPoints(int points, int count)
{
    // Anything but 1 or 2 empties the row. An empty row keeps no count, so count() is 0 unless
    // points came with one.
    m_points = points == 1 || points == 2 ? points : 0;
    m_count = m_points ? count : 0;
    // New points discard any pending digits. setTyped signals only if some were there.
    setTyped(QString());
    update();
}

void OwnPointsRow::clear()
{
    setPoints(0);
}

void OwnPointsRow::setPointColour(const QColor &colour)
{
    m_colour = colour;
    update();
}

void OwnPointsRow::setTyped(const QString &typed)
{
    // An unchanged value returns early, so typedChanged is not emitted for every clear of an
    // already empty row.
    if (typed == m_typed)
        return;
    m_typed = typed;
    update();
    emit typedChanged();
}

void OwnPointsRow::takeTyped(bool moveOn)
{
    // Only single digits reach m_typed, at most two of them, so count lies between 0 and 99. "0"
    // and "00" give 0, which is still emitted for the window to judge.
    const int count = m_typed.toInt();
    // The digits are cleared before the signal, so its receivers already see an empty typed().
    setTyped(QString());
    emit countEntered(count, moveOn);
}

void OwnPointsRow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool focused = hasFocus();
    p.fillRect(rect(), focused ? FocusedGround : Ground);
    if (focused) {
        p.setPen(QPen(FocusFrame, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }

    // The middle of the row and the two sides, as a figure's row lights them.
    const double middle = width() / 2.0;
    const double side = width() / 4.0;
    const double y = height() / 2.0;
    auto circle = [&](double x) {
        return QRectF(x - PointDiameter / 2.0, y - PointDiameter / 2.0, PointDiameter,
                      PointDiameter);
    };
    if (m_points == 0) {
        // Where a click puts the points.
        QPen dashed(Ghost, 1, Qt::DashLine);
        p.setPen(dashed);
        p.setBrush(Qt::NoBrush);
        for (double x : {middle - side, middle, middle + side})
            p.drawEllipse(circle(x));
    } else {
        p.setPen(QPen(PointRim, 1));
        p.setBrush(m_colour);
        if (m_points == 1) {
            p.drawEllipse(circle(middle));
        } else {
            p.drawEllipse(circle(middle - side));
            p.drawEllipse(circle(middle + side));
        }
    }

    // The line's number at the left; at the right what is being typed, or the count taken.
    p.setPen(Quiet);
    // At 180 pixels wide: middle 90, side 45, so the left point's edge is at 34 and this box is 30
    // wide. The right box starts at 148 and is also 30 wide.
    const QRect margin(0, 0, int(middle - side - PointDiameter / 2.0) - 4, height());
    p.drawText(margin, Qt::AlignCenter, QString::number(m_line));
    const QRect right(int(middle + side + PointDiameter / 2.0) + 2, 0,
                      width() - int(middle + side + PointDiameter / 2.0) - 4, height());
    if (!m_typed.isEmpty()) {
        QFont bold = font();
        bold.setBold(true);
        p.setFont(bold);
        p.setPen(FocusFrame);
        p.drawText(right, Qt::AlignCenter, m_typed + QStringLiteral("_"));
    } else if (m_count > 0) {
        p.drawText(right, Qt::AlignCenter, QString::number(m_count));
    }
}

void OwnPointsRow::keyPressEvent(QKeyEvent *event)
{
    // Keypad and Shift are masked out so keypad digits and layouts that need Shift for digits
    // still type. Ctrl or Alt with a digit falls through.
    const Qt::KeyboardModifiers mods =
        event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const QString text = event->text();
    if (mods == Qt::NoModifier && isDigit(text)) {
        const QString typed = m_typed + text;
        setTyped(typed);
        // No count has more digits than this: take it without waiting for Enter.
        if (typed.size() >= MaxDigits)
            takeTyped(true);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Pending digits take priority. Otherwise a filled row moves on one line, and an empty one
        // is refused rather than skipped.
        if (!m_typed.isEmpty())
            takeTyped(true);
        else if (m_points != 0)
            emit moveRequested(1);
        else
            emit refused();
        return;
    case Qt::Key_Backspace:
        // Backspace first removes the last typed digit. Only with nothing typed does it ask to go
        // back.
        if (!m_typed.isEmpty())
            setTyped(m_typed.chopped(1));
        else
            emit backRequested();
        return;
    case Qt::Key_Up:
        emit moveRequested(-1);
        return;
    case Qt::Key_Down:
        emit moveRequested(1);
        return;
    case Qt::Key_Left:
        // Four lines make one Mother, so a step of 4 jumps to the same row of the neighbouring
        // Mother.
        emit moveRequested(-4);
        return;
    case Qt::Key_Right:
        emit moveRequested(4);
        return;
    default:
        break;
    }
    // Unhandled keys, Tab among them, go to QWidget's default handling.
    QWidget::keyPressEvent(event);
}

void OwnPointsRow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A click discards pending digits without emitting countEntered, so the click alone decides
    // the points.
    setTyped(QString());
    const double x = event->position().x();
    // The row is split into thirds. At 180 pixels, x from 60 up to but not including 120 gives one
    // point, and anything else gives two.
    const bool middle = x >= width() / 3.0 && x < 2.0 * width() / 3.0;
    emit pointsChosen(middle ? 1 : 2, true);
}

void OwnPointsRow::focusOutEvent(QFocusEvent *event)
{
    // Leaving the row takes what was typed, as a text box keeps it; a window left for another
    // keeps it waiting.
    const Qt::FocusReason reason = event->reason();
    if (!m_typed.isEmpty() && reason != Qt::ActiveWindowFocusReason &&
        reason != Qt::PopupFocusReason)
        takeTyped(false);
    QWidget::focusOutEvent(event);
    // Repaints so that the focus ground and frame are removed.
    update();
}
