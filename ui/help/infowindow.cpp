#include "infowindow.h"

#include "processstate.h"

InfoWindow::InfoWindow(ProcessState &state, QWidget *parent) : SideWindow(parent), m_state(state)
{
    setObjectName(QStringLiteral("Kontakt"));
}

InfoWindow::~InfoWindow() = default;
