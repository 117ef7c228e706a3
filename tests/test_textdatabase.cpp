#include "dbfixture.h"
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

using data::ReadingMode;
using data::TextDatabase;

class TestTextDatabase : public QObject
{
    Q_OBJECT
private slots:
    void queryTexts_data();
    void queryTexts();
    void opensOwnLanguage();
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
};

void TestTextDatabase::queryTexts_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("expected");
    QTest::newRow("kaleidoscope 1") << data::houseQuery(ReadingMode::Kaleidoscope, 1, 1111)
                                    << "select kuca1 from pjeskarija where id= 1111";
    QTest::newRow("business 3") << data::houseQuery(ReadingMode::Business, 3, 2121)
                                << "select kuca3 from posao where id= 2121";
    QTest::newRow("affirmations 12") << data::houseQuery(ReadingMode::Affirmations, 12, 1112)
                                     << "select kuca12 from afirmacije where id= 1112";
    QTest::newRow("cave answer") << data::caveAnswerQuery(2, 7)
                                 << "select z2 from zmaj where broj=7";
    QTest::newRow("cave code") << data::caveCodeQuery(16) << "select id from zmaj where broj=16";
    QTest::newRow("all figures") << data::allFiguresQuery()
                                 << "select * from pjeskarija order by broj";
}

void TestTextDatabase::queryTexts()
{
    QFETCH(QString, sql);
    QTEST(sql, "expected");
}

void TestTextDatabase::opensOwnLanguage()
{
    DbFixture fx;
    QVERIFY(fx.write("geom.mdb", "hrv"));
    QVERIFY(fx.write("germ.mdb", "germ"));
    TextDatabase db;
    const auto result = db.open(fx.folder(), "germ", DbFixture::Password);
    QVERIFY(result.ok);
    QVERIFY(!result.fellBack());
    QCOMPARE(db.fileName(), fx.path("germ.mdb"));
    QCOMPARE(TextDatabase::firstValue(db.loadHouseResult(1, ReadingMode::Kaleidoscope, 1111)),
             QStringLiteral("germ pjeskarija 1111 kuca1"));
}

void TestTextDatabase::fallsBackToCroatian_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("bytes"); // what stands in germ.mdb; empty: no file
    QTest::addColumn<bool>("wrongPassword");
    QTest::addColumn<bool>("truncate");
    QTest::addColumn<QString>("dropTable");
    QTest::addColumn<QString>("error"); // what the open says of germ.mdb
    QByteArray random(8192, '\0');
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
        QVERIFY(fx.write("germ.mdb", "germ", wrongPassword ? "other" : DbFixture::Password));
        if (!dropTable.isEmpty()) {
            auto c = QSqlDatabase::addDatabase("QSQLITE", "drop");
            c.setDatabaseName(fx.path("germ.mdb"));
            QVERIFY(c.open());
            QVERIFY(QSqlQuery(c).exec("drop table " + dropTable));
            c.close();
            c = QSqlDatabase();
            QSqlDatabase::removeDatabase("drop");
        }
        if (truncate) {
            QFile f(fx.path("germ.mdb"));
            QVERIFY(f.resize(f.size() / 2));
        }
    } else if (!bytes.isEmpty()) {
        QVERIFY(fx.writeBytes("germ.mdb", bytes));
    }
    TextDatabase db;
    const auto result = db.open(fx.folder(), language, DbFixture::Password);
    QVERIFY(result.ok);
    QCOMPARE(db.fileName(), fx.path("geom.mdb"));
    if (!error.isEmpty()) {
        QCOMPARE(result.failures.size(), 1);
        QCOMPARE(result.failures.first().file, fx.path("germ.mdb"));
        QVERIFY2(result.failures.first().error.contains(error),
                 qPrintable(result.failures.first().error));
    }
    QCOMPARE(TextDatabase::firstValue(db.loadHouseResult(4, ReadingMode::Business, 2222)),
             QStringLiteral("hrv posao 2222 kuca4"));
}

void TestTextDatabase::failsClearlyWhenNothingOpens()
{
    DbFixture fx;
    QVERIFY(fx.writeBytes("geom.mdb", "not a database at all"));
    TextDatabase db;
    const auto result = db.open(fx.folder(), "engl", DbFixture::Password);
    QVERIFY(!result.ok);
    QVERIFY(!db.isOpen());
    QCOMPARE(result.failures.size(), 2);
    const QString message = result.message();
    QVERIFY2(message.contains("engl.mdb") && message.contains("geom.mdb"), qPrintable(message));
    QVERIFY(message.contains(QDir(fx.folder()).absolutePath()));
    QVERIFY(message.contains("missing"));
    // Queries on a closed database give empty texts, not a crash.
    QVERIFY(
        TextDatabase::firstValue(db.loadHouseResult(1, ReadingMode::Kaleidoscope, 1111)).isEmpty());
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
        for (int house = 1; house <= 15; ++house)
            db.loadHouseResult(house, mode, 1211);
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
    QVERIFY(QSqlQuery(db.database()).exec("delete from afirmacije where id = 2121"));
    QVERIFY(
        TextDatabase::firstValue(db.loadHouseResult(5, ReadingMode::Affirmations, 2121)).isEmpty());
    QVERIFY(!TextDatabase::firstValue(db.loadHouseResult(6, ReadingMode::Affirmations, 2122))
                 .isEmpty());
}

