// SPDX-License-Identifier: GPL-3.0-or-later
#include "checks.h"
#include "dbfixture.h"
#include "folderconfig.h"
#include "longtext.h"
#include "passwordverifier.h"
#include "textdatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTest>

#include <sys/stat.h>

using data::ReadingMode;
using data::TextDatabase;

// Tests for TextDatabase: each test has DbFixture build text database files in a temporary folder,
// opens them for one language and checks which file was opened, what was reported of the files
// refused, and which texts the queries return. Fixture texts are written as "<language> <table>
// <code> <column>", so each compared string shows exactly which cell it was read from. Most tests
// run the same sequence: write the files, open, call loadReading and then houseResult (or query),
// and read the first value with firstValue. OtherProgram acts as a second connection to the same
// file, used to take locks, change the schema or read raw values behind the tested connection's
// back. Further tests check the limits on hostile schemas, statement time, lock waits, long
// values, damage after opening and configuration files.
class TestTextDatabase : public QObject
{
    Q_OBJECT
private slots:
    // Pairs each generated SQL string with the exact text it must equal, spacing included.
    void queryTexts_data();
    void queryTexts();
    void opensOwnLanguage();
    // Each row spoils germ.mdb in a single way, so the open has to fall back to geom.mdb and name
    // that one fault.
    void fallsBackToCroatian_data();
    void fallsBackToCroatian();
    void failsClearlyWhenNothingOpens();
    void houseResultsComeFromTheRightColumn();
    void missingRowGivesEmptyText();
    void caveQueries();
    void helpRowIsLastInStoredOrder();
    void descriptionEditPersists();
    void failedWriteIsReported();
    void closeReleasesEverything();
    void verifierRejectsWrongPassword();
    void builtDatabasesHoldNoPassword();
    // Each row gives germ.mdb a schema or byte change that reading it could turn into an endless
    // or huge statement.
    void hostileFilesAreRefused_data();
    void hostileFilesAreRefused();
    void statementsAreBounded_data();
    void statementsAreBounded();
    void longTextsAreCutWhereWindowsReadThem_data();
    void longTextsAreCutWhereWindowsReadThem();
    void cutNeverSplitsACharacter();
    void readingOfATooLongTextFails();
    void lockedFileIsNamedAndWaitedForOnce();
    void damageAfterOpenFailsTheReading();
    void configurationIsNamed_data();
    void configurationIsNamed();
};

namespace
{

// One house's text as a reading reads it: all fifteen houses standing on the one figure.
QSqlQueryModel *readHouse(TextDatabase &db, int house, ReadingMode mode, int code)
{
    // Every house gets the same figure code, so house N's text must come from column kucaN of that
    // one row.
    std::array<int, core::HouseCount> codes{};
    codes.fill(code);
    // loadReading returns an error text, empty on success; only then is the house model asked for,
    // so a failed reading gives nullptr, which firstValue turns into an empty text.
    return db.loadReading(mode, codes).isEmpty() ? db.houseResult(house) : nullptr;
}

// Houses 1 to 15 all standing on Via, Populus in the Judge's place.
std::array<int, core::HouseCount> viaReading()
{
    std::array<int, core::HouseCount> codes{};
    codes.fill(1111);
    // Index 14 is house 15, the Judge's place; the test of lock waits expects its text from row
    // 2222.
    codes[14] = 2222;
    return codes;
}

// Overwrites the start of a table's first page as a failing disk would, and counts a change in
// the header, so that a connection holding the pages in its cache reads them again.
bool damageTable(DbFixture &fx, const QString &file, const QString &table)
{
    // The root page and page size are read through a second connection in an inner block, so that
    // connection is gone before the file is written byte by byte.
    qint64 root = 0;
    qint64 pageSize = 0;
    {
        const OtherProgram other(fx.path(file));
        root = other.value("select rootpage from sqlite_master where name = '" + table + "'")
                   .toLongLong();
        pageSize = other.value("pragma page_size").toLongLong();
    }
    QFile f(fx.path(file));
    if (root < 2 || pageSize == 0 || !f.open(QIODevice::ReadWrite))
        return false;
    // Pages are numbered from 1: with root 3 and a page size of 4096 the table's page starts at
    // byte 8192.
    f.seek((root - 1) * pageSize);
    // Sixty-four 0xff bytes replace the page's b-tree header, which SQLite then can't read as any
    // page type.
    f.write(QByteArray(64, '\xff'));
    // Bytes 24 to 27 of an SQLite header are the file change counter; raising its low byte changes
    // the counter even when it wraps from 0xff to 0x00.
    f.seek(24);
    QByteArray counter = f.read(4);
    counter[3] = char(counter[3] + 1);
    f.seek(24);
    // True only if all four counter bytes went back.
    return f.write(counter) == 4;
}

} // namespace

