#pragma once

#include "sidewindow.h"

class ProcessState;

// The figure viewer "Preglednik": the sixteen figures one record at a time, revealed point by
// point, with their descriptions, which edit mode lets the user rewrite.
class FigureViewer : public SideWindow
{
    Q_OBJECT
public:
    explicit FigureViewer(ProcessState &state, QWidget *parent = nullptr);
    ~FigureViewer() override;

signals:
    // Edit mode was switched on: the intro goes, and its music with it.
    void editModeEntered();

private:
    ProcessState &m_state;
};
