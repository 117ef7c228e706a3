// SPDX-License-Identifier: GPL-3.0-or-later
#include "textdatabase.h"

#include "datalog.h"
#include "folderconfig.h"
#include "passwordverifier.h"
#include "schema.h"
#include "sqlitebounds.h"
#include "useredits.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlTableModel>

#include <optional>

// Defines the lcData category. This file and passwordverifier.cpp log their warnings under it, so
// they can be filtered by its category name.
Q_LOGGING_CATEGORY(lcData, "pulvaris.data")

namespace data
{

namespace
{

// databaseFileName and languageOfDatabaseFile both return the first match here. Each language code
// and each file name therefore appears only once.
constexpr std::array<LanguageDatabase, 3> LanguageDatabases{{
    {"hrv", "geom.mdb"},
    {"engl", "engl.mdb"},
    {"germ", "germ.mdb"},
}};

int nextConnectionId()
{
    // Connection names share one process-wide registry in Qt. Each instance takes the next number,
    // giving TextDatabase-1, TextDatabase-2, and so on.
    static int id = 0;
    return ++id;
}

QString fullName(const QString &appFolder, const QString &fileName)
{
    return QDir(appFolder).filePath(fileName);
}

// The names of the tables the program reads, the verifier's last.
QStringList programTables()
{
    // checkTableKinds reports missing names in this order. Putting the verifier last means a
    // missing text table is reported ahead of a missing verifier.
    QStringList names;
    for (const TableSchema &table : textSchema())
        names << table.name;
    return names << QLatin1String(VerifierTable);
}

// A verifier as the builder stored it; empty when a row is missing. The table is known to be a
// plain one by now, and only a few short rows are read of it whatever it holds.
std::optional<PasswordVerifier> readVerifier(const QSqlDatabase &db, QString *error)
{
    // Starts empty with iterations 0. A missing row leaves its field that way, and isComplete()
    // rejects the result.
    PasswordVerifier v;
    QSqlQuery q(db);
    // Because of the substr and the row limit, a crafted table cannot supply long values or many
    // rows. A 16-byte salt and a 32-byte digest need only 32 and 64 hex digits.
    if (!q.exec(QStringLiteral("select name, substr(value, 1, 256) from %1 limit 16")
                    .arg(QLatin1String(VerifierTable)))) {
        *error = describeSqliteError(q.lastError(), db.driver());
        return std::nullopt;
    }
    while (q.next()) {
        const QString name = q.value(0).toString();
        const QString value = q.value(1).toString();
        // Names that are not recognised are ignored. If a name appears twice, the later row's
        // value wins.
        if (name == u"salt")
            v.salt = QByteArray::fromHex(value.toLatin1());
        else if (name == u"iterations")
            v.iterations = value.toInt();
        else if (name == u"verifier")
            v.digest = QByteArray::fromHex(value.toLatin1());
    }
    // next() also returns false on a read error, so an error is told apart from the end of the
    // rows only after the loop.
    if (q.lastError().isValid()) {
        *error = describeSqliteError(q.lastError(), db.driver());
        return std::nullopt;
    }
    return v;
}

// The windows read every row of these small results, so they are fetched whole at once.
void fetchAll(QSqlQueryModel &model)
{
    // QSqlQueryModel otherwise fetches rows in batches as a view scrolls, which would move a read
    // error to some later moment.
    while (model.canFetchMore())
        model.fetchMore();
}

// Lets callers pass the database itself. The driver is forwarded so that an interrupt can be
// traced back to the statement clock.
QString describeSqliteError(const QSqlError &error, const QSqlDatabase &db)
{
    return data::describeSqliteError(error, db.driver());
}

// Only plain tables are read: a view or a virtual table of that name could compute without
// end, and a trigger would run code of the file's own on the viewer's edit.
QString checkTableKinds(const QSqlDatabase &db)
{
    const QStringList names = programTables();
    QStringList quoted;
    for (const QString &name : names)
        quoted << QLatin1Char('\'') + name + QLatin1Char('\'');
    // The same quoted list is tested against both name and tbl_name. A trigger with its own name
    // is therefore still found through the table it belongs to.
    const QString list = quoted.join(QLatin1Char(','));
    QSqlQuery q(db);
    // SQLite compares names without regard to ASCII case, and so does this.
    if (!q.exec(QStringLiteral("select type, lower(name), lower(tbl_name), "
                               "lower(ltrim(substr(coalesce(sql, ''), 1, 40))) from sqlite_master "
                               "where lower(name) in (%1) or lower(tbl_name) in (%1)")
                    .arg(list)))
        return describeSqliteError(q.lastError(), db);
    QStringList tables;
    while (q.next()) {
        const QString type = q.value(0).toString();
        const QString name = q.value(1).toString();
        const QString owner = q.value(2).toString();
        // The statement text was lower-cased, trimmed and cut to 40 characters. simplified() then
        // folds runs of whitespace into single spaces, so "CREATE  VIRTUAL\nTABLE" becomes "create
        // virtual table" and is recognised.
        const QString sql = q.value(3).toString().simplified();
        // Triggers are checked before the name test, because a trigger's own name need not be a
        // program table's name; its owner is.
        if (type == u"trigger")
            return QStringLiteral("the table %1 has a trigger").arg(owner);
        // This skips rows that matched only through tbl_name, such as an index on a program table.
        if (!names.contains(name))
            continue;
        if (type == u"view")
            return QStringLiteral("%1 is a view, not a table").arg(name);
        if (type == u"table" && sql.startsWith(QLatin1String("create virtual")))
            return QStringLiteral("%1 is a virtual table, not a plain table").arg(name);
        if (type == u"table")
            tables << name;
    }
    if (q.lastError().isValid())
        return describeSqliteError(q.lastError(), db);
    // The first missing name, in programTables() order, is the one reported.
    for (const QString &name : names) {
        if (tables.contains(name))
            continue;
        if (name == QLatin1String(VerifierTable))
            return QStringLiteral("the password verifier is missing");
        return QStringLiteral("the table %1 is missing").arg(name);
    }
    return {};
}

// Every column the program reads is there and stored, not computed when it is read.
QString checkColumns(const QSqlDatabase &db)
{
    // A copy, so the verifier table can go through the same loop. Its two columns are the ones
    // readVerifier selects.
    std::vector<TableSchema> tables = textSchema();
    tables.push_back({QLatin1String(VerifierTable), {}, {"name", "value"}});
    for (const TableSchema &table : tables) {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("pragma table_xinfo(%1)").arg(table.name)))
            return describeSqliteError(q.lastError(), db);
        QStringList stored;
        while (q.next()) {
            // Lower-cased so the comparison with the schema's names ignores case, as SQLite itself
            // does.
            const QString column = q.value(1).toString().toLower();
            // Field 6 is the hidden flag. It is 0 for an ordinary column, 1 for a hidden column of
            // a virtual table, and 2 or 3 for a generated column. Any value other than 0 is
            // refused.
            if (q.value(6).toInt() != 0)
                return QStringLiteral("the column %1.%2 is computed, not stored")
                    .arg(table.name, column);
            stored << column;
        }
        if (q.lastError().isValid())
            return describeSqliteError(q.lastError(), db);
        // A table may hold extra columns. Only the listed ones must be present.
        for (const QString &column : table.columns()) {
            if (stored.contains(column))
                continue;
            if (table.name == QLatin1String(VerifierTable))
                return QStringLiteral("the password verifier is missing (no column %1)")
                    .arg(column);
            return QStringLiteral("the column %1.%2 is missing").arg(table.name, column);
        }
    }
    return {};
}