void TestTextDatabase::queryTexts_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("expected");
    // The mode picks the table (Kaleidoscope pjeskarija, Business posao, Affirmations afirmacije),
    // the house picks the column kucaN, and the code becomes the id.
    QTest::newRow("kaleidoscope 1") << data::houseQuery(ReadingMode::Kaleidoscope, 1, 1111)
                                    << "select kuca1 from pjeskarija where id= 1111";
    QTest::newRow("business 3") << data::houseQuery(ReadingMode::Business, 3, 2121)
                                << "select kuca3 from posao where id= 2121";
    QTest::newRow("affirmations 12") << data::houseQuery(ReadingMode::Affirmations, 12, 1112)
                                     << "select kuca12 from afirmacije where id= 1112";
    // A cave answer reads column zN of the row whose broj is given; a cave code reads the id for a
    // broj.
    QTest::newRow("cave answer") << data::caveAnswerQuery(2, 7)
                                 << "select z2 from zmaj where broj=7";
    QTest::newRow("cave code") << data::caveCodeQuery(16) << "select id from zmaj where broj=16";
    QTest::newRow("all figures") << data::allFiguresQuery()
                                 << "select * from pjeskarija order by broj";
}

void TestTextDatabase::queryTexts()
{
    QFETCH(QString, sql);
    // QTEST compares the fetched sql with this row's "expected" column.
    QTEST(sql, "expected");
}

void TestTextDatabase::opensOwnLanguage()
{
    DbFixture fx;
    // A Croatian file stands beside the requested one, so the test fails if the open prefers it.
    QVERIFY(fx.write("geom.mdb", "hrv"));
    QVERIFY(fx.write("germ.mdb", "germ"));
    TextDatabase db;
    const auto result = db.open(fx.folder(), "germ", DbFixture::Password);
    QVERIFY(result.ok);
    QVERIFY(!result.fellBack());
    QCOMPARE(db.fileName(), fx.path("germ.mdb"));
    QCOMPARE(TextDatabase::firstValue(readHouse(db, 1, ReadingMode::Kaleidoscope, 1111)),
             QStringLiteral("germ pjeskarija 1111 kuca1"));
}

void TestTextDatabase::fallsBackToCroatian_data()
{
    QTest::addColumn<QString>("language");
    // The marker "good" means a proper database is built first and then spoiled as the other
    // columns say.
    QTest::addColumn<QByteArray>("bytes"); // what stands in germ.mdb; empty: no file
    QTest::addColumn<bool>("wrongPassword");
    QTest::addColumn<bool>("truncate");
    QTest::addColumn<QString>("dropTable");
    QTest::addColumn<QString>("error"); // what the open says of germ.mdb
    QByteArray random(8192, '\0');
    // A fixed seed makes the 8192 bytes, filled as 2048 quint32 words, the same on every run.
    QRandomGenerator(5).fillRange(reinterpret_cast<quint32 *>(random.data()), random.size() / 4);
    QTest::newRow("missing file") << "germ" << QByteArray() << false << false << QString()
                                  << "the file is missing";
    QTest::newRow("random bytes") << "germ" << random << false << false << QString()
                                  << "not a database";
    QTest::newRow("truncated") << "germ" << QByteArray("good") << false << true << QString()
                               << "the file is damaged";
    QTest::newRow("wrong password") << "germ" << QByteArray("good") << true << false << QString()
                                    << "the password does not fit";
    QTest::newRow("no verifier") << "germ" << QByteArray("good") << false << false
                                 << "pulvaris_meta"
                                 << "the password verifier is missing";
    QTest::newRow("no zmaj table") << "germ" << QByteArray("good") << false << false << "zmaj"
                                   << "the table zmaj is missing";
    // An unknown language has no file of its own; the error column is empty, so only the fallback
    // is checked.
    QTest::newRow("unknown language")
        << "xx" << QByteArray("good") << false << false << QString() << QString();
}

