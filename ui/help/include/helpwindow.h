#pragma once

#include "sidewindow.h"

class ProcessState;

// The help window "frmHelp": the four help topics of the current language.
class HelpWindow : public SideWindow
{
    Q_OBJECT
public:
    explicit HelpWindow(ProcessState &state, QWidget *parent = nullptr);
    ~HelpWindow() override;

private:
    ProcessState &m_state;
};
