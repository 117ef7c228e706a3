// SPDX-License-Identifier: GPL-3.0-or-later
#include "shieldpicture.h"

#include "shieldcaptions.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace
{

constexpr double ShownScale = 0.75; // of the canvas, as the window first shows it
// The scale behind minimumSizeHint: the layout may shrink the shield to 0.4 of the canvas in each
// direction, but not below.
constexpr double SmallestScale = 0.4;

// A place is a picture to a screen reader, known by its name.
QAccessibleInterface *placeInterface(const QString &className, QObject *object)
{
    // Only widgets of the ShieldPlace class are answered here; for any other object, nullptr lets
    // the other installed factories or Qt's default decide.
    if (className != QLatin1String("ShieldPlace") || !object->isWidgetType())
        return nullptr;
    // The role is Graphic; what a screen reader says comes from the accessible name that
    // setContent gives the place.
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
}

} // namespace

ShieldPlace::ShieldPlace(QWidget *parent) : QWidget(parent)
{
    // A static local, so the factory is installed once, on the first place ever made, however many
    // pictures follow; the comma expression yields true only so that it can initialise the static.
    static const bool installed = (QAccessible::installFactory(placeInterface), true);
    Q_UNUSED(installed);
    // Tab reaches a place, but a mouse click on the shield does not move the focus into it.
    setFocusPolicy(Qt::TabFocus);
}

void ShieldPlace::paintEvent(QPaintEvent *)
{
    // Without focus a place draws nothing, so the picture's own drawing beneath it stays visible.
    if (!hasFocus())
        return;
    QPainter p(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
}

ShieldPicture::ShieldPicture(QWidget *parent) : QWidget(parent)
{
    // One place per PlaceCount, sixteen in all. Each stays hidden until setContent has content,
    // and gets its geometry only from placeFigures on a resize.
    for (int i = 0; i < ShieldDrawing::PlaceCount; ++i) {
        auto *place = new ShieldPlace(this);
        place->setObjectName(QStringLiteral("Place_%1").arg(i));
        place->hide();
        m_places[i] = place;
    }
    m_noChart = new QLabel(this);
    m_noChart->setObjectName(QStringLiteral("lblNoChart"));
    m_noChart->setAlignment(Qt::AlignCenter);
    m_noChart->setWordWrap(true);
    m_noChart->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
}

void ShieldPicture::setContent(const std::optional<ShieldDrawing::Content> &content)
{
    m_content = content;
    // The label and the places are never shown together: the label only without content, every
    // place only with it.
    m_noChart->setVisible(!content);
    for (int i = 0; i < ShieldDrawing::PlaceCount; ++i) {
        ShieldPlace *place = m_places[i];
        place->setVisible(bool(content));
        // Names and tooltips are emptied so that nothing keeps telling the figures of a chart no
        // longer shown.
        if (!content) {
            place->setAccessibleName(QString());
            place->setToolTip(QString());
            continue;
        }
        const core::FigureCode code = content->codes[i];
        const core::Language language = content->language;
        const QString caption = ShieldDrawing::placeCaption(i, language);
        const QString name = core::displayName(code, language);
        const QString latin = core::latinName(code);
        // The Reconciler stands in no house, so it takes the three-argument caption. Every other
        // place passes its house number as %2 and so takes the four-argument one.
        place->setAccessibleName(
            i == ShieldDrawing::ReconcilerPlace
                ? ShieldCaptions::PlaceWithoutHouse.in(language).arg(caption, name, latin)
                : ShieldCaptions::PlaceWithHouse.in(language).arg(
                      caption,
                      QString::number(core::houseOfPosition(static_cast<core::ChartPosition>(i))),
                      name, latin));
        place->setToolTip(latin);
    }
    // A repaint is needed because the figures are drawn from m_content, not by the places.
    update();
}

QSize ShieldPicture::sizeHint() const
{
    return (ShieldDrawing::canvasSize() * ShownScale).toSize();
}

QSize ShieldPicture::minimumSizeHint() const
{
    return (ShieldDrawing::canvasSize() * SmallestScale).toSize();
}

void ShieldPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_content)
        ShieldDrawing::paint(p, *m_content, rect());
    else
        p.fillRect(rect(), palette().color(QPalette::Base));
}

void ShieldPicture::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The places move only here. Their rectangles depend on the widget size alone, so setContent
    // never has to reposition them.
    placeFigures();
}

void ShieldPicture::placeFigures()
{
    // This is the same transform that paint derives from rect(), so each place lies over its drawn
    // box; toAlignedRect rounds outward to whole pixels.
    const QTransform toWidget = ShieldDrawing::canvasToTarget(rect());
    for (int i = 0; i < ShieldDrawing::PlaceCount; ++i)
        m_places[i]->setGeometry(toWidget.mapRect(ShieldDrawing::placeRect(i)).toAlignedRect());
    m_noChart->setGeometry(rect().adjusted(12, 12, -12, -12));
}