void TestTextDatabase::fallsBackToCroatian()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, wrongPassword);
    QFETCH(bool, truncate);
    QFETCH(QString, dropTable);
    QFETCH(QString, error);
    DbFixture fx;
    QVERIFY(fx.write("geom.mdb", "hrv"));
    if (bytes == "good") {
        // A file built with a different password is otherwise sound, so only the verifier can tell
        // it apart.
        QVERIFY(fx.write("germ.mdb", "germ", wrongPassword ? "other" : DbFixture::Password));
        if (!dropTable.isEmpty())
            QVERIFY(fx.alter("germ.mdb", {"drop table " + dropTable}));
        if (truncate) {
            QFile f(fx.path("germ.mdb"));
            // Halving the file cuts off pages the schema still points to.
            QVERIFY(f.resize(f.size() / 2));
        }
    } else if (!bytes.isEmpty()) {
        QVERIFY(fx.writeBytes("germ.mdb", bytes));
    }
    TextDatabase db;
    const auto result = db.open(fx.folder(), language, DbFixture::Password);
    QVERIFY(result.ok);
    QCOMPARE(db.fileName(), fx.path("geom.mdb"));
    // Only rows naming an error check that germ.mdb is the one failure reported.
    if (!error.isEmpty()) {
        QCOMPARE(result.failures.size(), 1);
        QCOMPARE(result.failures.first().file, fx.path("germ.mdb"));
        QVERIFY2(result.failures.first().error.contains(error),
                 qPrintable(result.failures.first().error));
    }
    // The text read proves the reading really runs on the Croatian file.
    QCOMPARE(TextDatabase::firstValue(readHouse(db, 4, ReadingMode::Business, 2222)),
             QStringLiteral("hrv posao 2222 kuca4"));
}

void TestTextDatabase::failsClearlyWhenNothingOpens()
{
    DbFixture fx;
    // engl.mdb is never written and geom.mdb holds garbage, so both candidates fail and both must
    // be named.
    QVERIFY(fx.writeBytes("geom.mdb", "not a database at all"));
    TextDatabase db;
    const auto result = db.open(fx.folder(), "engl", DbFixture::Password);
    QVERIFY(!result.ok);
    QVERIFY(!db.isOpen());
    QCOMPARE(result.failures.size(), 2);
    const QString message = result.message();
    QVERIFY2(message.contains("engl.mdb") && message.contains("geom.mdb"), qPrintable(message));
    // The message names the folder by its absolute path, not just the file names.
    QVERIFY(message.contains(QDir(fx.folder()).absolutePath()));
    QVERIFY(message.contains("missing"));
    // Queries on a closed database give empty texts, not a crash.
    QVERIFY(TextDatabase::firstValue(readHouse(db, 1, ReadingMode::Kaleidoscope, 1111)).isEmpty());
}

void TestTextDatabase::houseResultsComeFromTheRightColumn()
{
    DbFixture fx;
    QVERIFY(fx.write("engl.mdb", "engl"));
    TextDatabase db;
    QVERIFY(db.open(fx.folder(), "engl", DbFixture::Password).ok);
    for (auto [mode, table] : {std::pair{ReadingMode::Kaleidoscope, "pjeskarija"},
                               {ReadingMode::Business, "posao"},
                               {ReadingMode::Affirmations, "afirmacije"}}) {
        // One reading loads all fifteen houses; each house model must then hold its own column of
        // the mode's table.
        QVERIFY(readHouse(db, 1, mode, 1211));
        for (int house = 1; house <= 15; ++house)
            QCOMPARE(TextDatabase::firstValue(db.houseResult(house)),
                     QStringLiteral("engl %1 1211 kuca%2").arg(table).arg(house));
    }
}

void TestTextDatabase::missingRowGivesEmptyText()
{
    DbFixture fx;
    QVERIFY(fx.write("engl.mdb", "engl"));
    TextDatabase db;
    QVERIFY(db.open(fx.folder(), "engl", DbFixture::Password).ok);
    // The row is deleted through the tested connection, so no other lock stands in the way.
    QVERIFY(QSqlQuery(db.database()).exec("delete from afirmacije where id = 2121"));
    QVERIFY(TextDatabase::firstValue(readHouse(db, 5, ReadingMode::Affirmations, 2121)).isEmpty());
    // A neighbouring id still gives text, so the empty result comes from the missing row and not
    // from a broken reading.
    QVERIFY(!TextDatabase::firstValue(readHouse(db, 6, ReadingMode::Affirmations, 2122)).isEmpty());
}