void TestTextDatabase::caveQueries()
{
    DbFixture fx;
    QVERIFY(fx.write("engl.mdb", "engl"));
    TextDatabase db;
    QVERIFY(db.open(fx.folder(), "engl", DbFixture::Password).ok);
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
        auto *model = db.setSharedResult(db.allFigures());
        QCOMPARE(model->rowCount(), 16);
        const int col = model->record().indexOf("preglednik");
        QCOMPARE(model->record(2).value("id").toInt(), 2211); // broj order
        QVERIFY(model->flags(model->index(2, col)) & Qt::ItemIsEditable);
        QVERIFY(!(model->flags(model->index(2, 0)) & Qt::ItemIsEditable));
        QVERIFY(model->setData(model->index(2, col), "A new line\nand another"));
        QCOMPARE(model->data(model->index(2, col)).toString(),
                 QStringLiteral("A new line\nand another"));
        db.close();
    }
    TextDatabase again;
    QVERIFY(again.open(fx.folder(), "engl", DbFixture::Password).ok);
    auto model = again.allFigures();
    QCOMPARE(model->record(2).value("preglednik").toString(),
             QStringLiteral("A new line\nand another"));
    QCOMPARE(model->record(3).value("preglednik").toString(),
             QStringLiteral("engl preglednik 1122"));
}

void TestTextDatabase::failedWriteIsReported()
{
    DbFixture fx;
    QVERIFY(fx.write("engl.mdb", "engl"));
    TextDatabase db;
    db.setBusyTimeout(50);
    QVERIFY(db.open(fx.folder(), "engl", DbFixture::Password).ok);
    auto model = db.allFigures();
    const int col = model->record().indexOf("preglednik");

    // Another program holds the file locked.
    auto other = QSqlDatabase::addDatabase("QSQLITE", "locker");
    other.setDatabaseName(fx.path("engl.mdb"));
    QVERIFY(other.open());
    QSqlQuery lock(other);
    QVERIFY(lock.exec("begin exclusive"));
    QVERIFY(!model->setData(model->index(0, col), "lost?"));
    QVERIFY(!model->lastWriteError().isEmpty());
    QVERIFY(lock.exec("rollback"));
    lock = QSqlQuery();
    other.close();
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase("locker");

    // Once the lock is gone the same edit goes through.
    QVERIFY(model->setData(model->index(0, col), "kept"));
    QVERIFY(model->lastWriteError().isEmpty());
}

void TestTextDatabase::closeReleasesEverything()
{
    DbFixture fx;
    QVERIFY(fx.write("engl.mdb", "engl"));
    TextDatabase db;
    QVERIFY(db.open(fx.folder(), "engl", DbFixture::Password).ok);
    QPointer<QSqlQueryModel> house = db.loadHouseResult(15, ReadingMode::Kaleidoscope, 2222);
    db.setSharedResult(db.allFigures());
    QVERIFY(house && db.sharedResult());
    db.close();
    QVERIFY(!house);
    QVERIFY(!db.sharedResult());
    QVERIFY(!db.isOpen());
    // Opening again after a close works.
    QVERIFY(db.open(fx.folder(), "engl", DbFixture::Password).ok);
}

void TestTextDatabase::verifierRejectsWrongPassword()
{
    const auto v = data::PasswordVerifier::create("k3vq7mw2z");
    QVERIFY(v.matches("k3vq7mw2z"));
    QVERIFY(!v.matches("k3vq7mw2Z"));
    QVERIFY(!v.matches(""));
    QVERIFY(v.salt != data::PasswordVerifier::create("k3vq7mw2z").salt);
    data::PasswordVerifier empty;
    QVERIFY(!empty.matches(""));
}

void TestTextDatabase::builtDatabasesHoldNoPassword()
{
    // The shipped files, byte by byte, in every encoding the password could be stored in.
    const QString appFolder = QStringLiteral(PULVARIS_APP_DIR);
    const QString password = data::readDatabasePassword(appFolder);
    QVERIFY(!password.isEmpty());
    for (const auto &language : data::languageDatabases()) {
        QFile file(QDir(appFolder).filePath(QLatin1String(language.fileName)));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.size() > 4096);
        for (const QByteArray &form :
             {password.toUtf8(), password.toUtf8().toHex(), password.toUtf8().toBase64(),
              QByteArray(reinterpret_cast<const char *>(password.utf16()), password.size() * 2)}) {
            QVERIFY2(!bytes.contains(form), qPrintable(file.fileName() + ": " + form));
        }
    }
}

QTEST_GUILESS_MAIN(TestTextDatabase)
#include "test_textdatabase.moc"
