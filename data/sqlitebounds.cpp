// SPDX-License-Identifier: GPL-3.0-or-later
#include "sqlitebounds.h"

#include <QSqlDriver>
#include <QVariant>

#include <chrono>
#include <mutex>

#include <sqlite3.h>

namespace data
{

namespace
{

using Clock = std::chrono::steady_clock;

// Lives as long as the connection: a child of its driver, which closes the handle before its
// children go.
class StatementClock : public QObject
{
public:
    StatementClock(QSqlDriver *driver, int statementMs)
        : QObject(driver), m_budget(std::chrono::milliseconds(statementMs))
    {
        setObjectName(QStringLiteral("pulvaris-statement-clock"));
    }

    // SQLite calls this trace callback as each statement starts. It restarts the deadline, so
    // every top-level statement gets the whole budget. The return value of a trace callback is
    // ignored, and 0 is the conventional one.
    static int onTrace(unsigned type, void *context, void *, void *sql)
    {
        // A trigger's program is traced as "-- TRIGGER name": it belongs to the running statement.
        const char *text = static_cast<const char *>(sql);
        // Trigger programs are skipped, so a trigger cannot push back the deadline of the
        // statement that fired it.
        if (type == SQLITE_TRACE_STMT && !(text && text[0] == '-' && text[1] == '-')) {
            auto *self = static_cast<StatementClock *>(context);
            self->m_deadline = Clock::now() + self->m_budget;
            // Clearing the flag keeps a timeout from an earlier statement from labelling a later
            // interrupt.
            self->m_expired = false;
        }
        return 0;
    }

    // SQLite calls this about every 1000 virtual-machine steps. A nonzero return makes the running
    // statement fail with SQLITE_INTERRUPT. m_expired lets describeSqliteError tell this timeout
    // apart from other interrupts.
    static int onProgress(void *context)
    {
        auto *self = static_cast<StatementClock *>(context);
        if (Clock::now() <= self->m_deadline)
            return 0;
        self->m_expired = true;
        return 1;
    }