void TestTextDatabase::caveQueries()
{
    DbFixture fx;
    QVERIFY(fx.write("engl.mdb", "engl"));
    TextDatabase db;
    QVERIFY(db.open(fx.folder(), "engl", DbFixture::Password).ok);
    // In the fixture, broj 3 is figure 1211 and broj 7 is figure 2211.
    auto code = db.query(data::caveCodeQuery(3));
    QCOMPARE(TextDatabase::firstValue(code.get()), QStringLiteral("1211"));
    auto answer = db.query(data::caveAnswerQuery(4, 7));
    QCOMPARE(TextDatabase::firstValue(answer.get()), QStringLiteral("engl zmaj 2211 z4"));
}

void TestTextDatabase::helpRowIsLastInStoredOrder()
{
    DbFixture fx;
    QVERIFY(fx.write("engl.mdb", "engl"));
    TextDatabase db;
    QVERIFY(db.open(fx.folder(), "engl", DbFixture::Password).ok);
    {
        auto help = db.helpTable();
        // The sixteen figure rows plus the help row.
        QCOMPARE(help->rowCount(), 17);
        const QSqlRecord row = help->record(help->rowCount() - 1);
        QCOMPARE(row.value("kuca1").toString(), QStringLiteral("engl help 1"));
        QCOMPARE(row.value("kuca4").toString(), QStringLiteral("engl help 4"));
    }
    // A row added after it takes its place.
    QVERIFY(QSqlQuery(db.database()).exec("insert into posao (id, kuca1) values (1111, 'late')"));
    auto help = db.helpTable();
    QCOMPARE(help->record(help->rowCount() - 1).value("kuca1").toString(), QStringLiteral("late"));
}

void TestTextDatabase::descriptionEditPersists()
{
    DbFixture fx;
    QVERIFY(fx.write("engl.mdb", "engl"));
    {
        TextDatabase db;
        QVERIFY(db.open(fx.folder(), "engl", DbFixture::Password).ok);
        // setSharedResult hands the model to the database, which gives back a pointer to it; close
        // destroys it, as the test of close shows.
        auto *model = db.setSharedResult(db.allFigures());
        QCOMPARE(model->rowCount(), 16);
        const int col = model->record().indexOf("preglednik");
        // Rows are sorted by broj, so row 2 is figure 2211.
        QCOMPARE(model->record(2).value("id").toInt(), 2211); // broj order
        // Only the description column may be edited, never the id in column 0.
        QVERIFY(model->flags(model->index(2, col)) & Qt::ItemIsEditable);
        QVERIFY(!(model->flags(model->index(2, 0)) & Qt::ItemIsEditable));
        // The text includes a line break, which must survive the write and the read back.
        QVERIFY(model->setData(model->index(2, col), "A new line\nand another"));
        QCOMPARE(model->data(model->index(2, col)).toString(),
                 QStringLiteral("A new line\nand another"));
        db.close();
    }
    // A fresh object opening the file proves the edit reached the file and not just the model.
    TextDatabase again;
    QVERIFY(again.open(fx.folder(), "engl", DbFixture::Password).ok);
    auto model = again.allFigures();
    QCOMPARE(model->record(2).value("preglednik").toString(),
             QStringLiteral("A new line\nand another"));
    // The neighbouring row keeps its fixture text, so the edit touched one row only.
    QCOMPARE(model->record(3).value("preglednik").toString(),
             QStringLiteral("engl preglednik 1122"));
}

void TestTextDatabase::failedWriteIsReported()
{
    DbFixture fx;
    QVERIFY(fx.write("engl.mdb", "engl"));
    TextDatabase db;
    // A short busy timeout keeps the failed write quick while the other connection holds its lock.
    db.setBusyTimeout(50);
    QVERIFY(db.open(fx.folder(), "engl", DbFixture::Password).ok);
    auto model = db.allFigures();
    const int col = model->record().indexOf("preglednik");

    {
        // Another program holds the file locked.
        const OtherProgram other(fx.path("engl.mdb"));
        QVERIFY(other.exec("begin exclusive"));
        // The write fails under the lock, and its error is kept on the model instead of being
        // dropped.
        QVERIFY(!model->setData(model->index(0, col), "lost?"));
        QVERIFY(!model->lastWriteError().isEmpty());
        QVERIFY(other.exec("rollback"));
    }

    // Once the lock is gone the same edit goes through.
    QVERIFY(model->setData(model->index(0, col), "kept"));
    QVERIFY(model->lastWriteError().isEmpty());

    // A figure whose id stands twice in the table: neither row is written.
    const OtherProgram other(fx.path("engl.mdb"));
    // The twin gets broj 99 and so sorts after the loaded rows; row 2 still shows the first 2211.
    QVERIFY(other.exec("insert into pjeskarija (id, broj, preglednik) values (2211, 99, 'twin')"));
    QCOMPARE(model->record(2).value("id").toInt(), 2211);
    // With two rows for one id, the write is refused and names the id rather than updating both.
    QVERIFY(!model->setData(model->index(2, col), "doubled?"));
    QVERIFY(model->lastWriteError().contains("2211"));
    QCOMPARE(other.value("select count(*) from pjeskarija where preglednik = 'doubled?'"),
             QVariant(0));
    // The model falls back to the stored value rather than showing the refused one.
    QCOMPARE(model->data(model->index(2, col)).toString(), QStringLiteral("engl preglednik 2211"));
}

