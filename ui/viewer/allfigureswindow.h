// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figure.h"
#include "sidewindow.h"

// The all-figures chart "frmSveFig": the sixteen figures side by side, static. Opened from the
// viewer, it lives on by itself until its own close box (or Escape) closes it.
class AllFiguresWindow : public SideWindow
{
    Q_OBJECT
public:
    explicit AllFiguresWindow(core::Language language, QWidget *parent = nullptr);

    // The one chart of the program: shown, or brought to the front when already open.
    static AllFiguresWindow *showChart(core::Language language);
    static AllFiguresWindow *openChart();

private:
    void buildFrame(int index, core::Language language);
};
