// SPDX-License-Identifier: GPL-3.0-or-later
#include "allfigureswindow.h"

#include "designfont.h"
#include "designunits.h"
#include "pointcell.h"
#include "screenfit.h"
#include "viewercaptions.h"

#include <QApplication>
#include <QGroupBox>
#include <QPointer>

namespace
{

constexpr auto units = DesignUnits::rect;

const QColor Teal(0, 192, 192);
const QColor Brown(128, 64, 0);

constexpr QSize ClientSize = DesignUnits::size(10695, 4995);
constexpr int FrameWidth = 1215;
constexpr int FrameHeight = 2340;
constexpr std::array<int, 8> FrameLefts{120, 1440, 2760, 4080, 5400, 6720, 8040, 9360};
constexpr std::array<int, 2> FrameTops{120, 2520};

constexpr int PointWidth = 255;
constexpr int PointHeight = 345;
constexpr int SingleLeft = 480;
constexpr std::array<int, 2> PairLefts{120, 840};
constexpr std::array<int, core::RowCount> RowTops{360, 840, 1320, 1800};
// One frame stands its rows higher than the others.
constexpr int RaisedFrame = 11;
constexpr int Raise = 120;

// Each frame's figure and its place in the chart; read row by row, the places follow the
// viewer's figure numbers.
struct FrameFigure {
    int code;
    int row;
    int column;
};
constexpr std::array<FrameFigure, 16> Frames{{
    {1111, 0, 0}, // Via
    {2222, 0, 1}, // Populus
    {1211, 1, 0}, // Puella
    {1121, 1, 1}, // Puer
    {2111, 1, 6}, // Caput draconis
    {1112, 1, 7}, // Cauda draconis
    {1222, 1, 2}, // Laetitia
    {2221, 1, 3}, // Tristitia
    {2211, 0, 2}, // Fortuna maior
    {1122, 0, 3}, // Fortuna minor
    {2121, 0, 4}, // Acquisitio
    {1212, 0, 5}, // Amissio
    {2112, 0, 6}, // Conjunctio
    {1221, 0, 7}, // Carcer
    {2212, 1, 4}, // Albus
    {2122, 1, 5}, // Rubeus
}};

QPointer<AllFiguresWindow> &openWindow()
{
    static QPointer<AllFiguresWindow> window;
    return window;
}

} // namespace

AllFiguresWindow::AllFiguresWindow(core::Language language, QWidget *parent) : SideWindow(parent)
{
    setObjectName(QStringLiteral("frmSveFig"));
    auto *chart = new QWidget(this);
    chart->setObjectName(QStringLiteral("chart"));
    QPalette teal = chart->palette();
    teal.setColor(QPalette::Window, Teal);
    chart->setPalette(teal);
    chart->setAutoFillBackground(true);
    setCentralWidget(chart);
    for (int i = 0; i < int(Frames.size()); ++i)
        buildFrame(i, language);
    applyCaptions(this, ViewerCaptions::chartElements(), language);

    // Sizeable: the chart keeps its place at the top left of a larger window.
    resize(ClientSize);
    centreOnScreen(this);
}

void AllFiguresWindow::buildFrame(int index, core::Language language)
{
    const FrameFigure &figure = Frames[index];
    auto *frame = new QGroupBox(centralWidget());
    frame->setObjectName(QStringLiteral("Frame1_%1").arg(index));
    frame->setGeometry(
        units(FrameLefts[figure.column], FrameTops[figure.row], FrameWidth, FrameHeight));
    frame->setFont(DesignFont::serif(9));
    frame->setAutoFillBackground(true);

    // The points are decoration to a screen reader; the frame says them row by row.
    QStringList rows;
    const int lift = index == RaisedFrame ? Raise : 0;
    for (int row = 0; row < core::RowCount; ++row) {
        const int points = core::rowPoints(figure.code, row + 1);
        rows << (points == 1 ? ViewerCaptions::OnePoint : ViewerCaptions::TwoPoints).in(language);
        const int top = RowTops[row] - lift;
        const std::vector<int> lefts = points == 1
                                           ? std::vector<int>{SingleLeft}
                                           : std::vector<int>{PairLefts.begin(), PairLefts.end()};
        for (int left : lefts) {
            auto *point = new PointCell(frame);
            point->setOval(true);
            point->setFill(Brown);
            point->setGeometry(units(left, top, PointWidth, PointHeight));
        }
    }
    frame->setAccessibleDescription(
        ViewerCaptions::PointsRowByRow.in(language).arg(rows.join(QStringLiteral(", "))));
}

AllFiguresWindow *AllFiguresWindow::showChart(core::Language language)
{
    QPointer<AllFiguresWindow> &window = openWindow();
    if (window) {
        window->showNormal();
        window->raise();
        window->activateWindow();
        return window;
    }
    window = new AllFiguresWindow(language);
    // It belongs to no other window, so it goes with the program.
    connect(qApp, &QCoreApplication::aboutToQuit, window, [] { delete openWindow(); });
    window->show();
    return window;
}

AllFiguresWindow *AllFiguresWindow::openChart()
{
    return openWindow();
}
