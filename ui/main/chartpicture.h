// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// The square house chart: twelve triangles and the centre houses, stretched to the widget,
// each field outlined in black and the signs' glyphs in cyan. The houses' elements stand on it.
class ChartPicture : public QWidget
{
    Q_OBJECT
public:
    explicit ChartPicture(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
