#include "shieldwindow.h"

#include "chart.h"
#include "processstate.h"

ShieldWindow::ShieldWindow(ProcessState &state, QWidget *parent)
    : SideWindow(parent), m_state(state)
{
    setObjectName(QStringLiteral("frmShield"));
}

ShieldWindow::~ShieldWindow() = default;

void ShieldWindow::showChart(const core::Chart &) {}

void ShieldWindow::clearChart() {}