void TestTextDatabase::closeReleasesEverything()
{
    DbFixture fx;
    QVERIFY(fx.write("engl.mdb", "engl"));
    TextDatabase db;
    QVERIFY(db.open(fx.folder(), "engl", DbFixture::Password).ok);
    // QPointer becomes null once the model is deleted, which shows whether close frees it.
    QPointer<QSqlQueryModel> house = readHouse(db, 15, ReadingMode::Kaleidoscope, 2222);
    db.setSharedResult(db.allFigures());
    QVERIFY(house && db.sharedResult());
    db.close();
    // close deletes both the house results and the shared result it owns.
    QVERIFY(!house);
    QVERIFY(!db.sharedResult());
    QVERIFY(!db.isOpen());
    // Opening again after a close works.
    QVERIFY(db.open(fx.folder(), "engl", DbFixture::Password).ok);
}

void TestTextDatabase::verifierRejectsWrongPassword()
{
    const auto v = data::PasswordVerifier::create("k3vq7mw2z");
    // Matching is exact and case sensitive, and the empty string never matches.
    QVERIFY(v.matches("k3vq7mw2z"));
    QVERIFY(!v.matches("k3vq7mw2Z"));
    QVERIFY(!v.matches(""));
    // Each create draws a new salt, so two verifiers for one password differ.
    QVERIFY(v.salt != data::PasswordVerifier::create("k3vq7mw2z").salt);
    data::PasswordVerifier empty;
    // A verifier that was never created matches nothing, not even an empty password.
    QVERIFY(!empty.matches(""));
}

void TestTextDatabase::builtDatabasesHoldNoPassword()
{
    // The shipped files, byte by byte, in every encoding the password could be stored in.
    const QString appFolder = QStringLiteral(PULVARIS_APP_DIR);
    // The real password comes from the application folder's configuration, and it must not be
    // empty for the test to mean anything.
    const QString password = data::FolderConfig::read(appFolder).databasePassword();
    QVERIFY(!password.isEmpty());
    for (const auto &language : data::languageDatabases()) {
        QFile file(QDir(appFolder).filePath(QLatin1String(language.fileName)));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QByteArray bytes = file.readAll();
        // A file of 4096 bytes or less fails here, so a stub can't pass the search trivially.
        QVERIFY(bytes.size() > 4096);
        for (const QByteArray &form :
             {password.toUtf8(), password.toUtf8().toHex(), password.toUtf8().toBase64(),
              QByteArray(reinterpret_cast<const char *>(password.utf16()), password.size() * 2)}) {
            QVERIFY2(!bytes.contains(form), qPrintable(file.fileName() + ": " + form));
        }
    }
}

