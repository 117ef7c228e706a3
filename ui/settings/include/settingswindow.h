#pragma once

#include "sidewindow.h"

class ProcessState;
class SettingsStore;

// The settings window "Frmboja": the colour of the figures' points and the pace of the reveal.
class SettingsWindow : public SideWindow
{
    Q_OBJECT
public:
    SettingsWindow(ProcessState &state, SettingsStore &store, QWidget *parent = nullptr);
    ~SettingsWindow() override;

private:
    ProcessState &m_state;
    SettingsStore &m_store;
};