QString checkOpenDatabase(const QSqlDatabase &db, const QString &path, const QString &password)
{
    QSqlQuery q(db);
    // A truncated file still opens; its header then promises more pages than it holds.
    if (!q.exec(QStringLiteral("pragma page_count")) || !q.next())
        return describeSqliteError(q.lastError(), db);
    const qint64 pages = q.value(0).toLongLong();
    if (!q.exec(QStringLiteral("pragma page_size")) || !q.next())
        return describeSqliteError(q.lastError(), db);
    // The header's claim is pages times page size. For example, 100 pages of 4096 bytes need
    // 409600 bytes, so a file of 300000 bytes is reported as truncated.
    if (pages * q.value(0).toLongLong() > QFileInfo(path).size())
        return QStringLiteral("the file is damaged (truncated)");

    // About a millisecond on our files: damage found now falls back like any unusable file,
    // instead of failing a reading later.
    if (!q.exec(QStringLiteral("pragma quick_check(1)")) || !q.next())
        return describeSqliteError(q.lastError(), db);
    if (const QString verdict = q.value(0).toString(); verdict != u"ok")
        return QStringLiteral("the file is damaged (%1)").arg(verdict.left(200));
    // Frees the statement before the next checks run their own queries on the connection.
    q.finish();

    if (const QString error = checkTableKinds(db); !error.isEmpty())
        return error;
    if (const QString error = checkColumns(db); !error.isEmpty())
        return error;

    QString error;
    const std::optional<PasswordVerifier> verifier = readVerifier(db, &error);
    if (!error.isEmpty())
        return error;
    // An absent row and an implausible value are reported the same way.
    if (!verifier || !verifier->isComplete())
        return QStringLiteral("the password verifier is missing");
    // A wrong password and a failed key derivation both end here.
    if (!verifier->matches(password))
        return QStringLiteral("the password does not fit");
    return {};
}

