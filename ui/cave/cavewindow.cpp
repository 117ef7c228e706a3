#include "cavewindow.h"

#include "processstate.h"

CaveWindow::CaveWindow(ProcessState &state, QWidget *parent) : SideWindow(parent), m_state(state)
{
    setObjectName(QStringLiteral("zmaj"));
}

CaveWindow::~CaveWindow() = default;
