// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <QMap>

namespace data
{

// The application folder's configuration, pulvaris.ini beside the program: the database
// password and the addresses of the info window. Read only from a regular file of sane size,
// so that a device or a pipe in its place cannot hang the program.
class FolderConfig
{
public:
    static constexpr qint64 MaxSize = 64 * 1024;

    // Reads the configuration of a folder; a file that cannot be read leaves it empty with
    // the reason in error().
    static FolderConfig read(const QString &appFolder);
    static QString pathIn(const QString &appFolder);

    QString path() const { return m_path; }
    bool isReadable() const { return m_error.isEmpty(); }
    // Why the file could not be read, in words a user can act on; empty when it could.
    QString error() const { return m_error; }

    QString databasePassword() const { return value(QStringLiteral("database/password")); }
    // Any key as "group/name"; empty when it is not set.
    QString value(const QString &key) const;

private:
    QString m_path;
    QString m_error;
    QMap<QString, QString> m_values;
};

} // namespace data