// The result of a query that windows show: read whole when it is made, a failure while reading
// kept as its error, and texts beyond the bound cut.
class TextResult : public QSqlQueryModel
{
public:
    void load(const QString &sql, const QSqlDatabase &db, const QString &source)
    {
        // setQuery runs the statement, and fetchAll reads every row now. An error met while
        // fetching is set only on the query, so it is copied to the model, where callers look
        // first.
        setQuery(sql, db);
        fetchAll(*this);
        if (!lastError().isValid() && query().lastError().isValid())
            setLastError(query().lastError());
        // scan is handed every fetched row together with the source name used in its messages.
        m_cuts.scan(*this, source);
    }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override
    {
        return m_cuts.apply(index, role, QSqlQueryModel::data(index, role));
    }

private:
    LongTextCuts m_cuts;
};

// The help table, with the same rules as any other result.
class HelpTable : public QSqlTableModel
{
public:
    // Created without a parent; the unique_ptr returned by helpTable owns it.
    explicit HelpTable(const QSqlDatabase &db) : QSqlTableModel(nullptr, db) {}

    bool load()
    {
        setTable(helpSource());
        const bool selected = select();
        fetchAll(*this);
        if (!lastError().isValid() && query().lastError().isValid())
            setLastError(query().lastError());
        m_cuts.scan(*this, QStringLiteral("the help table"));
        // Reports failure when select() fails or a fetch error remains. The model is returned to
        // callers either way.
        return selected && !lastError().isValid();
    }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override
    {
        return m_cuts.apply(index, role, QSqlTableModel::data(index, role));
    }

private:
    LongTextCuts m_cuts;
};

} // namespace

// Kaleidoscope, and any value outside the enum, fall through to pjeskarija.
QString readingTable(ReadingMode mode)
{
    switch (mode) {
    case ReadingMode::Business:
        return QStringLiteral("posao");
    case ReadingMode::Affirmations:
        return QStringLiteral("afirmacije");
    case ReadingMode::Kaleidoscope:
        break;
    }
    return QStringLiteral("pjeskarija");
}

const std::array<LanguageDatabase, 3> &languageDatabases()
{
    return LanguageDatabases;
}

// An unknown code gives an empty name. open() then tries only the fallback file.
QString databaseFileName(QStringView languageCode)
{
    for (const LanguageDatabase &l : LanguageDatabases) {
        if (languageCode == QLatin1String(l.languageCode))
            return QLatin1String(l.fileName);
    }
    return {};
}

// Only the bare file name is compared, case-sensitively, so the folder does not matter. For
// example, "/x/engl.mdb" gives "engl".
QString languageOfDatabaseFile(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    for (const LanguageDatabase &l : LanguageDatabases) {
        if (name == QLatin1String(l.fileName))
            return QLatin1String(l.languageCode);
    }
    return {};
}

QString fallbackDatabaseFileName()
{
    return databaseFileName(u"hrv");
}

QString houseQuery(ReadingMode mode, int house, int code)
{
    // Every value is an integer, or a table name from readingTable. For example, Business, house 3
    // and code 7 give "select kuca3 from posao where id= 7".
    return QStringLiteral("select kuca%1 from %2 where id= %3")
        .arg(house)
        .arg(readingTable(mode))
        .arg(code);
}

QString caveAnswerQuery(int textNumber, int caveNumber)
{
    // For example, text 2 of cave 5 gives "select z2 from zmaj where broj=5".
    return QStringLiteral("select z%1 from zmaj where broj=%2").arg(textNumber).arg(caveNumber);
}

