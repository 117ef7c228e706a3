// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace
{

// Both are dynamic properties on the widget, read by factory each time Qt asks for an interface.
const char *const HiddenProperty = "pulvarisAccessibleHidden";
const char *const FilterProperty = "pulvarisAccessibleFilter";

// Only direct widget children are listed, with windows and hidden widgets skipped, in the order of
// children().
QList<QWidget *> listedChildren(const QWidget *widget)
{
    QList<QWidget *> listed;
    for (QObject *child : widget->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (w && !w->isWindow() && !isHiddenFromAccessibility(w))
            listed << w;
    }
    return listed;
}

// A container that does not list its hidden children.
class FilteringInterface : public QAccessibleWidget
{
public:
    using QAccessibleWidget::QAccessibleWidget;

    // childCount, child and indexOfChild each rebuild the same list, so their indexes agree even
    // after children change.
    int childCount() const override { return int(listedChildren(widget()).size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> children = listedChildren(widget());
        return index >= 0 && index < children.size()
                   ? QAccessible::queryAccessibleInterface(children.at(index))
                   : nullptr;
    }
    // A child that is hidden, or whose object is not a widget, is not found and gives -1.
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child
                   ? int(listedChildren(widget()).indexOf(qobject_cast<QWidget *>(child->object())))
                   : -1;
    }
};

// The widget reports no children, so nothing beneath a hidden widget is reached through it.
class HiddenInterface : public QAccessibleWidget
{
public:
    using QAccessibleWidget::QAccessibleWidget;
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
};

// Returning nullptr lets Qt's other factories answer. A widget marked both hidden and filtering is
// treated as hidden.
QAccessibleInterface *factory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (widget->property(HiddenProperty).toBool())
        return new HiddenInterface(widget);
    if (widget->property(FilterProperty).toBool())
        return new FilteringInterface(widget);
    return nullptr;
}

} // namespace

void hideFromAccessibility(QWidget *widget)
{
    // Installed with the first widget, after the application's own factory for Qt's widgets,
    // so that it is asked first: it answers only for the widgets marked here.
    static const bool installed = (QAccessible::installFactory(factory), true);
    Q_UNUSED(installed);
    // Only the direct parent is marked. A widget with no parent is still marked hidden, but no
    // container filters it out.
    widget->setProperty(HiddenProperty, true);
    if (QWidget *parent = widget->parentWidget())
        parent->setProperty(FilterProperty, true);
}

bool isHiddenFromAccessibility(const QWidget *widget)
{
    return widget->property(HiddenProperty).toBool();
}
