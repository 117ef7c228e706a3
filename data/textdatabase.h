// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figure.h"
#include "longtext.h"
#include "sqlitebounds.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQueryModel>
#include <QString>
#include <QStringView>

#include <array>
#include <memory>

class QSqlTableModel;

namespace data
{
class UserEdits;
}

namespace data
{

class FolderConfig;

enum class ReadingMode { Kaleidoscope, Business, Affirmations };

QString readingTable(ReadingMode mode);

// Which database file serves which LanguageCode.
struct LanguageDatabase {
    const char *languageCode;
    const char *fileName;
};
const std::array<LanguageDatabase, 3> &languageDatabases();
// "geom.mdb", "engl.mdb" or "germ.mdb"; empty for a code that names no language.
QString databaseFileName(QStringView languageCode);
// The LanguageCode whose texts a database file holds; empty for another file.
QString languageOfDatabaseFile(const QString &path);
// Every language falls back to this file.
QString fallbackDatabaseFileName();

// The query texts; keys are whole numbers, so nothing from outside reaches the SQL.
QString houseQuery(ReadingMode mode, int house, int code);
QString caveAnswerQuery(int textNumber, int caveNumber);
QString caveCodeQuery(int caveNumber);
QString allFiguresQuery();
QString helpSource();

struct OpenAttempt {
    QString file;
    QString error;
};

struct OpenResult {
    bool ok = false;
    QString file;                // the file that was opened
    QList<OpenAttempt> failures; // every file that could not be opened, in order tried
    QString configError;         // why the folder's configuration gave no password; no file tried
    bool fellBack() const { return ok && !failures.isEmpty(); }
    // Says which files in which folder could not be opened, for the user.
    QString message() const;
    // The same with the heading and the line of each file ("%1 in the folder %2: %3": name,
    // folder, cause) in the user's language; the causes stay as the database says them.
    QString message(const QString &heading, const QString &fileLine) const;
};

// The editable result of the viewer: every figure row in figure-number order; only the
// description column can be changed, and each change is written to the file at once.
class FigureRecordsModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    // With user edits, a description is written there, not into the database, and the user's
    // text stands where there is one; the language names the database's texts.
    explicit FigureRecordsModel(const QSqlDatabase &db, UserEdits *edits = nullptr,
                                const QString &languageCode = {}, QObject *parent = nullptr);

    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QString lastWriteError() const { return m_writeError; }

private:
    int descriptionColumn() const;
    bool writeRow(int id, const QString &text);

    QSqlDatabase m_db;
    UserEdits *m_edits = nullptr;
    QString m_language;
    QString m_writeError;
    LongTextCuts m_cuts;
    // Descriptions written since the rows were read, by row; the rows themselves stay put,
    // so that a mapper on the model keeps its place.
    QHash<int, QString> m_written;
};

// The one open language database and the results that the windows share.
class TextDatabase
{
public:
    TextDatabase();
    ~TextDatabase();
    TextDatabase(const TextDatabase &) = delete;
    TextDatabase &operator=(const TextDatabase &) = delete;

    // Opens the language's file, else the Croatian one, and makes it the open database.
    OpenResult open(const QString &appFolder, const QString &languageCode, const QString &password);
    // The same with the password of the folder's configuration; a configuration that gives none
    // is named in the result as what is wrong, and no file is tried.
    OpenResult open(const QString &appFolder, const QString &languageCode,
                    const FolderConfig &config);
    // Releases every held result, then closes the database.
    void close();

    bool isOpen() const;
    QString fileName() const { return m_fileName; }
    QSqlDatabase database() const;

    // Checks that a file is a text database that the password opens; empty when it is.
    static QString checkFile(const QString &path, const QString &password);

    // House results: each reading replaces all fifteen.
    QSqlQueryModel *houseResult(int house) const;
    // The fifteen texts of a reading read in one go, in one read of the file, stopping at the
    // first that fails. Empty when all were read; else why not, and no house result is held.
    QString loadReading(ReadingMode mode, const std::array<int, core::HouseCount> &codes);

    // The result slot shared by the figure viewer and the dragon's cave.
    template <typename Model> Model *setSharedResult(std::unique_ptr<Model> model)
    {
        Model *raw = model.get();
        m_shared = std::move(model);
        return raw;
    }
    QAbstractItemModel *sharedResult() const { return m_shared.get(); }
    void releaseSharedResult() { m_shared.reset(); }

    std::unique_ptr<FigureRecordsModel> allFigures() const;
    // Where edited descriptions go instead of the database file (installed, the shipped files
    // are not the user's); none: into the file itself.
    void setUserEdits(UserEdits *edits) { m_userEdits = edits; }
    std::unique_ptr<QSqlQueryModel> query(const QString &sql) const;
    // The whole help table; its help row is the last one.
    std::unique_ptr<QSqlTableModel> helpTable() const;

    // First column of the first row of a query, empty when there is no row.
    static QString firstValue(const QSqlQueryModel *model);
    // Why a result could not be read whole, in words a user can act on; empty when it was.
    // Also a failure while its rows were fetched, which lastError() alone does not show.
    static QString resultError(const QSqlQueryModel *model);

    // How long a locked file is waited for, once for each read.
    void setBusyTimeout(int milliseconds) { m_busyTimeoutMs = milliseconds; }
    // How long one statement may run before it is stopped.
    void setStatementTimeout(int milliseconds) { m_bounds.statementMs = milliseconds; }

    // Larger than this, a file is no text database of ours (they hold well under a megabyte).
    static constexpr qint64 MaxFileSize = 32 * 1024 * 1024;

private:
    QString tryOpen(const QString &path, const QString &password);
    std::unique_ptr<QSqlQueryModel> read(const QString &sql, const QString &source) const;
    void releaseResults();
    void removeConnection();

    QString m_connection;
    QString m_fileName;
    int m_busyTimeoutMs = 500;
    SqliteBounds m_bounds;
    bool m_hasConnection = false;
    std::array<std::unique_ptr<QSqlQueryModel>, core::HouseCount> m_houses;
    std::unique_ptr<QAbstractItemModel> m_shared;
    UserEdits *m_userEdits = nullptr;
};

} // namespace data
