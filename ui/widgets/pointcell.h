// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

// One point cell of a house: the largest circle that fits its box (or, made oval, the ellipse
// that fills it), filled, with or without a thin border. A bordered cell is a point of the
// drawn figure.
class PointCell : public QWidget
{
    Q_OBJECT
public:
    explicit PointCell(QWidget *parent = nullptr);

    void setFill(const QColor &colour);
    QColor fill() const { return m_fill; }
    void setBordered(bool bordered);
    bool isBordered() const { return m_bordered; }
    void setOval(bool oval);
    bool isOval() const { return m_oval; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill;
    bool m_bordered = false;
    bool m_oval = false;
};