void TestTextDatabase::hostileFilesAreRefused_data()
{
    QTest::addColumn<QStringList>("sql"); // run on a good germ.mdb as another program would
    QTest::addColumn<QString>("damage");  // then done to its bytes
    QTest::addColumn<QString>("error");   // what the open says of germ.mdb
    // A recursive query with no stop; any view built on it never finishes if it is run.
    const QString endless =
        "with recursive r(n) as (select 1 union all select n + 1 from r) select ";
    QTest::newRow("endless view as pjeskarija")
        << QStringList{"drop table pjeskarija", "create view pjeskarija as " + endless +
                                                    "n as id, n as broj from r "
                                                    "where n < 0"}
        << QString() << "pjeskarija is a view, not a table";
    QTest::newRow("endless view as pulvaris_meta")
        << QStringList{"drop table pulvaris_meta",
                       "create view pulvaris_meta as " + endless +
                           "'salt' as name, n as value from r where n < 0"}
        << QString() << "pulvaris_meta is a view, not a table";
    // Names are matched without regard to case, so ZMAJ stands for zmaj.
    QTest::newRow("view named in capitals")
        << QStringList{"drop table zmaj", "create view ZMAJ as select 1 as broj"} << QString()
        << "zmaj is a view, not a table";
    QTest::newRow("trigger on posao")
        << QStringList{"create trigger t after update on posao begin select 1; end"} << QString()
        << "the table posao has a trigger";
    QTest::newRow("virtual table")
        << QStringList{"drop table zmaj",
                       "create virtual table zmaj using fts5(broj, id, z1, z2, z3, z4)"}
        << QString() << "zmaj is a virtual table, not a plain table";
    QTest::newRow("computed column")
        << QStringList{"alter table afirmacije add column extra text generated always as "
                       "(printf('%.*c', 1000000, 'x')) virtual"}
        << QString() << "the column afirmacije.extra is computed, not stored";
    QTest::newRow("verifier without its value")
        << QStringList{"drop table pulvaris_meta",
                       "create table pulvaris_meta (name text, other text)"}
        << QString() << "the password verifier is missing (no column value)";
    // The damage column names the table whose first page damageTable overwrites.
    QTest::newRow("damaged table page") << QStringList() << "pjeskarija"
                                        << "the file is damaged";
    // "grow" makes the file one byte larger than TextDatabase::MaxFileSize.
    QTest::newRow("far too large") << QStringList() << "grow"
                                   << "the file is too large to be a text database";
}

void TestTextDatabase::hostileFilesAreRefused()
{
    QFETCH(QStringList, sql);
    QFETCH(QString, damage);
    QFETCH(QString, error);
    DbFixture fx;
    QVERIFY(fx.write("geom.mdb", "hrv"));
    QVERIFY(fx.write("germ.mdb", "germ"));
    // The statements run before any damage to the bytes; an empty list leaves the schema as built.
    QVERIFY(fx.alter("germ.mdb", sql));
    if (damage == "grow") {
        QFile f(fx.path("germ.mdb"));
        QVERIFY(f.resize(TextDatabase::MaxFileSize + 1));
    } else if (!damage.isEmpty()) {
        QVERIFY(damageTable(fx, "germ.mdb", damage));
    }
    QElapsedTimer clock;
    clock.start();
    TextDatabase db;
    const auto result = db.open(fx.folder(), "germ", DbFixture::Password);
    // Five seconds is far below what running any of the endless views would take, so the refusal
    // must come from checks that run nothing.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(result.ok);
    QCOMPARE(db.fileName(), fx.path("geom.mdb"));
    // germ.mdb is the only failure, and the Croatian file opens in its place.
    QCOMPARE(result.failures.size(), 1);
    QVERIFY2(result.failures.first().error.contains(error),
             qPrintable(result.failures.first().error));
}

void TestTextDatabase::statementsAreBounded_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("error");
    QTest::newRow("endless recursion")
        << "with recursive r(n) as (select 1 union all select n + 1 from r) select count(*) "
           "from r"
        << "took longer than 200 ms";
    QTest::newRow("endless sort")
        << "with recursive r(n) as (select 1 union all select n + 1 from r) select n from r "
           "order by n desc limit 1"
        << "took longer than 200 ms";
    // A value of a hundred million bytes passes the time limit but must fail the limit on value
    // length.
    QTest::newRow("huge value") << "select zeroblob(100000000)"
                                << "too long to read";
}

void TestTextDatabase::statementsAreBounded()
{
    QFETCH(QString, sql);
    QFETCH(QString, error);
    DbFixture fx;
    QVERIFY(fx.write("engl.mdb", "engl"));
    TextDatabase db;
    // The limit is set before open, so it holds for the connection from the start.
    db.setStatementTimeout(200);
    QVERIFY(db.open(fx.folder(), "engl", DbFixture::Password).ok);
    // WarningLog collects warnings from here on, so the open's own messages are not counted.
    WarningLog log;
    QElapsedTimer clock;
    clock.start();
    const auto result = db.query(sql);
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(result->lastError().isValid());
    QVERIFY2(TextDatabase::resultError(result.get()).contains(error),
             qPrintable(TextDatabase::resultError(result.get())));
    // Each failed statement is logged once, not once per retry or step.
    QCOMPARE(log.containing("query failed").size(), 1);
    // The connection goes on working.
    QCOMPARE(TextDatabase::firstValue(db.query(data::caveCodeQuery(3)).get()),
             QStringLiteral("1211"));
}

void TestTextDatabase::longTextsAreCutWhereWindowsReadThem_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("house text") << "house";
    QTest::newRow("figure description") << "description";
    QTest::newRow("cave answer") << "cave";
    QTest::newRow("help row") << "help";
}

