#pragma once

#include "sidewindow.h"

class ProcessState;

// The dragon's cave "zmaj": one figure drawn at random, revealed point by point, and one of
// its four answers.
class CaveWindow : public SideWindow
{
    Q_OBJECT
public:
    explicit CaveWindow(ProcessState &state, QWidget *parent = nullptr);
    ~CaveWindow() override;

private:
    ProcessState &m_state;
};