QString caveCodeQuery(int caveNumber)
{
    return QStringLiteral("select id from zmaj where broj=%1").arg(caveNumber);
}

QString allFiguresQuery()
{
    return QStringLiteral("select * from pjeskarija order by broj");
}

QString helpSource()
{
    return QStringLiteral("posao");
}

QString OpenResult::message() const
{
    return message(QStringLiteral("Pulvaris cannot open its text database."),
                   QStringLiteral("%1 in the folder %2: %3"));
}

QString OpenResult::message(const QString &heading, const QString &fileLine) const
{
    // The heading comes first, then configError if there is one, then one line per failed file in
    // the order tried. fileLine receives the file name, the absolute folder and the error, in that
    // order.
    QStringList lines{heading};
    if (!configError.isEmpty())
        lines << configError;
    for (const OpenAttempt &attempt : failures) {
        const QFileInfo info(attempt.file);
        lines << fileLine.arg(info.fileName(), info.absolutePath(), attempt.error);
    }
    return lines.join(QLatin1Char('\n'));
}

// Fetches every row, then matches the user's descriptions to rows by their id column, once.
// m_written maps a row number to its text, and data() prefers that text to the database value.
FigureRecordsModel::FigureRecordsModel(const QSqlDatabase &db, UserEdits *edits,
                                       const QString &languageCode, QObject *parent)
    : QSqlQueryModel(parent), m_db(db), m_edits(edits), m_language(languageCode)
{
    setQuery(allFiguresQuery(), m_db);
    fetchAll(*this);
    if (!lastError().isValid() && query().lastError().isValid())
        setLastError(query().lastError());
    if (lastError().isValid())
        qCWarning(lcData).noquote()
            << "cannot read the figure rows:" << describeSqliteError(lastError(), m_db);
    m_cuts.scan(*this, QStringLiteral("the figure rows"));
    // Without UserEdits, setData writes edits into the database through writeRow.
    if (!m_edits)
        return;
    // The user's own descriptions stand over the shipped ones.
    const QHash<int, QString> mine = m_edits->descriptions(m_language);
    for (int row = 0; row < rowCount(); ++row) {
        const auto found = mine.constFind(record(row).value(QStringLiteral("id")).toInt());
        if (found != mine.cend())
            m_written.insert(row, cutLongText(*found));
    }
}

int FigureRecordsModel::descriptionColumn() const
{
    // Gives -1 when the result lacks the column. No index then matches, so no cell becomes
    // editable.
    return record().indexOf(QStringLiteral("preglednik"));
}

Qt::ItemFlags FigureRecordsModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QSqlQueryModel::flags(index);
    if (index.isValid() && index.column() == descriptionColumn())
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant FigureRecordsModel::data(const QModelIndex &index, int role) const
{
    if (index.isValid() && index.column() == descriptionColumn() &&
        (role == Qt::DisplayRole || role == Qt::EditRole)) {
        const auto written = m_written.constFind(index.row());
        if (written != m_written.cend())
            return *written;
    }
    return m_cuts.apply(index, role, QSqlQueryModel::data(index, role));
}

bool FigureRecordsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    // data() already reflects earlier edits. Text that has not changed is accepted without a
    // write.
    if (data(index).toString() == value.toString())
        return true;
    // What could not be read back whole is not written.
    if (value.toString().size() > MaxTextLength) {
        m_writeError = QStringLiteral("the description is %1 characters long; at most %2 are kept")
                           .arg(value.toString().size())
                           .arg(MaxTextLength);
        qCWarning(lcData).noquote() << "cannot write a description:" << m_writeError;
        return false;
    }
    const int id = record(index.row()).value(QStringLiteral("id")).toInt();
    // When a UserEdits store exists, it takes the edit. The database file is written only when
    // there is none.
    const bool written = m_edits ? m_edits->write(m_language, id, value.toString(), &m_writeError)
                                 : writeRow(id, value.toString());
    if (!written) {
        qCWarning(lcData).noquote()
            << "cannot keep the edited description of figure" << id << "in"
            << (m_edits ? m_edits->path() : m_db.databaseName()) << ":" << m_writeError;
        return false;
    }
    m_writeError.clear();
    // Kept by row number, so data() shows the new text without running the query again.
    m_written.insert(index.row(), value.toString());
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

