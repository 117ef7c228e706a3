// SPDX-License-Identifier: GPL-3.0-or-later
#include "localized.h"

#include "widgetslog.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QWidget>

#include <algorithm>
#include <cstring>

// Warnings from the widgets go under this category, so logging rules can switch them on or off by
// its name.
Q_LOGGING_CATEGORY(lcWidgets, "pulvaris.widgets")

namespace
{

// The whole table is searched, so a Name entry counts wherever it stands, before or after the
// element's tooltip.
bool hasName(std::span<const ElementCaption> captions, const char *element)
{
    return std::ranges::any_of(captions, [element](const ElementCaption &caption) {
        return caption.role == CaptionRole::Name && std::strcmp(caption.element, element) == 0;
    });
}

// named: the table gives the element a Name, which a tooltip does not replace.
void setCaption(QObject *element, CaptionRole role, const QString &text, bool named)
{
    if (role == CaptionRole::Name) {
        element->setProperty("accessibleName", text);
        return;
    }
    // Data1First, for example, has an arrow icon and empty text, so in English its accessible name
    // becomes "First figure" as well as its tooltip.
    if (role == CaptionRole::ToolTip) {
        element->setProperty("toolTip", text);
        // An icon is known by its tooltip.
        const QString shown = element->property("text").toString();
        auto *widget = qobject_cast<QWidget *>(element);
        // A tooltip becomes the accessible name only for a label or button that shows no text and
        // has no Name entry.
        if (widget && !named && shown.isEmpty() &&
            (qobject_cast<QLabel *>(element) || qobject_cast<QAbstractButton *>(element)))
            widget->setAccessibleName(text);
        return;
    }
    // The menu is tested before the window case because a QMenu is a popup window, and there
    // setWindowTitle would leave its menu title unchanged. Anything else, a QAction among them,
    // gets its "text" property.
    if (auto *menu = qobject_cast<QMenu *>(element))
        menu->setTitle(text);
    else if (auto *frame = qobject_cast<QGroupBox *>(element))
        frame->setTitle(text);
    else if (auto *widget = qobject_cast<QWidget *>(element); widget && widget->isWindow())
        widget->setWindowTitle(text);
    else
        element->setProperty("text", text);
}

} // namespace

void applyCaptions(QWidget *window, std::span<const ElementCaption> captions,
                   core::Language language)
{
    for (const ElementCaption &caption : captions) {
        const QString name = QString::fromUtf8(caption.element);
        // findChild searches recursively and takes the first object with that name.
        QObject *element =
            name == window->objectName() ? window : window->findChild<QObject *>(name);
        // A missing element is logged and skipped, and the remaining captions are still applied.
        if (!element) {
            qCWarning(lcWidgets) << "no element" << name << "in" << window->objectName()
                                 << "for its caption";
            continue;
        }
        // hasName is asked again for every entry, so a Name entry marks all of that element's
        // entries.
        setCaption(element, caption.role, caption.text.in(language),
                   hasName(captions, caption.element));
    }
}
