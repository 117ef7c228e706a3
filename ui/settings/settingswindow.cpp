#include "settingswindow.h"

#include "processstate.h"
#include "settingsstore.h"

SettingsWindow::SettingsWindow(ProcessState &state, SettingsStore &store, QWidget *parent)
    : SideWindow(parent), m_state(state), m_store(store)
{
    setObjectName(QStringLiteral("Frmboja"));
}

SettingsWindow::~SettingsWindow() = default;
