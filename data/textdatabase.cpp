#include "textdatabase.h"

#include "datalog.h"
#include "folderconfig.h"
#include "passwordverifier.h"
#include "schema.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlTableModel>

#include <optional>

Q_LOGGING_CATEGORY(lcData, "pulvaris.data")

namespace data
{

namespace
{

constexpr std::array<LanguageDatabase, 3> LanguageDatabases{{
    {"hrv", "geom.mdb"},
    {"engl", "engl.mdb"},
    {"germ", "germ.mdb"},
}};

int nextConnectionId()
{
    static int id = 0;
    return ++id;
}

QString fullName(const QString &appFolder, const QString &fileName)
{
    return QDir(appFolder).filePath(fileName);
}

// A verifier as the builder stored it; empty when a row is missing.
std::optional<PasswordVerifier> readVerifier(const QSqlDatabase &db)
{
    PasswordVerifier v;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("select name, value from %1").arg(QLatin1String(VerifierTable))))
        return std::nullopt;
    while (q.next()) {
        const QString name = q.value(0).toString();
        const QString value = q.value(1).toString();
        if (name == u"salt")
            v.salt = QByteArray::fromHex(value.toLatin1());
        else if (name == u"iterations")
            v.iterations = value.toInt();
        else if (name == u"verifier")
            v.digest = QByteArray::fromHex(value.toLatin1());
    }
    return v;
}

// The windows read every row of these small results, so they are fetched whole at once.
void fetchAll(QSqlQueryModel &model)
{
    while (model.canFetchMore())
        model.fetchMore();
}

// What a failed statement says about the file, in words a user can act on.
QString describeSqliteError(const QSqlError &error)
{
    const QString text = error.databaseText();
    if (text.contains(QLatin1String("malformed")))
        return QStringLiteral("the file is damaged (%1)").arg(text);
    if (text.contains(QLatin1String("locked")) || text.contains(QLatin1String("busy")))
        return QStringLiteral("the file is locked by another program (%1)").arg(text);
    if (text.contains(QLatin1String("not a database")) || text.contains(QLatin1String("encrypted")))
        return QStringLiteral("not a database (%1)").arg(text);
    return QStringLiteral("cannot be read (%1)").arg(error.text());
}

QString checkOpenDatabase(const QSqlDatabase &db, const QString &path, const QString &password)
{
    QSqlQuery q(db);
    // A truncated file still opens; its header then promises more pages than it holds.
    if (!q.exec(QStringLiteral("pragma page_count")) || !q.next())
        return describeSqliteError(q.lastError());
    const qint64 pages = q.value(0).toLongLong();
    if (!q.exec(QStringLiteral("pragma page_size")) || !q.next())
        return QStringLiteral("not a database");
    if (pages * q.value(0).toLongLong() > QFileInfo(path).size())
        return QStringLiteral("the file is damaged (truncated)");

    const std::optional<PasswordVerifier> verifier = readVerifier(db);
    if (!verifier || !verifier->isComplete())
        return QStringLiteral("the password verifier is missing");
    if (!verifier->matches(password))
        return QStringLiteral("the password does not fit");

    for (const TableSchema &table : textSchema()) {
        const QSqlRecord record = db.record(table.name);
        if (record.isEmpty())
            return QStringLiteral("the table %1 is missing").arg(table.name);
        for (const QString &column : table.columns()) {
            if (!record.contains(column))
                return QStringLiteral("the column %1.%2 is missing").arg(table.name, column);
        }
    }
    return {};
}

} // namespace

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

QString databaseFileName(QStringView languageCode)
{
    for (const LanguageDatabase &l : LanguageDatabases) {
        if (languageCode == QLatin1String(l.languageCode))
            return QLatin1String(l.fileName);
    }
    return {};
}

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
    return QStringLiteral("select kuca%1 from %2 where id= %3")
        .arg(house)
        .arg(readingTable(mode))
        .arg(code);
}