void TestTextDatabase::longTextsAreCutWhereWindowsReadThem()
{
    QFETCH(QString, where);
    QString longText;
    // Digits 0 to 9 over and over make the kept prefix checkable by position; 100000 characters is
    // well past the 65536 limit.
    for (int i = 0; longText.size() < 100000; ++i)
        longText += QString::number(i % 10);
    data::LanguageTexts texts = DbFixture::texts("engl");
    if (where == "house")
        texts.pjeskarija[1111][0] = longText;
    else if (where == "description")
        texts.preglednik[2211] = longText;
    else if (where == "cave")
        texts.zmaj[2211][3] = longText;
    else
        texts.help[0] = longText;
    DbFixture fx;
    QVERIFY(fx.write("engl.mdb", texts));
    TextDatabase db;
    QVERIFY(db.open(fx.folder(), "engl", DbFixture::Password).ok);

    WarningLog log;
    QString shown;
    if (where == "house") {
        QVERIFY(db.loadReading(ReadingMode::Kaleidoscope, viaReading()).isEmpty());
        shown = TextDatabase::firstValue(db.houseResult(1));
    } else if (where == "description") {
        const auto figures = db.allFigures();
        shown =
            figures->data(figures->index(2, figures->record().indexOf("preglednik"))).toString();
    } else if (where == "cave") {
        shown = TextDatabase::firstValue(db.query(data::caveAnswerQuery(4, 7)).get());
    } else {
        const auto help = db.helpTable();
        shown = help->data(help->index(help->rowCount() - 1, help->record().indexOf("kuca1")))
                    .toString();
    }
    // Exactly 65536 units of the text are kept, followed by the cut mark.
    QCOMPARE(shown.size(), 65536 + data::cutMark().size());
    QVERIFY(shown.startsWith(longText.left(65536)));
    QVERIFY(shown.endsWith("[…]"));
    // One warning for each cut value.
    QCOMPARE(log.containing("is cut to 65536").size(), 1);
}

void TestTextDatabase::cutNeverSplitsACharacter()
{
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
    // The two-unit character starts at unit 65535, so its second half would be unit 65536, the
    // first one past the limit.
    const QString text = QString(65535, 'a') + face + "rest";
    // The whole character is dropped rather than half of it kept, leaving 65535 units and the
    // mark.
    QCOMPARE(data::cutLongText(text), QString(65535, 'a') + data::cutMark());
    // A text of exactly 65536 units stays as it is: the limit itself is allowed.
    QCOMPARE(data::cutLongText(QString(65536, 'a')), QString(65536, 'a'));
}

void TestTextDatabase::readingOfATooLongTextFails()
{
    // Beyond what may be read at all: the reading fails and says why, rather than show nothing.
    data::LanguageTexts texts = DbFixture::texts("engl");
    // Entry 4 of figure 1111 is kuca5; one byte past MaxValueBytes is too long even to read and
    // cut.
    texts.pjeskarija[1111][4] = QString(data::MaxValueBytes + 1, 'x');
    DbFixture fx;
    QVERIFY(fx.write("engl.mdb", texts));
    TextDatabase db;
    QVERIFY(db.open(fx.folder(), "engl", DbFixture::Password).ok);
    const QString error = db.loadReading(ReadingMode::Kaleidoscope, viaReading());
    QVERIFY2(error.contains("the file holds a text too long to read"), qPrintable(error));
    // The whole reading fails, so even house 1, whose own text is fine, has no result.
    QVERIFY(!db.houseResult(1));
}

