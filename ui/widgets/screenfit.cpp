// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenfit.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>

namespace
{

// The window's own screen; before it has one, the primary screen.
const QScreen *screenOf(const QWidget *window)
{
    const QScreen *screen = window->screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

void fitElements(QWidget *container, double wRatio, double hRatio)
{
    // Only direct children are scaled. A child goes deeper only when it carries the
    // pulvarisContainer property, and Qt's internal "qt_" widgets are left out.
    for (QObject *child : container->children()) {
        auto *element = qobject_cast<QWidget *>(child);
        if (!element || element->isWindow() || element->objectName().startsWith(u"qt_"))
            continue;
        const QRect g = element->geometry();
        // Each property on its own: width, height, left, top, then the font size.
        const int width = int(g.width() * wRatio);
        const int height = int(g.height() * hRatio);
        const int left = int(g.left() * wRatio);
        const int top = int(g.top() * hRatio);
        element->setGeometry(left, top, width, height);
        QFont font = element->font();
        // A font sized in pixels reports -1 here and keeps its size.
        if (font.pointSizeF() > 0) {
            // The size grows by the ratio itself, added, not multiplied.
            font.setPointSizeF(font.pointSizeF() + wRatio);
            element->setFont(font);
        }
        if (element->property("pulvarisContainer").toBool())
            fitElements(element, wRatio, hRatio);
    }
}

} // namespace

QSize screenSizeOf(const QWidget *window)
{
    const QScreen *screen = screenOf(window);
    // With no screen at all, 800x600 is assumed.
    return screen ? screen->size() : QSize(800, 600);
}

void FitFormToScreen(QWidget *window, int designWidth, int designHeight, QSize screen)
{
    // Only a screen exactly 600 pixels high is left alone, whatever the design height.
    if (screen.height() == 600 || designWidth <= 0 || designHeight <= 0)
        return;
    const QSize old = window->size();
    // An empty size returns here, before it could divide the ratios below.
    if (old.isEmpty())
        return;
    // Multiplying before dividing keeps integer precision. A 640x480 window with a design of
    // 800x600 on a 1024x768 screen becomes 819x614.
    const QSize wanted(old.width() * screen.width() / designWidth,
                       old.height() * screen.height() / designHeight);
    window->setFixedSize(wanted);
    const QSize now = window->size();
    // The ratios come from the size the window actually took, so children scale with it.
    const double wRatio = double(now.width()) / old.width();
    const double hRatio = double(now.height()) / old.height();
    auto *main = qobject_cast<QMainWindow *>(window);
    // For a main window only the central widget's children are scaled.
    QWidget *root = main && main->centralWidget() ? main->centralWidget() : window;
    fitElements(root, wRatio, hRatio);
}

QRect availableScreenArea(const QWidget *window)
{
    const QScreen *screen = screenOf(window);
    return screen ? screen->availableGeometry() : QRect();
}

void centreOnScreen(QWidget *window)
{
    const QRect area = availableScreenArea(window);
    // With no screen area to centre on, the window stays where it is.
    if (area.isEmpty())
        return;
    QRect place = window->frameGeometry();
    // frameGeometry includes the title bar and frame, so the whole window is centred, not just its
    // contents.
    place.moveCenter(area.center());
    window->move(place.topLeft());
}
