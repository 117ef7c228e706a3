#include "pointcell.h"

#include "accessibility.h"

#include <QPainter>

PointCell::PointCell(QWidget *parent) : QWidget(parent)
{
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
    const double d = std::min(width(), height()) - 1.0;
    const QRectF shape = m_oval ? QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5)
                                : QRectF((width() - d) / 2.0, (height() - d) / 2.0, d, d);
    p.setPen(m_bordered ? QPen(palette().color(QPalette::WindowText), 1) : Qt::NoPen);
    p.setBrush(m_fill);
    p.drawEllipse(shape);
}
