// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidewindow.h"

#include <QCloseEvent>
#include <QKeyEvent>

SideWindow::SideWindow(QWidget *parent) : QMainWindow(parent)
{
    // Qt deletes the window once it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
}

void SideWindow::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    // Only an accepted close emits closed(), so a refused close raises no unload.
    if (event->isAccepted())
        emit closed();
}

void SideWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (closesOnEscape())
            close();
        // A bare Escape is consumed even when closesOnEscape() refuses it, so the base handler
        // never sees it.
        return;
    }
    QMainWindow::keyPressEvent(event);
}
