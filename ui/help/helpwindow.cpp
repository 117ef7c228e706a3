#include "helpwindow.h"

#include "processstate.h"

HelpWindow::HelpWindow(ProcessState &state, QWidget *parent) : SideWindow(parent), m_state(state)
{
    setObjectName(QStringLiteral("frmHelp"));
}

HelpWindow::~HelpWindow() = default;
