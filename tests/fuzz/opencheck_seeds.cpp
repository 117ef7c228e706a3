// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seed corpus of the open check's fuzzer into a folder: a small valid text database
// and a few damaged ones. The verifier takes one round, not thousands: every input runs it.
#include "passwordverifier.h"
#include "schema.h"
#include "textdatabase.h"
#include "textdatabasewriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextStream>

#include <openssl/evp.h>

namespace
{

// Must match the password in fuzz_opencheck.cpp, or every valid seed is refused at the open and
// the fuzzer never reaches the reads of the windows.
const QString Password = QStringLiteral("k3vq7mw2z");

// Builds a small full set of texts: for each figure, each house text is the figure code and the
// house number, so code 1111, house 3 reads "1111 3"; each figure also gets its code as text and
// four one-letter answers, and the help has four entries.
data::LanguageTexts smallTexts()
{
    data::LanguageTexts t;
    for (const core::Figure &f : core::figureTable()) {
        QStringList houses;
        for (int k = 1; k <= core::HouseCount; ++k)
            houses << QStringLiteral("%1 %2").arg(f.code).arg(k);
        t.pjeskarija.insert(f.code, houses);
        t.posao.insert(f.code, houses);
        t.afirmacije.insert(f.code, houses);
        t.preglednik.insert(f.code, QString::number(f.code));
        t.zmaj.insert(f.code, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                               QStringLiteral("d")});
    }
    t.help = QStringList{QStringLiteral("h1"), QStringLiteral("h2"), QStringLiteral("h3"),
                         QStringLiteral("h4")};
    return t;
}

// Runs the statements in order on its own connection named "s" and stops at the first failure,
// since `ok &&` skips every later exec; with no statements the result is whether the file opened.
bool run(const QString &path, const QStringList &statements)
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("s"));
        db.setDatabaseName(path);
        ok = db.open();
        for (const QString &sql : statements)
            ok = ok && QSqlQuery(db).exec(sql);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("s"));
    return ok;
}

// Builds an update that puts a fresh verifier into the verifier table: the 16-byte salt as hex in
// the 'salt' row, '1' in the 'iterations' row, and the 32-byte PBKDF2-HMAC-SHA256 digest of the
// password as hex in every other row.
QString oneRoundVerifier()
{
    const QByteArray salt("fuzzsaltfuzzsalt");
    const QByteArray secret = Password.toUtf8();
    QByteArray digest(32, '\0');
    PKCS5_PBKDF2_HMAC(secret.constData(), int(secret.size()),
                      reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()),
                      1, EVP_sha256(), int(digest.size()),
                      reinterpret_cast<unsigned char *>(digest.data()));
    return QStringLiteral("update %1 set value = case name when 'salt' then '%2' when 'iterations' "
                          "then '1' else '%3' end")
        .arg(QLatin1String(data::VerifierTable), QString::fromLatin1(salt.toHex()),
             QString::fromLatin1(digest.toHex()));
}

// An empty array on a failed open, so any damaged copy made from it is empty too.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only when the whole array reached the file; a short write counts as failure.
bool save(const QDir &out, const QString &name, const QByteArray &bytes)
{
    QFile f(out.filePath(name));
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    // Exit code 2 for wrong usage, 1 for any failure to write or check a seed.
    if (argc != 2) {
        err << "usage: opencheck_seeds <folder>\n";
        return 2;
    }
    QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("."))) {
        err << "cannot make " << out.path() << '\n';
        return 1;
    }
    const QString valid = out.filePath(QStringLiteral("valid.mdb"));
    QString error;
    // The old file goes first, so the writer starts from nothing rather than from an earlier run's
    // database.
    QFile::remove(valid);
    // Order matters: the verifier is replaced after the writer runs, and the 512-byte page size
    // only takes effect when vacuum rebuilds the file, which also gives the small file more pages
    // for the page-damage seed below.
    if (!data::writeTextDatabase(valid, smallTexts(), Password, &error) ||
        !run(valid, {oneRoundVerifier(), QStringLiteral("pragma page_size = 512"),
                     QStringLiteral("vacuum")})) {
        err << "cannot write " << valid << ": " << error << '\n';
        return 1;
    }
    // Confirms that the one-round verifier still accepts the password, so the valid seed passes
    // the same open check the fuzzer makes.
    if (const QString check = data::TextDatabase::checkFile(valid, Password); !check.isEmpty()) {
        err << valid << " does not pass the open check: " << check << '\n';
        return 1;
    }
    // Every damaged seed starts from these bytes, so each differs from the valid file only in the
    // way it names.
    const QByteArray good = bytesOf(valid);

    // Damaged in the ways the program has met: each a variant of the valid file.
    const auto variant = [&](const QString &name, const QStringList &statements) {
        // Copies the valid bytes under the new name, then runs the statements on that copy.
        const QString path = out.filePath(name);
        return save(out, name, good) && run(path, statements);
    };
    // The recursive table counts 1, 2, 3 and so on with no end; with `where n < 0` no row ever
    // matches, so reading either view below never returns a row and runs until the statement
    // timeout stops it.
    const QString endless =
        QStringLiteral("with recursive r(n) as (select 1 union all select n + 1 from r) select ");
    // The views keep the column names of the tables they replace, so the schema still looks whole
    // while the reads can never finish.
    bool ok =
        variant(QStringLiteral("view.mdb"),
                {QStringLiteral("drop table pjeskarija"),
                 QStringLiteral("create view pjeskarija as ") + endless +
                     QStringLiteral("n as id, n as broj from r where n < 0")}) &&
        variant(QStringLiteral("meta-view.mdb"),
                {QStringLiteral("drop table pulvaris_meta"),
                 QStringLiteral("create view pulvaris_meta as ") + endless +
                     QStringLiteral("'salt' as name, n as value from r where n < 0")}) &&
        variant(
            QStringLiteral("trigger.mdb"),
            {QStringLiteral("create trigger t after update on pjeskarija begin select 1; end")}) &&
        variant(QStringLiteral("long-text.mdb"),
                {QStringLiteral("update pjeskarija set kuca1 = printf('%.*c', 70000, 'x') "
                                "where id = 1111")});
    // Cut in the middle: the header still describes pages that are no longer in the file.
    QByteArray truncated = good.left(good.size() / 2);
    // Only the header is damaged; every page after it is left as the valid file has it.
    QByteArray header = good;
    header[16] = char(0x7f); // page size
    QByteArray page = good;
    // With 512-byte pages, 3 * 512 = 1536 is the first byte of the fourth page, whose first 16
    // bytes are overwritten; the size bound keeps the index inside a file shorter than that.
    for (qsizetype i = 3 * 512; i < 3 * 512 + 16 && i < page.size(); ++i)
        page[i] = char(0xff);
    ok = ok && save(out, QStringLiteral("truncated.mdb"), truncated) &&
         save(out, QStringLiteral("header.mdb"), header) &&
         save(out, QStringLiteral("page.mdb"), page);
    // Any single failed write or statement fails the whole run, so a corpus is never left half
    // written without an error.
    if (!ok) {
        err << "cannot write the damaged seeds in " << out.path() << '\n';
        return 1;
    }
    return 0;
}
