// SPDX-License-Identifier: GPL-3.0-or-later
#include "processstate.h"

#include "folderconfig.h"

#include <QStandardPaths>

ProcessState::ProcessState(const QString &appFolder) : m_appFolder(appFolder) {}

// The database and its results go before the edits they may use.
ProcessState::~ProcessState()
{
    // Members are destroyed in reverse order of declaration, so m_userEdits, declared last, would
    // otherwise go before textDatabase and the results that point at it.
    textDatabase.close();
}

QString ProcessState::userEditsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/pjeskarija/descriptions.sqlite");
}

core::Language ProcessState::language() const
{
    // A language code that names no language gives English.
    return core::languageFromCode(currentLanguage).value_or(core::Language::English);
}

data::OpenResult ProcessState::openTextDatabase()
{
    const data::FolderConfig config = data::FolderConfig::read(m_appFolder);
    // Only the exact value "user" sends edits to the user's file; the UserEdits object is made
    // once and reused on each later opening.
    if (config.value(QStringLiteral("descriptions/edits")) == u"user") {
        if (!m_userEdits)
            m_userEdits = std::make_unique<data::UserEdits>(userEditsFile());
        textDatabase.setUserEdits(m_userEdits.get());
    } else {
        textDatabase.setUserEdits(nullptr);
    }
    return textDatabase.open(m_appFolder, currentLanguage, config);
}
