/*
 * Creates the shared font on first use, opens the text database for the current language and
 * folder, and keeps one function-local ProcessState instance.
 */
#include "processstate.h"

QFont &ProcessState::sharedFont()
{
    if (!m_sharedFont)
        m_sharedFont = std::make_unique<QFont>();
    return *m_sharedFont;
}

data::OpenResult ProcessState::openTextDatabase()
{
    return textDatabase.open(appFolder, currentLanguage, data::readDatabasePassword(appFolder));
}

ProcessState &process()
{
    static ProcessState state;
    return state;
}
