// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartpicture.h"

#include "chartlayout.h"

#include <QPainter>
#include <QPainterPath>

ChartPicture::ChartPicture(QWidget *parent) : QWidget(parent)
{
    // The Base role fills the widget, so field 14, whose colour is invalid, shows the same colour
    // as the background.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void ChartPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = width(), h = height();
    // Maps a fraction of the picture to widget pixels; the picture stretches with the widget and
    // is not kept square.
    auto at = [&](QPointF unit) { return QPointF(unit.x() * w, unit.y() * h); };

    QFont glyphFont(QStringLiteral("DejaVu Sans"));
    // The glyph size follows the height: at 533 pixels it is 38, and it is never below 12.
    glyphFont.setPixelSize(std::max(12, int(h / 14)));
    p.setFont(glyphFont);

    for (const ChartLayout::Field &field : ChartLayout::pictureFields()) {
        QPolygonF polygon;
        QPointF centre;
        for (QPointF corner : field.corners) {
            polygon << at(corner);
            centre += corner;
        }
        // The centre is the mean of the corners; for field 1 that is (0.167, 0.5).
        centre /= field.corners.size();
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(field.colour.isValid() ? QBrush(field.colour) : palette().base());
        p.drawPolygon(polygon);
        if (field.house > 12)
            continue;
        // The sign sits towards the outer side of its triangle, clear of the houses' points.
        QPointF spot = centre + (centre - QPointF(0.5, 0.5)) * 0.35;
        spot.setX(std::clamp(spot.x(), 0.04, 0.96));
        spot.setY(std::clamp(spot.y(), 0.05, 0.95));
        // The glyph is centred in a square of side h/7 around its spot.
        const QRectF box(at(spot) - QPointF(h / 14, h / 14), QSizeF(h / 7, h / 7));
        p.setPen(QColor(0, 255, 255));
        // U+FE0E asks for the text form of the sign, so the pen colour applies instead of an emoji
        // picture.
        p.drawText(box, Qt::AlignCenter, ChartLayout::zodiacGlyph(field.house) + QChar(0xFE0E));
    }
}
