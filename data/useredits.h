// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>

namespace data
{

// Descriptions the user rewrote, kept apart from the shipped databases in a small SQLite file
// of the user's own, by language and figure: an upgrade of the shipped texts changes what the
// user did not edit and keeps what the user did.
class UserEdits
{
public:
    // The file is made on the first write; its folder too.
    explicit UserEdits(const QString &path);
    ~UserEdits();
    UserEdits(const UserEdits &) = delete;
    UserEdits &operator=(const UserEdits &) = delete;

    QString path() const { return m_path; }
    // The user's descriptions for the database of one language, by figure code; none when
    // nothing was written yet. A file that cannot be read is logged and reads as none.
    QHash<int, QString> descriptions(const QString &languageCode) const;
    // Keeps one description; false, with the cause, when it could not be written.
    bool write(const QString &languageCode, int code, const QString &text, QString *error);

private:
    bool open(bool create, QString *error) const;

    QString m_path;
    QString m_connection;
};

} // namespace data
