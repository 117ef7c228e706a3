#include "figureviewer.h"

#include "processstate.h"

FigureViewer::FigureViewer(ProcessState &state, QWidget *parent)
    : SideWindow(parent), m_state(state)
{
    setObjectName(QStringLiteral("Preglednik"));
}

FigureViewer::~FigureViewer() = default;
