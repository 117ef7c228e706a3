// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QSettings>
#include <QString>

#include <memory>
#include <optional>

// Per-user text values of the program: application "pjeskarija", section "Opcije",
// kept where Linux keeps them (~/.config/pjeskarija/pjeskarija.ini). The file is read on the
// first use of the store, not when it is made, and only when it is a regular file of sane size:
// anything else there (a pipe, a device, a folder) is logged, left alone and never written,
// and the store starts empty, so the program goes on with its defaults.
class SettingsStore
{
public:
    SettingsStore();
    // A store in a file of its own (tests, other tools).
    explicit SettingsStore(const QString &iniFile);

    QString get(const QString &key) const; // empty when the key was never written
    void save(const QString &key, const QString &value);
    // Writes pending values now; false when the store cannot be written.
    bool sync();

    QString fileName() const;

    static constexpr qint64 MaxFileSize = 1024 * 1024;

private:
    QSettings &settings() const;
    // Decided on first use: the values held in memory only, when the file is not to be touched.
    bool inMemory() const;

    QString m_file; // empty: the per-user place
    mutable std::unique_ptr<QSettings> m_settings;
    mutable std::optional<QMap<QString, QString>> m_memory;
    mutable bool m_checked = false;
};

namespace SettingsKey
{
inline const QString Folder = QStringLiteral("pfad");
inline const QString Language = QStringLiteral("jezik");
inline const QString Colour = QStringLiteral("boja");
inline const QString Interval = QStringLiteral("interval");
inline const QString Repeat = QStringLiteral("ponavljanje");
} // namespace SettingsKey
