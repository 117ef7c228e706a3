// SPDX-License-Identifier: GPL-3.0-or-later
#include "pointcell.h"

#include "accessibility.h"

#include <QPainter>

PointCell::PointCell(QWidget *parent) : QWidget(parent)
{
    // Clicks pass through the cell to the widget beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The figure is told by its name; its points are decoration to a screen reader.
    hideFromAccessibility(this);
}

void PointCell::setFill(const QColor &colour)
{
    m_fill = colour;
    update();
}

void PointCell::setBordered(bool bordered)
{
    m_bordered = bordered;
    update();
}

void PointCell::setOval(bool oval)
{
    m_oval = oval;
    update();
}

void PointCell::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The 1.0 subtracted leaves room for the 1-pixel pen. A 20x14 cell gets a 13x13 circle at
    // (3.5, 0.5); made oval, it gets 19x13 at (0.5, 0.5).
    const double w = (m_oval ? width() : std::min(width(), height())) - 1.0;
    const double h = (m_oval ? height() : std::min(width(), height())) - 1.0;
    const QRectF circle((width() - w) / 2.0, (height() - h) / 2.0, w, h);
    // The border takes the palette's text colour, and the fill is the colour given by setFill.
    p.setPen(m_bordered ? QPen(palette().color(QPalette::WindowText), 1) : Qt::NoPen);
    p.setBrush(m_fill);
    p.drawEllipse(circle);
}
