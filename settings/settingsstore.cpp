#include "settingsstore.h"

#include "settingslog.h"

#include <QFileInfo>

Q_LOGGING_CATEGORY(lcSettings, "pulvaris.settings")

namespace
{
const QString Section = QStringLiteral("Opcije");
}

SettingsStore::SettingsStore() = default;

SettingsStore::SettingsStore(const QString &iniFile) : m_file(iniFile) {}

QSettings &SettingsStore::settings() const
{
    if (!m_settings) {
        m_settings = m_file.isEmpty()
                         ? std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                       QStringLiteral("pjeskarija"),
                                                       QStringLiteral("pjeskarija"))
                         : std::make_unique<QSettings>(m_file, QSettings::IniFormat);
    }
    return *m_settings;
}

QString SettingsStore::get(const QString &key) const
{
    return settings().value(Section + QLatin1Char('/') + key).toString();
}

void SettingsStore::save(const QString &key, const QString &value)
{
    settings().setValue(Section + QLatin1Char('/') + key, value);
}

bool SettingsStore::sync()
{
    QSettings &s = settings();
    s.sync();
    if (s.status() == QSettings::NoError)
        return true;
    const QFileInfo file(s.fileName());
    qCWarning(lcSettings).noquote()
        << "cannot write the settings to" << file.filePath() << ":"
        << (s.status() == QSettings::AccessError ? "no access to the file or its folder"
                                                 : "the file is not a settings file");
    return false;
}
