// SPDX-License-Identifier: GPL-3.0-or-later
#include "textsource.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Tests the parser of one text file, the loading of a whole language folder, and the slugs of
// figure file names.
class TestTextSource : public QObject
{
    Q_OBJECT
private slots:
    void parsesSections();
    void reportsMalformedSources_data();
    void reportsMalformedSources();
    void loadsALanguageFolder();
    void refusesWhatIsNoLanguageFolder();
    void slugs();
};

// Text before the first header is a note to writers and is dropped. Blank lines around a section
// are trimmed, CRLF becomes LF, a bracketed phrase inside a line is not a header, and spaces after
// a header are allowed.
void TestTextSource::parsesSections()
{
    const QByteArray src = "Via, for writers.\n[kuca1]\n\nFirst line,\r\nsecond line.\n\n[kuca2]\n"
                           "Čitav tekst: [not a header] here\n[kuca3]  \nthird\n";
    // The third argument lists the section names the file may contain.
    const auto file = data::parseTextSource(src, "via.txt", {"kuca1", "kuca2", "kuca3"});
    QVERIFY(file.errors.isEmpty());
    QCOMPARE(file.sections.value("kuca1"), QStringLiteral("First line,\nsecond line."));
    QCOMPARE(file.sections.value("kuca2"), QStringLiteral("Čitav tekst: [not a header] here"));
    QCOMPARE(file.sections.value("kuca3"), QStringLiteral("third"));
}

// Each row must give exactly one error, in the form "file:line: message".
void TestTextSource::reportsMalformedSources_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown section")
        << QByteArray("[kuca1]\na\n[kuca16]\nb\n") << "x.txt:3: unknown section [kuca16]";
    // An empty name is reported as unknown, not skipped.
    QTest::newRow("empty name") << QByteArray("[]\n") << "x.txt:1: unknown section []";
    QTest::newRow("twice") << QByteArray("[kuca1]\na\n\n[kuca1]\nb\n")
                           << "x.txt:4: section [kuca1] given twice";
    QTest::newRow("not utf-8") << QByteArray("[kuca1]\n\xff\xfe\n")
                               << "x.txt:1: the file is not valid UTF-8";
    QTest::newRow("text too long")
        << QByteArray("A note.\n[kuca1]\n") + QByteArray(64 * 1024 + 1, 'a') + "\n\n"
        << "x.txt:2: section [kuca1] is 65537 characters long; a text holds at most 65536";
}

void TestTextSource::reportsMalformedSources()
{
    QFETCH(QByteArray, source);
    const auto file = data::parseTextSource(source, "x.txt", {"kuca1"});
    // Exactly one error, so the parser does not add more after the first.
    QCOMPARE(file.errors.size(), 1);
    QTEST(file.errors.first(), "error");
}

// Table folders hold one file per figure, named by its slug, and help.txt lies at the top of the
// folder.
void TestTextSource::loadsALanguageFolder()
{
    QTemporaryDir dir;
    const QDir root(dir.path());
    root.mkpath("pjeskarija");
    root.mkpath("zmaj");
    auto write = [&](const QString &path, const QByteArray &bytes) {
        // The QFile is closed when it goes out of scope, so the bytes are on disk before
        // loadLanguageTexts reads them.
        QFile f(root.filePath(path));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    // Houses are numbered from 1 in the file and stored from 0: kuca1 goes to index 0 and kuca15
    // to index 14.
    write("pjeskarija/via.txt", "[kuca1]\nVia one\n[kuca15]\nVia judge\n");
    write("zmaj/fortuna-maior.txt", "[z2]\nRoar\n");
    // "fortuna-major" is not a slug, so this file is reported and its text is not loaded.
    write("zmaj/fortuna-major.txt", "[z1]\nmisnamed\n");
    write("help.txt", "[kuca2]\nWorking\n");
    const auto loaded = data::loadLanguageTexts(dir.path());
    QCOMPARE(loaded.texts.pjeskarija.value(1111).value(0), QStringLiteral("Via one"));
    QCOMPARE(loaded.texts.pjeskarija.value(1111).value(14), QStringLiteral("Via judge"));
    QCOMPARE(loaded.texts.zmaj.value(2211).value(1), QStringLiteral("Roar"));
    QCOMPARE(loaded.texts.help.value(1), QStringLiteral("Working"));
    // 16 figures times 15 houses is 240 texts; two were given, so 238 are missing.
    QCOMPARE(loaded.missing.value("pjeskarija"), 16 * 15 - 2);
    QCOMPARE(loaded.missing.value("posao"), 16 * 15);
    // 16 figures times 4 cave texts is 64, less the one given.
    QCOMPARE(loaded.missing.value("zmaj"), 16 * 4 - 1);
    // One help text was given and three are counted missing.
    QCOMPARE(loaded.missing.value("help"), 3);
    // The misnamed file is the only error, since missing texts are counted, not reported.
    QCOMPARE(loaded.errors.size(), 1);
    QVERIFY(loaded.errors.first().contains("fortuna-major"));
}

void TestTextSource::refusesWhatIsNoLanguageFolder()
{
    QTemporaryDir dir;
    const QDir root(dir.path());
    // A misspelled table folder and a stray file are named, not counted as texts to write.
    root.mkpath("afirmacie");
    QFile stray(root.filePath("notes.md"));
    QVERIFY(stray.open(QIODevice::WriteOnly));
    stray.close();
    const auto loaded = data::loadLanguageTexts(dir.path());
    QCOMPARE(loaded.errors.size(), 2);
    // The misspelled folder is reported before the stray file.
    QVERIFY(loaded.errors.at(0).startsWith(root.filePath("afirmacie") + ": not a text source"));
    QVERIFY(loaded.errors.at(1).startsWith(root.filePath("notes.md") + ": not a text source"));

    const QString absent = root.filePath("germ");
    const auto none = data::loadLanguageTexts(absent);
    // The whole list is compared, so an absent folder yields this one error and nothing more.
    QCOMPARE(none.errors, QStringList{absent + QStringLiteral(": no such folder")});
}

void TestTextSource::slugs()
{
    // A slug is the lowercased Latin name with hyphens for spaces.
    QCOMPARE(data::figureSlug(2121), QStringLiteral("acquisitio"));
    QCOMPARE(data::figureSlug(2211), QStringLiteral("fortuna-maior"));
    QCOMPARE(data::figureSlug(1112), QStringLiteral("cauda-draconis"));
}

QTEST_APPLESS_MAIN(TestTextSource)
#include "test_textsource.moc"
