#pragma once

#include "sidewindow.h"

class ProcessState;

// The info window "Kontakt": the program's name, version and authors, and the makers' mail
// and web links.
class InfoWindow : public SideWindow
{
    Q_OBJECT
public:
    explicit InfoWindow(ProcessState &state, QWidget *parent = nullptr);
    ~InfoWindow() override;

private:
    ProcessState &m_state;
};
