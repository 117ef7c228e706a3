#include "settingsstore.h"

#include "settingslog.h"

#include <QFileInfo>

Q_LOGGING_CATEGORY(lcSettings, "pulvaris.settings")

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
    if (m_settings->status() == QSettings::NoError)
        return true;
    const QFileInfo file(m_settings->fileName());
    qCWarning(lcSettings).noquote()
        << "cannot write the settings to" << file.filePath() << ":"
        << (m_settings->status() == QSettings::AccessError ? "no access to the file or its folder"
                                                           : "the file is not a settings file");
    return false;
}
