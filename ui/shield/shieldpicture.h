// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shielddrawing.h"

#include <QWidget>

#include <array>
#include <optional>

class QLabel;

// The place of one figure on the shield: the figure is painted by the picture under it; the
// place tells it to a screen reader and by its tooltip, and takes the keyboard focus.
class ShieldPlace : public QWidget
{
    Q_OBJECT
public:
    explicit ShieldPlace(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The shield, scaled to the widget, or a line saying that there is none yet.
class ShieldPicture : public QWidget
{
    Q_OBJECT
public:
    explicit ShieldPicture(QWidget *parent = nullptr);

    // No content: the line "lblNoChart" in place of the figures.
    void setContent(const std::optional<ShieldDrawing::Content> &content);
    const std::optional<ShieldDrawing::Content> &content() const { return m_content; }
    ShieldPlace *place(int index) const { return m_places[index]; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeFigures();

    std::optional<ShieldDrawing::Content> m_content;
    std::array<ShieldPlace *, ShieldDrawing::PlaceCount> m_places{};
    QLabel *m_noChart = nullptr;
};
