// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QObject>
#include <QStringList>

// The objectNames of everything a screen reader finds below a window, depth first.
inline QStringList accessibleTreeNames(QObject *window)
{
    QStringList names;
    const auto walk = [&names](const auto &self, QAccessibleInterface *node) -> void {
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface *child = node->child(i);
            if (!child || !child->object())
                continue;
            names << child->object()->objectName();
            self(self, child);
        }
    };
    if (QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window))
        walk(walk, root);
    return names;
}
