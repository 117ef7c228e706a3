// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// One line of dots made by hand, as the row of a figure: empty, one point or two. It takes a
// click (the middle third for one point, a side for two) or a typed count, and leaves the
// counting rule and the moving on to its window.
class OwnPointsRow : public QWidget
{
    Q_OBJECT
public:
    // line: 1 to 16, in the order the lines are made.
    OwnPointsRow(int line, QWidget *parent = nullptr);

    int line() const { return m_line; }
    int points() const { return m_points; }
    // The count the points came from, 0 when they were clicked.
    int count() const { return m_count; }
    // The digits typed and not yet taken.
    const QString &typed() const { return m_typed; }

    void setPoints(int points, int count = 0);
    void clear();
    void setPointColour(const QColor &colour);

    QSize sizeHint() const override;

signals:
    // One or two points chosen by a click or by assistive technology.
    void pointsChosen(int points, bool moveOn);
    // A typed count to be taken (it may be none that makes a line).
    void countEntered(int count, bool moveOn);
    // Enter with nothing typed on an empty row.
    void refused();
    void backRequested();
    // Up and Down by one line, Left and Right by one Mother.
    void moveRequested(int lines);
    void typedChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void takeTyped(bool moveOn);
    void setTyped(const QString &typed);

    int m_line;
    int m_points = 0;
    int m_count = 0;
    QString m_typed;
    QColor m_colour;
};