// One transaction, so that a table with the id twice (or not at all) is left as it was.
bool FigureRecordsModel::writeRow(int id, const QString &text)
{
    if (!m_db.transaction()) {
        m_writeError = describeSqliteError(m_db.lastError(), m_db);
        return false;
    }
    QSqlQuery update(m_db);
    update.prepare(QStringLiteral("update pjeskarija set preglednik = ? where id = ?"));
    update.addBindValue(text);
    update.addBindValue(id);
    if (!update.exec())
        m_writeError = describeSqliteError(update.lastError(), m_db);
    else if (update.numRowsAffected() != 1)
        m_writeError = QStringLiteral("%1 figure rows have the id %2; one was expected")
                           .arg(update.numRowsAffected())
                           .arg(id);
    else if (!m_db.commit())
        m_writeError = describeSqliteError(m_db.lastError(), m_db);
    else
        return true;
    // The statement is finished first, so it no longer holds the transaction open when the
    // rollback runs.
    update.finish();
    m_db.rollback();
    return false;
}

TextDatabase::TextDatabase()
    : m_connection(QStringLiteral("TextDatabase-%1").arg(nextConnectionId()))
{
}

TextDatabase::~TextDatabase()
{
    close();
}

QString TextDatabase::checkFile(const QString &path, const QString &password)
{
    // Uses a throwaway instance with its own connection, so checking a file leaves any open
    // database untouched. Its destructor removes the connection.
    TextDatabase probe;
    return probe.tryOpen(path, password);
}

QString TextDatabase::tryOpen(const QString &path, const QString &password)
{
    // These filesystem checks run before SQLite opens anything. The reported size uses integer
    // division by 1048576, which rounds down to whole megabytes.
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("the file is missing");
    if (!info.isFile())
        return QStringLiteral("not a file");
    if (!info.isReadable())
        return QStringLiteral("the file cannot be read (no permission)");
    if (info.size() > MaxFileSize)
        return QStringLiteral("the file is too large to be a text database (%1 MB)")
            .arg(info.size() / (1024 * 1024));

    // Drops this instance's earlier connection first, because adding a name that is still
    // registered replaces it with a warning.
    removeConnection();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    m_hasConnection = true;
    db.setDatabaseName(path);
    // While another program holds a lock, SQLite waits up to this many milliseconds before failing
    // with SQLITE_BUSY.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyTimeoutMs));
    QString error;
    if (!db.open())
        error = describeSqliteError(db.lastError(), db);
    else
        error = boundConnection(db, m_bounds);
    if (error.isEmpty())
        error = checkOpenDatabase(db, path, password);
    if (!error.isEmpty()) {
        // The local handle is released before removeConnection, because Qt warns when a connection
        // is removed while a QSqlDatabase still refers to it.
        db = QSqlDatabase();
        removeConnection();
        return error;
    }
    // Set only on success. allFigures later derives the language from this file name.
    m_fileName = path;
    return {};
}

OpenResult TextDatabase::open(const QString &appFolder, const QString &languageCode,
                              const FolderConfig &config)
{
    if (!config.isReadable() || config.databasePassword().isEmpty()) {
        // Closes first, as the other open() does, so a configuration error leaves nothing open.
        close();
        OpenResult result;
        result.configError =
            config.isReadable()
                ? QStringLiteral("the configuration file %1 holds no database password "
                                 "([database] password=)")
                      .arg(config.path())
                : config.error();
        return result;
    }
    return open(appFolder, languageCode, config.databasePassword());
}

OpenResult TextDatabase::open(const QString &appFolder, const QString &languageCode,
                              const QString &password)
{
    close();
    OpenResult result;
    const QString own = databaseFileName(languageCode);
    // For example, "engl" tries engl.mdb and then geom.mdb. "hrv" tries geom.mdb once, and an
    // unknown code tries only geom.mdb.
    QStringList candidates;
    if (!own.isEmpty())
        candidates << own;
    if (own != fallbackDatabaseFileName())
        candidates << fallbackDatabaseFileName();

    for (const QString &name : candidates) {
        const QString path = fullName(appFolder, name);
        const QString error = tryOpen(path, password);
        if (error.isEmpty()) {
            result.ok = true;
            result.file = path;
            return result;
        }
        // Every failure is kept, in the order tried, for message().
        result.failures << OpenAttempt{path, error};
    }
    return result;
}

