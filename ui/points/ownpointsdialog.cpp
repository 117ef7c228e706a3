#include "ownpointsdialog.h"

#include "processstate.h"

OwnPointsDialog::OwnPointsDialog(ProcessState &state, QWidget *parent)
    : SideWindow(parent), m_state(state)
{
    setObjectName(QStringLiteral("frmOwnPoints"));
}

OwnPointsDialog::~OwnPointsDialog() = default;
