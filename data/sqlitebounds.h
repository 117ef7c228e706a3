// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

namespace data
{

// A text database is data from outside: whatever a file holds, no statement run on it may take
// more than a bounded time or memory. These are the bounds set on every connection to one.
struct SqliteBounds {
    int statementMs = 1000; // wall time one statement may run before it is stopped
};

// The largest value one cell may hold when it is read; a longer one fails its query.
inline constexpr int MaxValueBytes = 16 * 1024 * 1024;
// What SQLite may allocate in this process at most.
inline constexpr qint64 MaxSqliteHeapBytes = 128 * 1024 * 1024;

// Sets the bounds on an open QSQLITE connection: the limits on lengths and sizes, no views or
// triggers, a schema that is not trusted, and a progress handler that stops a statement once it
// has run longer than its time. Empty when done, else why it could not be done.
QString boundConnection(const QSqlDatabase &db, const SqliteBounds &bounds);

// What a failed statement says about the file, in words a user can act on, with SQLite's own
// words after them.
QString describeSqliteError(const QSqlError &error, const QSqlDriver *driver);

} // namespace data