void TextDatabase::releaseResults()
{
    // The results are released before the connection goes, because their queries run on it.
    m_shared.reset();
    for (auto &house : m_houses)
        house.reset();
}

void TextDatabase::close()
{
    releaseResults();
    removeConnection();
    m_fileName.clear();
}

void TextDatabase::removeConnection()
{
    // Tracked here: the process-wide database may outlive Qt's own list of connections.
    if (!m_hasConnection)
        return;
    m_hasConnection = false;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

bool TextDatabase::isOpen() const
{
    // m_hasConnection is checked first, so a connection that was removed is not looked up by name.
    return m_hasConnection && database().isOpen();
}

QSqlDatabase TextDatabase::database() const
{
    return QSqlDatabase::database(m_connection, false);
}

QString TextDatabase::loadReading(ReadingMode mode, const std::array<int, core::HouseCount> &codes)
{
    // Cleared at the start. After a failure, houseResult therefore gives null for every house
    // rather than the previous reading's texts.
    for (auto &house : m_houses)
        house.reset();
    if (!isOpen())
        return QStringLiteral("no text database is open");

    // One read of the file for all fifteen: a file locked by another program is waited for
    // once, not fifteen times, and the texts come from one state of the file.
    QSqlDatabase db = database();
    if (!db.transaction())
        return describeSqliteError(db.lastError(), db);
    std::array<std::unique_ptr<QSqlQueryModel>, core::HouseCount> houses;
    QString error;
    // Stops at the first house that fails. The houses not yet read stay null, and the whole array
    // is discarded.
    for (int house = 1; house <= core::HouseCount && error.isEmpty(); ++house) {
        houses[house - 1] =
            read(houseQuery(mode, house, codes[house - 1]),
                 QStringLiteral("house %1 of %2").arg(house).arg(readingTable(mode)));
        error = resultError(houses[house - 1].get());
    }
    if (error.isEmpty() && !db.commit())
        error = describeSqliteError(db.lastError(), db);
    if (!error.isEmpty()) {
        // The transaction only read, so rolling it back just ends it.
        db.rollback();
        return error;
    }
    // The old results are replaced only when every house read without error and the commit
    // succeeded.
    m_houses = std::move(houses);
    return {};
}

QSqlQueryModel *TextDatabase::houseResult(int house) const
{
    // A house outside 1 to core::HouseCount gives null.
    return house >= 1 && house <= core::HouseCount ? m_houses[house - 1].get() : nullptr;
}

std::unique_ptr<FigureRecordsModel> TextDatabase::allFigures() const
{
    // The language comes from the open file's name, so edits made while the fallback file is open
    // are kept under that file's language.
    return std::make_unique<FigureRecordsModel>(database(), m_userEdits,
                                                languageOfDatabaseFile(m_fileName));
}

std::unique_ptr<QSqlQueryModel> TextDatabase::read(const QString &sql, const QString &source) const
{
    auto model = std::make_unique<TextResult>();
    model->load(sql, database(), source);
    return model;
}

std::unique_ptr<QSqlQueryModel> TextDatabase::query(const QString &sql) const
{
    // The SQL text itself serves as the source named in messages about cut texts.
    auto model = read(sql, sql);
    if (model->lastError().isValid())
        qCWarning(lcData).noquote() << "query failed:" << sql << ":" << resultError(model.get());
    return model;
}

std::unique_ptr<QSqlTableModel> TextDatabase::helpTable() const
{
    auto model = std::make_unique<HelpTable>(database());
    if (!model->load())
        qCWarning(lcData).noquote() << "cannot read the help table:" << resultError(model.get());
    return model;
}

QString TextDatabase::firstValue(const QSqlQueryModel *model)
{
    if (!model || model->rowCount() == 0)
        return {};
    // Reads the first column of the first row through the model's data(), so the cuts of a
    // TextResult apply.
    return model->data(model->index(0, 0)).toString();
}

QString TextDatabase::resultError(const QSqlQueryModel *model)
{
    if (!model)
        return QStringLiteral("no result");
    QSqlError error = model->lastError();
    // The query's own error is the second source, used when the model holds none.
    if (!error.isValid())
        error = model->query().lastError();
    if (!error.isValid())
        return {};
    return describeSqliteError(error, model->query().driver());
}

} // namespace data
