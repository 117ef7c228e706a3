// SPDX-License-Identifier: GPL-3.0-or-later
#include "linklabel.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace
{

class LinkInterface : public QAccessibleWidget
{
public:
    // Presents the label to accessibility as a link rather than as static text.
    explicit LinkInterface(LinkLabel *label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        // Without an accessible name of its own, the link is announced by its visible text.
        if (t == QAccessible::Name && own.isEmpty())
            return static_cast<const QLabel *>(widget())->text();
        return own;
    }
    QStringList actionNames() const override
    {
        // A disabled link offers no action, so a screen reader has nothing to press.
        return widget()->isEnabled() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString &action) override
    {
        // Goes through activate(), which checks the enabled state again before emitting.
        if (action == pressAction())
            QMetaObject::invokeMethod(widget(), "activate");
    }
};

QAccessibleInterface *linkFactory(const QString &, QObject *object)
{
    auto *label = qobject_cast<LinkLabel *>(object);
    // Any other object gets nullptr, which leaves it to Qt's other factories.
    return label ? new LinkInterface(label) : nullptr;
}

bool isActivationKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

} // namespace

LinkLabel::LinkLabel(QWidget *parent) : QLabel(parent)
{
    // The static's initialiser runs only for the first LinkLabel built, so the factory is
    // installed once per process.
    static const bool factoryInstalled = (QAccessible::installFactory(linkFactory), true);
    Q_UNUSED(factoryInstalled);
    setTextFormat(Qt::PlainText);
    followEnabled();
}

void LinkLabel::activate()
{
    if (isEnabled())
        emit activated();
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    // Only a left press arms the click; any other button clears it.
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

// A click is a press and a release on the label, as with a button.
void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A press that is dragged out and released outside gives no click. The flag is cleared first,
    // so a later release without a new press does nothing.
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        activate();
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    // Only keys without modifiers activate; Shift+Enter, for example, goes on to QLabel.
    if (isActivationKey(event->key()) && event->modifiers() == Qt::NoModifier) {
        activate();
        return;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    // QLabel draws no focus frame, so one is painted over the text while the label has focus.
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(backgroundRole());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

void LinkLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        followEnabled();
    QLabel::changeEvent(event);
}

void LinkLabel::followEnabled()
{
    // Disabled, the label leaves the tab chain and loses the hand cursor. changeEvent reapplies
    // this at each enabled change.
    setFocusPolicy(isEnabled() ? Qt::StrongFocus : Qt::NoFocus);
    if (isEnabled())
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}
