#pragma once

#include <QSettings>
#include <QString>

#include <memory>

// Per-user text values of the program: application "pjeskarija", section "Opcije",
// kept where Linux keeps them (~/.config/pjeskarija/pjeskarija.ini). The file is read on the
// first use of the store, not when it is made.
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

    QString fileName() const { return settings().fileName(); }

private:
    QSettings &settings() const;

    QString m_file; // empty: the per-user place
    mutable std::unique_ptr<QSettings> m_settings;
};

namespace SettingsKey
{
inline const QString Folder = QStringLiteral("pfad");
inline const QString Language = QStringLiteral("jezik");
inline const QString Colour = QStringLiteral("boja");
inline const QString Interval = QStringLiteral("interval");
inline const QString Repeat = QStringLiteral("ponavljanje");
} // namespace SettingsKey
