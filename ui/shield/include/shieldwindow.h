#pragma once

#include "sidewindow.h"

class ProcessState;

namespace core
{
class Chart;
}

// The shield chart: the current reading as the books draw it, with the classic techniques
// of judgement beside it.
class ShieldWindow : public SideWindow
{
    Q_OBJECT
public:
    explicit ShieldWindow(ProcessState &state, QWidget *parent = nullptr);
    ~ShieldWindow() override;

    // Shows a complete chart; clearChart() empties the shield until the next reading.
    void showChart(const core::Chart &chart);
    void clearChart();

private:
    ProcessState &m_state;
};
