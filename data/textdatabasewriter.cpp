// SPDX-License-Identifier: GPL-3.0-or-later
#include "textdatabasewriter.h"

#include "figure.h"
#include "passwordverifier.h"
#include "schema.h"

#include <QFile>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace data
{

namespace
{

// Builds the create statement from a schema with all integer columns first and then all text
// columns, so the table's column order follows the schema's two lists one after the other; for
// example, a table t with integer columns {a, b} and text columns {c} gives "create table t (a
// INTEGER, b INTEGER, c TEXT)".
QString createSql(const TableSchema &table)
{
    QStringList columns;
    for (const QString &c : table.integerColumns)
        columns << c + QStringLiteral(" INTEGER");
    for (const QString &c : table.textColumns)
        columns << c + QStringLiteral(" TEXT");
    return QStringLiteral("create table %1 (%2)")
        .arg(table.name, columns.join(QStringLiteral(", ")));
}

// Wraps one connection and keeps the error text of the last failed statement, so a chain of calls
// joined by && stops at the first failure and the caller can read its cause afterwards.
class Writer
{
public:
    explicit Writer(QSqlDatabase db) : m_db(std::move(db)) {}

    bool insert(const QString &table, const QStringList &columns, const QVariantList &values)
    {
        // One placeholder per column; the values are bound positionally, so they must come in the
        // same order as the column names.
        QStringList marks;
        for (qsizetype i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        QSqlQuery q(m_db);
        q.prepare(QStringLiteral("insert into %1 (%2) values (%3)")
                      .arg(table, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
        for (const QVariant &v : values)
            q.addBindValue(v);
        if (!q.exec()) {
            m_error = q.lastError().text();
            return false;
        }
        return true;
    }

    bool exec(const QString &sql)
    {
        QSqlQuery q(m_db);
        if (!q.exec(sql)) {
            m_error = q.lastError().text();
            return false;
        }
        return true;
    }

    QString error() const { return m_error; }

private:
    QSqlDatabase m_db;
    QString m_error;
};

// Makes a list of exactly count entries, padding with empty strings or dropping the surplus; for
// example, two values and a count of 4 give {v0, v1, "", ""}, so a figure with missing texts still
// fills every column.
QVariantList texts(const QStringList &values, int count)
{
    QVariantList list;
    for (int i = 0; i < count; ++i)
        list << (i < values.size() ? values[i] : QString());
    return list;
}

// Creates every schema table and the verifier table, then inserts all rows; returns false at the
// first failing statement, with the cause left in the writer.
bool fill(Writer &w, const LanguageTexts &t, const QString &password)
{
    for (const TableSchema &table : textSchema()) {
        if (!w.exec(createSql(table)))
            return false;
    }
    if (!w.exec(QStringLiteral("create table %1 (name TEXT PRIMARY KEY, value TEXT)")
                    .arg(QLatin1String(VerifierTable))))
        return false;

    const QStringList houses = houseColumns();
    const auto &viewer = core::viewerOrder();
    // Row n takes the code at place n of the viewer order as id and n + 1 as broj, so broj is the
    // figure's 1-based place in that order; the last column holds the figure's description.
    for (int n = 0; n < 16; ++n) {
        const int code = viewer[n];
        if (!w.insert(QStringLiteral("pjeskarija"),
                      QStringList{"id", "broj"} + houses + QStringList{"preglednik"},
                      QVariantList{code, n + 1} +
                          texts(t.pjeskarija.value(code), core::HouseCount) +
                          QVariantList{t.preglednik.value(code)}))
            return false;
    }
    // The business and affirmation tables get one row per figure in viewer order, with the id and
    // the house texts only, no broj.
    for (const auto &[table, grid] : {std::pair{QStringLiteral("posao"), &t.posao},
                                      {QStringLiteral("afirmacije"), &t.afirmacije}}) {
        for (int code : viewer) {
            if (!w.insert(table, QStringList{"id"} + houses,
                          QVariantList{code} + texts(grid->value(code), core::HouseCount)))
                return false;
        }
    }
    // The help row is found by its place: it must be the last row of the table.
    if (!w.insert(QStringLiteral("posao"), QStringList{"id"} + houses,
                  QVariantList{0} + texts(t.help, core::HouseCount)))
        return false;

    const auto &cave = core::caveOrder();
    // The cave rows follow the cave order instead: broj is the 1-based place, then the code, then
    // four texts.
    for (int n = 0; n < 16; ++n) {
        const int code = cave[n];
        if (!w.insert(QStringLiteral("zmaj"), {"broj", "id", "z1", "z2", "z3", "z4"},
                      QVariantList{n + 1, code} + texts(t.zmaj.value(code), 4)))
            return false;
    }

    // The password itself is not written; only the verifier's salt and digest as hex text and its
    // iteration count as a decimal number, one name/value row each.
    const PasswordVerifier v = PasswordVerifier::create(password);
    const QString meta = QLatin1String(VerifierTable);
    return w.insert(meta, {"name", "value"}, {"salt", QString::fromLatin1(v.salt.toHex())}) &&
           w.insert(meta, {"name", "value"}, {"iterations", QString::number(v.iterations)}) &&
           w.insert(meta, {"name", "value"}, {"verifier", QString::fromLatin1(v.digest.toHex())});
}

} // namespace

// Builds the whole database in a temporary folder first and only then copies it to path through
// QSaveFile, so an existing file at path is left as it was when any step fails.
bool writeTextDatabase(const QString &path, const LanguageTexts &t, const QString &password,
                       QString *error)
{
    QTemporaryDir work;
    if (!work.isValid()) {
        *error = QStringLiteral("cannot make a temporary folder");
        return false;
    }
    const QString temp = work.filePath(QStringLiteral("texts.sqlite"));
    // The connection name comes from the address of the texts object, so writes of different
    // LanguageTexts objects use different connection names.
    const QString connection = QStringLiteral("writer-%1").arg(quintptr(&t));
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(temp);
        if (!db.open()) {
            *error = db.lastError().text();
        } else {
            Writer w(db);
            // All inserts run in one transaction; on failure the temporary file is never copied
            // and goes away with its folder when work leaves scope.
            ok = w.exec(QStringLiteral("begin")) && fill(w, t, password) &&
                 w.exec(QStringLiteral("commit"));
            if (!ok)
                *error = w.error();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    if (!ok)
        return false;

    QFile built(temp);
    QSaveFile out(path);
    if (!built.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read back %1: %2").arg(temp, built.errorString());
        return false;
    }
    if (!out.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, out.errorString());
        return false;
    }
    // The result of write is not checked here; QSaveFile remembers a failed write and then reports
    // it from commit, which also leaves the target untouched.
    out.write(built.readAll());
    if (!out.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, out.errorString());
        return false;
    }
    return true;
}

} // namespace data