QString caveAnswerQuery(int textNumber, int caveNumber)
{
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

QString passwordConfigPath(const QString &appFolder)
{
    return FolderConfig::pathIn(appFolder);
}

QString readDatabasePassword(const QString &appFolder)
{
    return FolderConfig::read(appFolder).databasePassword();
}

QString OpenResult::message() const
{
    QStringList lines;
    lines << QStringLiteral("Pulvaris cannot open its text database.");
    for (const OpenAttempt &attempt : failures) {
        const QFileInfo info(attempt.file);
        lines << QStringLiteral("%1 in the folder %2: %3")
                     .arg(info.fileName(), info.absolutePath(), attempt.error);
    }
    return lines.join(QLatin1Char('\n'));
}

FigureRecordsModel::FigureRecordsModel(const QSqlDatabase &db, QObject *parent)
    : QSqlQueryModel(parent), m_db(db)
{
    setQuery(allFiguresQuery(), m_db);
    if (lastError().isValid())
        qCWarning(lcData) << "cannot read the figure rows:" << lastError().text();
    fetchAll(*this);
}

int FigureRecordsModel::descriptionColumn() const
{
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
    return QSqlQueryModel::data(index, role);
}

bool FigureRecordsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    if (data(index).toString() == value.toString())
        return true;
    const int id = record(index.row()).value(QStringLiteral("id")).toInt();
    QSqlQuery update(m_db);
    update.prepare(QStringLiteral("update pjeskarija set preglednik = ? where id = ?"));
    update.addBindValue(value.toString());
    update.addBindValue(id);
    if (!update.exec()) {
        m_writeError = update.lastError().text();
        qCWarning(lcData) << "cannot write the description of figure" << id << ":" << m_writeError;
        return false;
    }
    if (update.numRowsAffected() != 1) {
        m_writeError = QStringLiteral("no figure row %1 to write to").arg(id);
        qCWarning(lcData) << m_writeError;
        return false;
    }
    m_writeError.clear();
    m_written.insert(index.row(), value.toString());
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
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
    TextDatabase probe;
    return probe.tryOpen(path, password);
}

QString TextDatabase::tryOpen(const QString &path, const QString &password)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("the file is missing");
    if (!info.isFile())
        return QStringLiteral("not a file");

    removeConnection();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    m_hasConnection = true;
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyTimeoutMs));
    QString error;
    if (!db.open())
        error = db.lastError().text();
    else
        error = checkOpenDatabase(db, path, password);
    if (!error.isEmpty()) {
        db = QSqlDatabase();
        removeConnection();
        return error;
    }
    m_fileName = path;
    return {};
}

OpenResult TextDatabase::open(const QString &appFolder, const QString &languageCode,
                              const QString &password)
{
    close();
    OpenResult result;
    const QString own = databaseFileName(languageCode);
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
        result.failures << OpenAttempt{path, error};
    }
    return result;
}

void TextDatabase::releaseResults()
{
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
    return m_hasConnection && database().isOpen();
}

QSqlDatabase TextDatabase::database() const
{
    return QSqlDatabase::database(m_connection, false);
}

QSqlQueryModel *TextDatabase::loadHouseResult(int house, ReadingMode mode, int code)
{
    if (house < 1 || house > core::HouseCount)
        return nullptr;
    auto &slot = m_houses[house - 1];
    slot = query(houseQuery(mode, house, code));
    return slot.get();
}

QSqlQueryModel *TextDatabase::houseResult(int house) const
{
    return house >= 1 && house <= core::HouseCount ? m_houses[house - 1].get() : nullptr;
}

std::unique_ptr<FigureRecordsModel> TextDatabase::allFigures() const
{
    return std::make_unique<FigureRecordsModel>(database());
}

std::unique_ptr<QSqlQueryModel> TextDatabase::query(const QString &sql) const
{
    auto model = std::make_unique<QSqlQueryModel>();
    model->setQuery(sql, database());
    if (model->lastError().isValid())
        qCWarning(lcData) << "query failed:" << sql << ":" << model->lastError().text();
    return model;
}

std::unique_ptr<QSqlTableModel> TextDatabase::helpTable() const
{
    auto model = std::make_unique<QSqlTableModel>(nullptr, database());
    model->setTable(helpSource());
    if (!model->select())
        qCWarning(lcData) << "cannot read the help table:" << model->lastError().text();
    fetchAll(*model);
    return model;
}

QString TextDatabase::firstValue(const QSqlQueryModel *model)
{
    if (!model || model->rowCount() == 0)
        return {};
    return model->data(model->index(0, 0)).toString();
}

} // namespace data