    bool expired() const { return m_expired; }
    int budgetMs() const
    {
        return int(std::chrono::duration_cast<std::chrono::milliseconds>(m_budget).count());
    }

private:
    Clock::duration m_budget;
    // Initialised after m_budget because members are built in declaration order. A statement that
    // runs before any trace callback therefore still has a deadline.
    Clock::time_point m_deadline = Clock::now() + m_budget;
    bool m_expired = false;
};

sqlite3 *nativeHandle(const QSqlDatabase &db)
{
    // Qt's SQLite driver exposes its handle as a QVariant whose type name is "sqlite3*". The name
    // check keeps the cast below from reading another driver's handle.
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

} // namespace

QString boundConnection(const QSqlDatabase &db, const SqliteBounds &bounds)
{
    sqlite3 *handle = nativeHandle(db);
    if (!handle)
        return QStringLiteral("the database driver gives no SQLite handle");

    static std::once_flag heap;
    // The heap limit applies to the whole process, so it is set once, when the first connection is
    // bound, and covers all later connections.
    std::call_once(heap, [] { sqlite3_hard_heap_limit64(MaxSqliteHeapBytes); });

    // Far above what our queries and tables need, far below what a made-up file could ask for.
    sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, MaxValueBytes);
    sqlite3_limit(handle, SQLITE_LIMIT_SQL_LENGTH, 100000);
    sqlite3_limit(handle, SQLITE_LIMIT_COLUMN, 100);
    sqlite3_limit(handle, SQLITE_LIMIT_EXPR_DEPTH, 100);
    sqlite3_limit(handle, SQLITE_LIMIT_COMPOUND_SELECT, 10);
    sqlite3_limit(handle, SQLITE_LIMIT_VDBE_OP, 100000);
    sqlite3_limit(handle, SQLITE_LIMIT_FUNCTION_ARG, 8);
    // With zero attached databases allowed, ATTACH cannot bring another file into this connection.
    sqlite3_limit(handle, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_limit(handle, SQLITE_LIMIT_LIKE_PATTERN_LENGTH, 100);
    sqlite3_limit(handle, SQLITE_LIMIT_VARIABLE_NUMBER, 20);
    // A depth of 1 means a trigger cannot fire another trigger, on top of triggers being disabled
    // below.
    sqlite3_limit(handle, SQLITE_LIMIT_TRIGGER_DEPTH, 1);

    // The program reads plain tables only: what a file's schema would run is not run.
    int applied = 0;
    // Defensive mode turns off SQLite features that can deliberately corrupt a database file, such
    // as writable_schema. With an untrusted schema, views, triggers and generated columns may call
    // only functions SQLite marks innocuous.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, &applied);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, &applied);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_VIEW, 0, &applied);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, &applied);

    // A driver opened again (a file that failed once) keeps one clock, bound to its new handle.
    delete db.driver()->findChild<QObject *>(QStringLiteral("pulvaris-statement-clock"),
                                             Qt::FindDirectChildrenOnly);
    auto *clock = new StatementClock(db.driver(), bounds.statementMs);
    // Both callbacks receive the clock as their context pointer. The clock must therefore outlive
    // the handle, which its parent, the driver, guarantees.
    sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, &StatementClock::onTrace, clock);
    sqlite3_progress_handler(handle, 1000, &StatementClock::onProgress, clock);
    return {};
}

QString describeSqliteError(const QSqlError &error, const QSqlDriver *driver)
{
    // SQLite's own message is preferred over Qt's wrapping text.
    const QString said = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    bool known = false;
    // Masking an extended code down to its primary code lets one case cover all variants. For
    // example, SQLITE_IOERR_READ is 266, and 266 & 0xff = 10, which is SQLITE_IOERR. A code that
    // is empty or not a number gives the generic wording.
    const int code = error.nativeErrorCode().toInt(&known) & 0xff;
    if (!known)
        return QStringLiteral("cannot be read (%1)").arg(said);
    switch (code) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("the file is locked by another program (%1)").arg(said);
    case SQLITE_CORRUPT:
        return QStringLiteral("the file is damaged (%1)").arg(said);
    case SQLITE_NOTADB:
        return QStringLiteral("not a database (%1)").arg(said);
    case SQLITE_INTERRUPT: {
        const QObject *found =
            driver ? driver->findChild<QObject *>(QStringLiteral("pulvaris-statement-clock"),
                                                  Qt::FindDirectChildrenOnly)
                   : nullptr;
        // The cast relies on the direct child with this name being the StatementClock that
        // boundConnection added.
        const auto *clock = static_cast<const StatementClock *>(found);
        if (clock && clock->expired())
            return QStringLiteral("reading the file took longer than %1 ms and was stopped; the "
                                  "file holds something other than plain texts")
                .arg(clock->budgetMs());
        // An interrupt that did not come from an expired clock keeps SQLite's own wording.
        return QStringLiteral("reading the file was stopped (%1)").arg(said);
    }
    case SQLITE_TOOBIG:
        return QStringLiteral("the file holds a text too long to read (%1)").arg(said);
    case SQLITE_NOMEM:
        // Both a file that would need more than the bound and some damaged ones say so.
        return QStringLiteral("the file cannot be read within the memory allowed, or it is "
                              "damaged (%1)")
            .arg(said);
    case SQLITE_IOERR:
        return QStringLiteral("the disk could not read the file (%1)").arg(said);
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_CANTOPEN:
        return QStringLiteral("the file cannot be opened (%1)").arg(said);
    case SQLITE_READONLY:
        return QStringLiteral("the file cannot be written (%1)").arg(said);
    default:
        break;
    }
    return QStringLiteral("cannot be read (%1)").arg(said);
}

} // namespace data
