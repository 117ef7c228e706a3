#include "processstate.h"

#include "folderconfig.h"

ProcessState::ProcessState(const QString &appFolder) : m_appFolder(appFolder) {}

core::Language ProcessState::language() const
{
    return core::languageFromCode(currentLanguage).value_or(core::Language::English);
}

data::OpenResult ProcessState::openTextDatabase()
{
    return textDatabase.open(m_appFolder, currentLanguage, data::FolderConfig::read(m_appFolder));
}
