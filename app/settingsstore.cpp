/*
 * Reads and writes string settings in INI format, either in the per-user location or in a given
 * file, and files every key under the Opcije section. sync() writes out pending changes and
 * reports whether the store ended without error.
 */
#include "settingsstore.h"

namespace
{
const QString Section = QStringLiteral("Opcije");
}

SettingsStore::SettingsStore()
    : m_settings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                             QStringLiteral("pjeskarija"),
                                             QStringLiteral("pjeskarija")))
{
}

SettingsStore::SettingsStore(const QString &iniFile)
    : m_settings(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
}

QString SettingsStore::get(const QString &key) const
{
    return m_settings->value(Section + QLatin1Char('/') + key).toString();
}

void SettingsStore::save(const QString &key, const QString &value)
{
    m_settings->setValue(Section + QLatin1Char('/') + key, value);
}

bool SettingsStore::sync()
{
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}
