// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsstore.h"

#include "settingslog.h"

#include <QFileInfo>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcSettings, "pulvaris.settings")

namespace
{
// Every key is read and written under this one group of the INI file.
const QString Section = QStringLiteral("Opcije");
}

SettingsStore::SettingsStore() = default;

SettingsStore::SettingsStore(const QString &iniFile) : m_file(iniFile) {}

QString SettingsStore::fileName() const
{
    if (!m_file.isEmpty())
        return m_file;
    // Where QSettings keeps a user's INI file of this application, named here so that the file
    // can be looked at before anything reads it.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/pjeskarija/pjeskarija.ini");
}

// Decided once and cached: a missing file is fine, while a path that is no regular file or is
// larger than MaxFileSize switches the store to an in-memory map for the rest of the run.
bool SettingsStore::inMemory() const
{
    if (m_checked)
        return m_memory.has_value();
    m_checked = true;
    const QFileInfo file(fileName());
    QString problem;
    if (file.exists() && !file.isFile())
        problem = QStringLiteral("is not a regular file");
    else if (file.exists() && file.size() > MaxFileSize)
        problem = QStringLiteral("is too large to be a settings file");
    if (problem.isEmpty())
        return false;
    qCWarning(lcSettings).noquote()
        << QStringLiteral("the settings file %1 %2: the program goes on with its defaults and "
                          "writes nothing into it")
               .arg(file.filePath(), problem);
    // An empty map makes every get return an empty string until save puts a value in it.
    m_memory.emplace();
    return true;
}

QSettings &SettingsStore::settings() const
{
    // The QSettings object is made on first use, which get and save reach only after inMemory
    // found the file usable.
    if (!m_settings)
        m_settings = std::make_unique<QSettings>(fileName(), QSettings::IniFormat);
    return *m_settings;
}

QString SettingsStore::get(const QString &key) const
{
    if (inMemory())
        return m_memory->value(key);
    // A key that is absent reads as an empty string.
    return settings().value(Section + QLatin1Char('/') + key).toString();
}

void SettingsStore::save(const QString &key, const QString &value)
{
    if (inMemory()) {
        m_memory->insert(key, value);
        return;
    }
    settings().setValue(Section + QLatin1Char('/') + key, value);
}

// Returns false both for an unusable file and for a failed write; the status tells a missing
// access right from a file QSettings cannot parse.
bool SettingsStore::sync()
{
    // Logged once already, when the file was found unusable.
    if (inMemory())
        return false;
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
