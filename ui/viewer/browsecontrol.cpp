// SPDX-License-Identifier: GPL-3.0-or-later
#include "browsecontrol.h"

#include "designfont.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace
{

// Builds a sunken, button-coloured panel whose four glyph buttons surround a centred caption, and
// turns clicks and arrow, Home and End keys on those buttons into moveRequested signals. Whether
// the control is enabled follows two flags, availability and lock, through one update. Locking
// remembers which button held keyboard focus, and unlocking hands focus back to it.
constexpr int ButtonWidth = 20;
constexpr int GlyphSize = 10;

// A triangle pointing left or right, with a bar at its tip for the first and last record;
// the icon's own disabled mode greys it out.
QIcon glyph(BrowseControl::Move move)
{
    const bool left = move == BrowseControl::Move::First || move == BrowseControl::Move::Previous;
    const bool bar = move == BrowseControl::Move::First || move == BrowseControl::Move::Last;
    QPixmap pixmap(GlyphSize, GlyphSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // Barred glyphs put the tip at 2.0 or 8.0 so that the 2-pixel bar fits between the tip and the
    // edge; plain ones sit at 1.5 or 8.5. Either way the base is 6 pixels inward, so a plain left
    // triangle spans x 1.5 to 7.5.
    const double tipX = left ? (bar ? 2.0 : 1.5) : (bar ? 8.0 : 8.5);
    const double baseX = left ? tipX + 6.0 : tipX - 6.0;
    QPainterPath triangle;
    triangle.moveTo(tipX, GlyphSize / 2.0);
    triangle.lineTo(baseX, 1.0);
    triangle.lineTo(baseX, GlyphSize - 1.0);
    triangle.closeSubpath();
    p.drawPath(triangle);
    if (bar)
        p.drawRect(QRectF(left ? 0.0 : GlyphSize - 2.0, 1.0, 2.0, GlyphSize - 2.0));
    return QIcon(pixmap);
}

} // namespace

BrowseControl::BrowseControl(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    // The control stands on the window's teal in the colour of a button, as a control does.
    QPalette own = palette();
    own.setColor(QPalette::Window, own.color(QPalette::Button));
    setPalette(own);
    setAutoFillBackground(true);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    // The order matches Move's enumerators, so m_buttons[i] holds the button for Move(i).
    const std::array<std::pair<Move, const char *>, 4> buttons{{
        {Move::First, "Data1First"},
        {Move::Previous, "Data1Previous"},
        {Move::Next, "Data1Next"},
        {Move::Last, "Data1Last"},
    }};
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("Data1Caption"));
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setFont(DesignFont::sans(8.25, false));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto *button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(buttons[i].second));
        button->setIcon(glyph(buttons[i].first));
        button->setIconSize(QSize(GlyphSize, GlyphSize));
        button->setFixedWidth(ButtonWidth);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        button->setFocusPolicy(Qt::StrongFocus);
        // Key presses on each button reach eventFilter, so the keyboard can browse from whichever
        // button has focus.
        button->installEventFilter(this);
        connect(button, &QToolButton::clicked, this,
                [this, move = buttons[i].first] { emit moveRequested(move); });
        m_buttons[i] = button;
        // The caption goes in before the third button, so it sits between Previous and Next and,
        // with stretch 1, takes all the width the fixed-width buttons leave.
        if (i == 2)
            layout->addWidget(m_caption, 1);
        layout->addWidget(button);
    }
}

QString BrowseControl::text() const
{
    return m_caption->text();
}

void BrowseControl::setText(const QString &text)
{
    m_caption->setText(text);
    // The accessible name follows the caption, so a screen reader announces the current record.
    setAccessibleName(text);
}

void BrowseControl::setLocked(bool locked)
{
    // A repeated lock would otherwise replace the remembered button with whatever focus Qt moved
    // to.
    if (locked == m_locked)
        return;
    m_locked = locked;
    // Focus is read before updateEnabled runs, because disabling the control pushes focus off its
    // buttons.
    QWidget *focused = window()->focusWidget();
    if (locked) {
        const bool onButton =
            std::find(m_buttons.begin(), m_buttons.end(), focused) != m_buttons.end();
        m_focusedButton = onButton ? focused : nullptr;
        updateEnabled();
        // This is where Qt moved focus on disabling; on unlock, focus is restored only if it is
        // still there.
        m_focusWentTo = window()->focusWidget();
        return;
    }
    updateEnabled();
    // The focus goes back only if the user has not taken it elsewhere meanwhile.
    if (m_focusedButton && m_focusedButton->isEnabled() && focused == m_focusWentTo)
        m_focusedButton->setFocus(Qt::OtherFocusReason);
    m_focusedButton = nullptr;
    m_focusWentTo = nullptr;
}

void BrowseControl::setAvailable(bool available)
{
    m_available = available;
    updateEnabled();
}

void BrowseControl::updateEnabled()
{
    // Both conditions must hold: for example, available but locked during a reveal leaves the
    // control greyed out.
    setEnabled(m_available && !m_locked);
}

// From the keyboard, the arrows leaf back and forth and Home and End go to either end.
bool BrowseControl::eventFilter(QObject *watched, QEvent *event)
{
    // A disabled control lets every key through unchanged, so a locked control never emits a move.
    if (event->type() != QEvent::KeyPress || !isEnabled())
        return QFrame::eventFilter(watched, event);
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Home:
        emit moveRequested(Move::First);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
        emit moveRequested(Move::Previous);
        return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
        emit moveRequested(Move::Next);
        return true;
    case Qt::Key_End:
        emit moveRequested(Move::Last);
        return true;
    default:
        return QFrame::eventFilter(watched, event);
    }
}
