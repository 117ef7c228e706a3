// SPDX-License-Identifier: GPL-3.0-or-later
#include "shielddrawing.h"

#include "designfont.h"
#include "shieldcaptions.h"
#include "techniques.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace ShieldDrawing
{

namespace
{

using P = core::ChartPosition;

constexpr double Column = 110;
constexpr double Margin = 20;
constexpr double BoxHeight = 134;
constexpr double RowGap = 42;
constexpr int Columns = 8;
constexpr int Rows = 4;

// Each place by the centre of its column (0 at the left edge, 8 at the right), its row from
// the top and its width, in columns.
struct Place {
    double centre;
    int row;
    double width;
};
constexpr std::array<Place, PlaceCount> Places{{
    {7.5, 0, 0.92}, // Mother 1, on the far right
    {6.5, 0, 0.92},
    {5.5, 0, 0.92},
    {4.5, 0, 0.92},
    {3.5, 0, 0.92}, // Daughter 1, on from the fourth Mother
    {2.5, 0, 0.92},
    {1.5, 0, 0.92},
    {0.5, 0, 0.92},
    {7.0, 1, 1.3}, // Niece 1, under Mothers 1 and 2
    {5.0, 1, 1.3},
    {3.0, 1, 1.3},
    {1.0, 1, 1.3},
    {6.0, 2, 1.9}, // the witness of the first two Nieces, on the right
    {2.0, 2, 1.9},
    {4.0, 3, 1.6}, // the Judge
    {6.0, 3, 1.6}, // the Reconciler beside it
}};

// Points: rows from the box's top, their pitch, the dot and the distance of two dots.
constexpr double PointsTop = 33;
constexpr double PointPitch = 17;
constexpr double Dot = 11;
constexpr double DotSpread = 13;

const QColor Ground(0xf7, 0xf3, 0xea);
const QColor BoxFill(0xff, 0xfd, 0xf8);
const QColor BoxLine(0xb3, 0xa6, 0x8b);
const QColor Lines(0xcd, 0xc3, 0xad);
const QColor CaptionInk(0x6b, 0x5e, 0x45);
const QColor Ink(0x26, 0x26, 0x26);
const QColor DotLine(0x3a, 0x3a, 0x3a);

QFont font(double pixels, bool bold)
{
    QFont f = DesignFont::sans(10, bold);
    f.setPixelSize(qRound(pixels));
    return f;
}

// A line of text centred in its band, made smaller until it fits the width.
void drawFitted(QPainter &p, const QRectF &band, const QString &text, double pixels, bool bold)
{
    QFont f = font(pixels, bold);
    while (f.pixelSize() > 7 && QFontMetricsF(f).horizontalAdvance(text) > band.width() - 4)
        f.setPixelSize(f.pixelSize() - 1);
    p.setFont(f);
    p.drawText(band, Qt::AlignCenter, text);
}

void drawPoints(QPainter &p, const QRectF &box, core::FigureCode code, const QColor &colour)
{
    p.setPen(QPen(DotLine, 1));
    p.setBrush(colour);
    for (int row = 1; row <= core::RowCount; ++row) {
        const double y = box.top() + PointsTop + (row - 1) * PointPitch;
        const double x = box.center().x();
        if (core::rowPoints(code, row) == 1) {
            p.drawEllipse(QPointF(x, y), Dot / 2, Dot / 2);
        } else {
            p.drawEllipse(QPointF(x - DotSpread, y), Dot / 2, Dot / 2);
            p.drawEllipse(QPointF(x + DotSpread, y), Dot / 2, Dot / 2);
        }
    }
}

QPointF topOf(int place)
{
    const QRectF r = placeRect(place);
    return {r.center().x(), r.top()};
}

QPointF bottomOf(int place)
{
    const QRectF r = placeRect(place);
    return {r.center().x(), r.bottom()};
}

// How each figure below the top row is formed, drawn as lines up to the two it adds.
void drawDescent(QPainter &p)
{
    p.setPen(QPen(Lines, 1.5));
    for (int place = 0; place < core::PositionCount; ++place) {
        const auto addends = core::addendsOf(static_cast<P>(place));
        if (!addends)
            continue;
        for (P addend : *addends)
            p.drawLine(bottomOf(static_cast<int>(addend)), topOf(place));
    }
    // The Reconciler comes from the Judge and the first Mother: a dashed line to the Judge.
    const QRectF judge = placeRect(static_cast<int>(P::Judge));
    const QRectF reconciler = placeRect(ReconcilerPlace);
    p.setPen(QPen(Lines, 1.5, Qt::DashLine));
    p.drawLine(QPointF(judge.right(), judge.center().y()),
               QPointF(reconciler.left(), reconciler.center().y()));
}

void drawPlace(QPainter &p, const Content &content, int place)
{
    const QRectF box = placeRect(place);
    const core::FigureCode code = content.codes[place];
    p.setPen(QPen(BoxLine, 1.2, place == ReconcilerPlace ? Qt::DashLine : Qt::SolidLine));
    p.setBrush(BoxFill);
    p.drawRoundedRect(box, 6, 6);

    p.setPen(CaptionInk);
    drawFitted(p, QRectF(box.left(), box.top() + 4, box.width(), 18),
               placeCaption(place, content.language), 12, false);
    drawPoints(p, box, code, content.pointColour);
    p.setPen(Ink);
    drawFitted(p, QRectF(box.left(), box.top() + 96, box.width(), 18),
               core::displayName(code, content.language), 13, true);
    p.setPen(CaptionInk);
    drawFitted(p, QRectF(box.left(), box.top() + 114, box.width(), 16),
               houseCaption(place, content.language), 11, false);
}

} // namespace

QSizeF canvasSize()
{
    return {Columns * Column + 2 * Margin, Rows * BoxHeight + (Rows - 1) * RowGap + 2 * Margin};
}

QRectF placeRect(int place)
{
    if (place < 0 || place >= PlaceCount)
        return {};
    const Place &p = Places[place];
    const double width = p.width * Column;
    return {Margin + p.centre * Column - width / 2, Margin + p.row * (BoxHeight + RowGap), width,
            BoxHeight};
}

QTransform canvasToTarget(const QRectF &target)
{
    const QSizeF canvas = canvasSize();
    const double scale =
        std::min(target.width() / canvas.width(), target.height() / canvas.height());
    const QPointF origin = target.center() - QPointF(canvas.width(), canvas.height()) * scale / 2;
    return QTransform::fromTranslate(origin.x(), origin.y()).scale(scale, scale);
}

Content contentOf(const core::Chart &chart, core::Language language, const QColor &pointColour)
{
    Content content;
    for (int p = 0; p < core::PositionCount; ++p)
        content.codes[p] = chart.code(static_cast<P>(p));
    content.codes[ReconcilerPlace] = core::reconciler(chart).figure;
    content.language = language;
    content.pointColour = pointColour;
    return content;
}

QString placeCaption(int place, core::Language language)
{
    if (place == ReconcilerPlace)
        return ShieldCaptions::Reconciler.in(language);
    return ShieldCaptions::positionName(static_cast<P>(place), language);
}

QString houseCaption(int place, core::Language language)
{
    if (place == ReconcilerPlace)
        return {};
    return ShieldCaptions::HouseNumber.in(language).arg(
        core::houseOfPosition(static_cast<P>(place)));
}

void paint(QPainter &painter, const Content &content, const QRectF &target)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(target, Ground);
    painter.setTransform(canvasToTarget(target), true);
    drawDescent(painter);
    for (int place = 0; place < PlaceCount; ++place)
        drawPlace(painter, content, place);
    painter.restore();
}

} // namespace ShieldDrawing
