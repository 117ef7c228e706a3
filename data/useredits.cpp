// SPDX-License-Identifier: GPL-3.0-or-later
#include "useredits.h"

#include "datalog.h"
#include "sqlitebounds.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace data
{

namespace
{

// Numbers start at 1 and grow with each instance, giving every UserEdits its own connection name.
int nextId()
{
    static int id = 0;
    return ++id;
}

} // namespace

UserEdits::UserEdits(const QString &path)
    : m_path(path), m_connection(QStringLiteral("UserEdits-%1").arg(nextId()))
{
}

// The connection is fetched without opening it, closed, then removed; nothing is done when open
// never created it.
UserEdits::~UserEdits()
{
    if (QSqlDatabase::contains(m_connection)) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

// Reuses an already open connection. Without create and without a file it returns false and leaves
// error untouched, which is how descriptions tells "nothing written yet" from a real failure.
bool UserEdits::open(bool create, QString *error) const
{
    QSqlDatabase db = QSqlDatabase::contains(m_connection)
                          ? QSqlDatabase::database(m_connection, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    if (db.isOpen())
        return true;
    const QFileInfo file(m_path);
    if (!file.exists()) {
        if (!create)
            return false;
        if (!QDir().mkpath(file.absolutePath())) {
            *error = QStringLiteral("the folder %1 cannot be made").arg(file.absolutePath());
            return false;
        }
    } else if (!file.isFile()) {
        *error = QStringLiteral("%1 is not a regular file").arg(m_path);
        return false;
    }
    db.setDatabaseName(m_path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=500"));
    if (!db.open()) {
        *error = describeSqliteError(db.lastError(), db.driver());
        return false;
    }
    // A connection that cannot be bounded is closed, so the next call tries the whole open again.
    if (const QString bounded = boundConnection(db, SqliteBounds{}); !bounded.isEmpty()) {
        *error = bounded;
        db.close();
        return false;
    }
    // The table is created on each fresh open if absent; its key (language, id) allows one
    // description per figure and language.
    QSqlQuery create_(db);
    if (!create_.exec(QStringLiteral("create table if not exists descriptions ("
                                     "language text not null, id integer not null, "
                                     "preglednik text not null, primary key (language, id))"))) {
        *error = describeSqliteError(create_.lastError(), db.driver());
        db.close();
        return false;
    }
    return true;
}

QHash<int, QString> UserEdits::descriptions(const QString &languageCode) const
{
    QHash<int, QString> found;
    QString error;
    // Opened without create, so reading never makes the file or its folder.
    if (!open(false, &error)) {
        if (!error.isEmpty())
            qCWarning(lcData).noquote() << "cannot read the edited descriptions:" << error;
        return found;
    }
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("select id, preglednik from descriptions where language = ?"));
    q.addBindValue(languageCode);
    if (!q.exec()) {
        qCWarning(lcData).noquote()
            << "cannot read the edited descriptions from" << m_path << ":" << q.lastError().text();
        return found;
    }
    while (q.next())
        found.insert(q.value(0).toInt(), q.value(1).toString());
    return found;
}

bool UserEdits::write(const QString &languageCode, int code, const QString &text, QString *error)
{
    if (!open(true, error))
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery q(db);
    // Through the primary key, writing a figure's description again replaces the earlier row
    // instead of adding one.
    q.prepare(QStringLiteral("insert or replace into descriptions (language, id, preglednik) "
                             "values (?, ?, ?)"));
    q.addBindValue(languageCode);
    q.addBindValue(code);
    q.addBindValue(text);
    if (!q.exec()) {
        *error = describeSqliteError(q.lastError(), db.driver());
        return false;
    }
    return true;
}

} // namespace data