void TestTextDatabase::lockedFileIsNamedAndWaitedForOnce()
{
    DbFixture fx;
    QVERIFY(fx.write("geom.mdb", "hrv"));
    QVERIFY(fx.write("engl.mdb", "engl"));
    const OtherProgram other(fx.path("engl.mdb"));
    // The second connection is opened before either TextDatabase, so it can lock the file at any
    // time.
    QVERIFY(other.isOpen());

    {
        // Locked at start-up: the next file is opened, and the locked one named as locked.
        QVERIFY(other.exec("begin exclusive"));
        TextDatabase db;
        db.setBusyTimeout(100);
        const auto result = db.open(fx.folder(), "engl", DbFixture::Password);
        QVERIFY(result.ok);
        QCOMPARE(db.fileName(), fx.path("geom.mdb"));
        // The failure is told apart from damage or a wrong password by saying the file is locked.
        QVERIFY2(result.failures.first().error.startsWith("the file is locked by another program"),
                 qPrintable(result.failures.first().error));
        QVERIFY(other.exec("rollback"));
    }

    TextDatabase db;
    db.setBusyTimeout(200);
    QVERIFY(db.open(fx.folder(), "engl", DbFixture::Password).ok);
    // A first reading in another mode shows the connection works before the lock is taken.
    QVERIFY(db.loadReading(ReadingMode::Business, viaReading()).isEmpty());
    QVERIFY(other.exec("begin exclusive"));
    QElapsedTimer clock;
    clock.start();
    const QString error = db.loadReading(ReadingMode::Kaleidoscope, viaReading());
    // One wait of 200 ms for the reading, not one for each of fifteen houses.
    QVERIFY2(clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(error.startsWith("the file is locked by another program"), qPrintable(error));
    // No house keeps a result from a reading that failed.
    for (int house = 1; house <= 15; ++house)
        QVERIFY(!db.houseResult(house));
    QVERIFY(other.exec("rollback"));

    // Once the lock is gone the same connection reads again, with the Judge's house taken from row
    // 2222.
    QVERIFY(db.loadReading(ReadingMode::Kaleidoscope, viaReading()).isEmpty());
    QCOMPARE(TextDatabase::firstValue(db.houseResult(15)),
             QStringLiteral("engl pjeskarija 2222 kuca15"));
}

void TestTextDatabase::damageAfterOpenFailsTheReading()
{
    DbFixture fx;
    QVERIFY(fx.write("engl.mdb", "engl"));
    TextDatabase db;
    QVERIFY(db.open(fx.folder(), "engl", DbFixture::Password).ok);
    // The change counter raised by damageTable makes the open connection read the overwritten page
    // again instead of its cached copy.
    QVERIFY(damageTable(fx, "engl.mdb", "pjeskarija"));
    const QString error = db.loadReading(ReadingMode::Kaleidoscope, viaReading());
    QVERIFY2(error.startsWith("the file is damaged"), qPrintable(error));
    QVERIFY(!db.houseResult(1));
}

void TestTextDatabase::configurationIsNamed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("error");
    QTest::newRow("missing") << "none" << QByteArray() << "is missing";
    QTest::newRow("empty") << "file" << QByteArray() << "is empty";
    QTest::newRow("pipe") << "fifo" << QByteArray() << "is not a regular file";
    QTest::newRow("folder") << "folder" << QByteArray() << "is not a regular file";
    // The literal is split so that the \x7f escape can't swallow the letters after it, and the
    // length 8 keeps the embedded zero byte.
    QTest::newRow("binary") << "file"
                            << QByteArray("\x7f"
                                          "ELF\x02\x01\x00\xff",
                                          8)
                            << "could not be read (it is not a text file)";
    // The section header lacks its closing bracket.
    QTest::newRow("broken section") << "file" << QByteArray("[database\npassword=x\n")
                                    << "could not be read (it is not an INI file)";
    QTest::newRow("no password") << "file" << QByteArray("[database]\nuser=x\n")
                                 << "holds no database password";
}

void TestTextDatabase::configurationIsNamed()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    DbFixture fx;
    QVERIFY(fx.write("geom.mdb", "hrv"));
    QVERIFY(fx.write("engl.mdb", "engl"));
    const QString ini = fx.path("pulvaris.ini");
    // The fixture writes a configuration file; it is removed first so each row sets up its own.
    QVERIFY(QFile::remove(ini));
    if (kind == "file")
        QVERIFY(fx.writeBytes("pulvaris.ini", content));
    else if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(ini).constData(), 0600), 0);
    else if (kind == "folder")
        QVERIFY(QDir(fx.folder()).mkdir("pulvaris.ini"));

    TextDatabase db;
    // This open takes the read configuration rather than a password, so configuration faults reach
    // its result.
    const auto result = db.open(fx.folder(), "engl", data::FolderConfig::read(fx.folder()));
    QVERIFY(!result.ok);
    QVERIFY(!db.isOpen());
    // A bad configuration stops the open before any database file is tried, so no file failure is
    // listed.
    QVERIFY(result.failures.isEmpty());
    const QString message = result.message();
    QVERIFY2(message.contains("the configuration file " + ini), qPrintable(message));
    QVERIFY2(message.contains(error), qPrintable(message));
    // The message must not blame the password for what is really a configuration fault.
    QVERIFY(!message.contains("password does not fit"));
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestTextDatabase)
#include "test_textdatabase.moc"
