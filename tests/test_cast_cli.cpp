// SPDX-License-Identifier: GPL-3.0-or-later
#include "castreport.h"
#include "dbfixture.h"
#include "settingsstore.h"
#include "sqlitebounds.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

// Each test calls runCast with arguments, an application folder and a settings store, then checks
// the exit status, standard output and standard error: the tests expect 2 for refused arguments, 1
// for a failure after the arguments are taken, and 0 for a printed chart.
class TestCastCli : public QObject
{
    Q_OBJECT
private slots:
    void badArguments_data();
    void badArguments();
    void jsonFromGivenMothers();
    void textInHouseOrder();
    void defaultsToStoredLanguage();
    void randomCastWithBuiltDatabase();
    void noDatabase();
    void fallbackSaysWhoseTextsItPrinted();
    void techniquesOfAChartWorkedByHand();
    void errorLinesQuoteShortly_data();
    void errorLinesQuoteShortly();
    void textModeShowsNoControlCharacters();
    void failedReadExitsWithItsCause();
    void missingConfigurationIsNamed();
    void outputThatCannotBeWrittenFails();

private:
    // Must stay declared before m_store, which is built from a path inside it. Members are
    // constructed in declaration order, so swapping the two would call filePath on a folder object
    // not yet constructed.
    QTemporaryDir m_dir;
    // Backed by a file in a fresh folder, so nothing saved by another test reaches these runs.
    SettingsStore m_store{m_dir.filePath("user.ini")};
};

void TestCastCli::badArguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("unknown option") << QStringList{"--frobnicate"};
    // Figure codes are made of the digits 1 and 2, as the casting tests draw them, so the 3 in
    // 1113 makes this code invalid.
    QTest::newRow("bad code") << QStringList{"--mothers", "1111,1113,2222,2121"};
    QTest::newRow("three mothers") << QStringList{"--mothers", "1111,2222,2121"};
    QTest::newRow("five mothers") << QStringList{"--mothers", "1111,2222,2121,1212,1111"};
    // The plus sign, leading zero and blanks in these rows would each give a valid figure if the
    // code were read leniently as a number (02222 is 2222). These rows require each code as
    // exactly four digits with nothing around it.
    QTest::newRow("plus sign") << QStringList{"--mothers", "+1111,2222,2121,1212"};
    QTest::newRow("leading zero") << QStringList{"--mothers", "1111,02222,2121,1212"};
    QTest::newRow("leading blank") << QStringList{"--mothers", "1111,2222, 2121,1212"};
    QTest::newRow("trailing blank") << QStringList{"--mothers", "1111,2222,2121,1212 "};
    QTest::newRow("no value") << QStringList{"--mothers"};
    QTest::newRow("bad reading") << QStringList{"--reading", "tarot"};
    QTest::newRow("bad language") << QStringList{"--lang", "fr"};
}

void TestCastCli::badArguments()
{
    QFETCH(QStringList, args);
    // The folder does not exist, so getting status 2 here rather than the 1 of noDatabase shows
    // that the arguments are judged before any database is looked for.
    const CastRun run = runCast(args, "/nonexistent", m_store);
    // A refusal prints nothing on standard output and exactly one line on standard error, and that
    // line starts with the program's name.
    QCOMPARE(run.status, 2);
    QVERIFY(run.output.isEmpty());
    QCOMPARE(run.error.count('\n'), 1);
    QVERIFY(run.error.startsWith("pulvaris-cast: "));
}

void TestCastCli::jsonFromGivenMothers()
{
    DbFixture fx;
    // Each fixture text names its tag, table, figure and house. So the text checked below proves
    // which file, table and house the run read: germ, posao, 1212, house 1.
    QVERIFY(fx.write("geom.mdb", "hrv"));
    QVERIFY(fx.write("germ.mdb", "germ"));
    const CastRun run = runCast(
        {"--mothers", "1212,2211,1111,2122", "--reading", "business", "--lang", "germ", "--json"},
        fx.folder(), m_store);
    QCOMPARE(run.status, 0);
    QVERIFY(run.error.isEmpty());
    const QJsonObject root = QJsonDocument::fromJson(run.output.toUtf8()).object();
    QCOMPARE(root["reading"].toString(), QStringLiteral("business"));
    QCOMPARE(root["requested"].toString(), QStringLiteral("germ"));
    QCOMPARE(root["lang"].toString(), QStringLiteral("germ"));
    const QJsonArray houses = root["houses"].toArray();
    QCOMPARE(houses.size(), 15);
    const QJsonObject first = houses[0].toObject();
    QCOMPARE(first["house"].toInt(), 1);
    QCOMPARE(first["position"].toString(), QStringLiteral("Mother 1"));
    QCOMPARE(first["code"].toInt(), 1212);
    QCOMPARE(first["latin"].toString(), QStringLiteral("Amissio"));
    QCOMPARE(first["name"].toString(), QStringLiteral("Verlust"));
    QCOMPARE(first["text"].toString(), QStringLiteral("germ posao 1212 kuca1"));
    // The last entry is house 15 with 2211, the same Judge the casting test derives from these
    // Mothers.
    const QJsonObject judge = houses[14].toObject();
    QCOMPARE(judge["position"].toString(), QStringLiteral("Judge"));
    QCOMPARE(judge["code"].toInt(), 2211);
    QCOMPARE(judge["text"].toString(), QStringLiteral("germ posao 2211 kuca15"));
    // Mother 2 lies in house 10, so index 9 holds it: the array runs in house order, not casting
    // order.
    QCOMPARE(houses[9].toObject()["position"].toString(), QStringLiteral("Mother 2"));
}

void TestCastCli::textInHouseOrder()
{
    DbFixture fx;
    QVERIFY(fx.write("geom.mdb", "hrv"));
    // Four Via Mothers give 2222 from the ninth figure on, as traced in the casting test, hence
    // Populus in house 15.
    const CastRun run =
        runCast({"--mothers", "1111,1111,1111,1111", "--lang", "hrv"}, fx.folder(), m_store);
    QCOMPARE(run.status, 0);
    const QStringList lines = run.output.split('\n');
    QCOMPARE(lines[0], QStringLiteral("House 1 · Mother 1 · 1111 Via (Put)"));
    QCOMPARE(lines[1], QStringLiteral("  * "));
    // Without --reading the text comes from the pjeskarija table; it stands on the sixth line of
    // the house's block.
    QCOMPARE(lines[5], QStringLiteral("hrv pjeskarija 1111 kuca1"));
    QVERIFY(run.output.contains("House 15 · Judge · 2222 Populus (Puk)"));
    // House 2 is printed before house 3, although house 2's figure is the fifth one cast.
    QVERIFY(run.output.indexOf("House 2 ·") < run.output.indexOf("House 3 ·"));
}

void TestCastCli::defaultsToStoredLanguage()
{
    DbFixture fx;
    QVERIFY(fx.write("geom.mdb", "hrv"));
    QVERIFY(fx.write("germ.mdb", "germ"));
    // The language is saved into a store of this test's own. No --lang is given, so the stored
    // jezik value decides, and the JSON reports germ.
    SettingsStore store(fx.path("user.ini"));
    store.save("jezik", "germ");
    const CastRun run = runCast({"--mothers", "2222,2222,2222,2222", "--json"}, fx.folder(), store);
    QCOMPARE(run.status, 0);
    const QJsonObject root = QJsonDocument::fromJson(run.output.toUtf8()).object();
    QCOMPARE(root["lang"].toString(), QStringLiteral("germ"));
    // With no --reading, the reading is kaleidoscope.
    QCOMPARE(root["reading"].toString(), QStringLiteral("kaleidoscope"));
    QCOMPARE(root["houses"].toArray()[0].toObject()["name"].toString(), QStringLiteral("People"));
}

void TestCastCli::randomCastWithBuiltDatabase()
{
    // The real application folder of the build, with the databases built from texts/.
    const CastRun run = runCast({"--lang", "engl", "--json"}, PULVARIS_APP_DIR, m_store);
    // No --mothers is given, so the figures are drawn at random; only valid codes and non-empty
    // texts can be checked, not given values.
    QCOMPARE(run.status, 0);
    const QJsonArray houses =
        QJsonDocument::fromJson(run.output.toUtf8()).object()["houses"].toArray();
    QCOMPARE(houses.size(), 15);
    for (const QJsonValue &h : houses) {
        QVERIFY(core::isValidCode(h.toObject()["code"].toInt()));
        QVERIFY2(!h.toObject()["text"].toString().isEmpty(), "every English house text is written");
    }
}

void TestCastCli::noDatabase()
{
    DbFixture empty; // its configuration, no database
    const CastRun run = runCast({"--lang", "engl"}, empty.folder(), m_store);
    QCOMPARE(run.status, 1);
    // The asked-for engl.mdb and geom.mdb are both absent, and the error names both. geom.mdb is
    // the file the fallback test shows being read when the asked-for one is missing.
    QVERIFY(run.error.contains("engl.mdb"));
    QVERIFY(run.error.contains("geom.mdb"));
}

void TestCastCli::fallbackSaysWhoseTextsItPrinted()
{
    // German asked for, its file missing: the Croatian texts are printed, and said to be.
    DbFixture fx;
    QVERIFY(fx.write("geom.mdb", "hrv"));
    const CastRun run = runCast({"--mothers", "1111,1111,1111,1111", "--lang", "germ", "--json"},
                                fx.folder(), m_store);
    // The fallback still succeeds with the Croatian texts. One line on standard error names the
    // missing file and the file read in its place.
    QCOMPARE(run.status, 0);
    const QJsonObject root = QJsonDocument::fromJson(run.output.toUtf8()).object();
    QCOMPARE(root["lang"].toString(), QStringLiteral("hrv"));
    QCOMPARE(root["requested"].toString(), QStringLiteral("germ"));
    QCOMPARE(root["houses"].toArray()[0].toObject()["text"].toString(),
             QStringLiteral("hrv pjeskarija 1111 kuca1"));
    QCOMPARE(run.error.count('\n'), 1);
    QVERIFY(run.error.contains("germ.mdb"));
    QVERIFY(run.error.contains("geom.mdb"));
}

void TestCastCli::errorLinesQuoteShortly_data()
{
    QTest::addColumn<QStringList>("args");
    // A thousand characters, far more than the 40 in a row that the test lets through.
    const QString many(1000, 'x');
    QTest::newRow("long code") << QStringList{"--mothers", "1111,2222,2121," + many};
    QTest::newRow("long reading") << QStringList{"--reading", many};
    QTest::newRow("long language") << QStringList{"--lang", many};
    QTest::newRow("long option") << QStringList{"--" + many};
    QTest::newRow("long argument") << QStringList{many};
    // ESC sequences, a BEL and a newline. Left raw, they would act on a terminal or split the
    // error into two lines.
    QTest::newRow("escape sequence") << QStringList{"--reading", "\x1b[2J\x1b]0;x\x07\nxx"};
}

void TestCastCli::errorLinesQuoteShortly()
{
    QFETCH(QStringList, args);
    const CastRun run = runCast(args, "/nonexistent", m_store);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.error.count('\n'), 1);
    // No run of 41 x's may appear, so a quoted argument is cut to at most 40 of them, and the
    // whole line stays under 160 characters.
    QVERIFY2(!run.error.contains(QString(41, 'x')), qPrintable(run.error));
    QVERIFY2(run.error.size() < 160, qPrintable(run.error));
    // chopped(1) drops the final newline that the count above already demanded. No other character
    // may lie below U+0020, so control characters from the arguments never reach the terminal raw.
    for (const QChar c : run.error.chopped(1))
        QVERIFY2(c.unicode() >= 0x20, qPrintable(run.error));
}

void TestCastCli::textModeShowsNoControlCharacters()
{
    data::LanguageTexts texts = DbFixture::texts("engl");
    // The text holds ESC, BEL, the C1 character 0x9b, a CR LF pair, a tab and DEL. It is the house
    // 1 text of 1111, the figure that Mother 1 puts in house 1.
    texts.pjeskarija[1111][0] = "\x1b[2Jgone\x07 \u009b31m\r\nnext\tline\x7f";
    // Index 9 is house 10, where Mother 2 (2222) stands, so that house gets an empty text.
    texts.pjeskarija[2222][9] = ""; // house 10, Populus
    DbFixture fx;
    QVERIFY(fx.write("engl.mdb", texts));
    QVERIFY(fx.write("geom.mdb", "hrv"));
    const CastRun run =
        runCast({"--mothers", "1111,2222,1212,2121", "--lang", "engl"}, fx.folder(), m_store);
    QCOMPARE(run.status, 0);
    // Only newline, tab and printable characters may appear: nothing below U+0020, no DEL, and
    // nothing in the C1 range 0x80 to 0x9f.
    for (const QChar c : run.output) {
        const char16_t u = c.unicode();
        QVERIFY2(u == '\n' || u == '\t' || (u >= 0x20 && u != 0x7f && (u < 0x80 || u >= 0xa0)),
                 qPrintable(QString::number(u, 16)));
    }
    QStringList lines = run.output.split('\n');
    // ESC and BEL are shown as the Unicode control pictures U+241B and U+2407, and the C1
    // character as U+FFFD. The CR LF pair becomes a single line break.
    QVERIFY2(lines.contains(QString::fromUtf8("\u241b[2Jgone\u2407 \ufffd31m")),
             qPrintable(run.output));
    // The tab is kept as it is, and DEL becomes U+2421.
    QVERIFY(lines.contains(QString::fromUtf8("next\tline\u2421")));
    // The empty text is replaced by a note standing five lines below the heading, where the text
    // would be.
    const qsizetype house10 = lines.indexOf("House 10 · Mother 2 · 2222 Populus (People)");
    QVERIFY(house10 > 0);
    QCOMPARE(lines.value(house10 + 5),
             QStringLiteral("(the database holds no text for this house)"));
}

void TestCastCli::failedReadExitsWithItsCause()
{
    // The file opens, but a text of house 1 is beyond what may be read.
    data::LanguageTexts texts = DbFixture::texts("engl");
    // One character more than data::MaxValueBytes, so reading house 1's text goes past the limit.
    texts.pjeskarija[1111][0] = QString(data::MaxValueBytes + 1, 'x');
    DbFixture fx;
    QVERIFY(fx.write("engl.mdb", texts));
    // Both output modes must fail the same way, with status 1 and empty output: the read fails
    // before anything is printed, even though house 1 would be printed first.
    for (const bool json : {false, true}) {
        QStringList args{"--mothers", "1111,2222,1212,2121", "--lang", "engl"};
        if (json)
            args << "--json";
        const CastRun run = runCast(args, fx.folder(), m_store);
        QCOMPARE(run.status, 1);
        QVERIFY(run.output.isEmpty());
        QCOMPARE(run.error.count('\n'), 1);
        QVERIFY2(run.error.startsWith("pulvaris-cast: the texts cannot be read from " +
                                      fx.path("engl.mdb") +
                                      ": the file holds a text too long to read"),
                 qPrintable(run.error));
    }
}

void TestCastCli::missingConfigurationIsNamed()
{
    DbFixture fx;
    QVERIFY(fx.write("engl.mdb", "engl"));
    QVERIFY(fx.write("geom.mdb", "hrv"));
    // DbFixture wrote pulvaris.ini. Removing it while both databases stay in place leaves the
    // configuration as the only thing missing.
    QVERIFY(QFile::remove(fx.path("pulvaris.ini")));
    const CastRun run = runCast({"--lang", "engl"}, fx.folder(), m_store);
    QCOMPARE(run.status, 1);
    QVERIFY2(
        run.error.contains("the configuration file " + fx.path("pulvaris.ini") + " is missing"),
        qPrintable(run.error));
    // The message names the missing file but does not mention the password that file would hold.
    QVERIFY(!run.error.contains("password"));
}

void TestCastCli::outputThatCannotBeWrittenFails()
{
    // The built program runs as a real process, because a write failure needs a real standard
    // output: every write to /dev/full fails for lack of space.
    QProcess cast;
    cast.setStandardOutputFile("/dev/full");
    cast.start(PULVARIS_CAST, {"--mothers", "1111,2222,1212,2121", "--lang", "engl"});
    // A crash would fail the NormalExit check below instead of passing as status 1.
    QVERIFY(cast.waitForFinished(20000));
    QCOMPARE(cast.exitStatus(), QProcess::NormalExit);
    QCOMPARE(cast.exitCode(), 1);
    QVERIFY2(cast.readAllStandardError().startsWith("pulvaris-cast: cannot write the output: "),
             "the failed write is told on stderr");
}

void TestCastCli::techniquesOfAChartWorkedByHand()
{
    // Mothers Tristitia, Fortuna minor, Tristitia, Puella, worked by hand: Judge Fortuna minor,
    // Reconciler Puer, the way of the point from the Judge through the Right Witness and the
    // fourth Niece to the fourth Daughter, 74 points put the Part of Fortune in house 2.
    DbFixture fx;
    QVERIFY(fx.write("engl.mdb", "engl"));
    const QStringList mothers{"--mothers", "2221,1122,2221,1211", "--lang", "engl"};
    // The same Mothers are run once as JSON to check the values, and once as text to check the
    // printed lines.
    const CastRun json = runCast(mothers + QStringList{"--json"}, fx.folder(), m_store);
    QCOMPARE(json.status, 0);
    const QJsonObject t =
        QJsonDocument::fromJson(json.output.toUtf8()).object()["techniques"].toObject();
    QCOMPARE(t["reconciler"].toObject()["code"].toInt(), 1121);
    QStringList via;
    for (const QJsonValue &step : t["viaPuncti"].toArray())
        via << QString::number(step.toObject()["house"].toInt());
    // The houses of the way of the point, from the Judge in house 15 down to house 5.
    QCOMPARE(via, (QStringList{"15", "14", "6", "5"}));
    QCOMPARE(t["partOfFortune"].toObject()["points"].toInt(), 74);
    QCOMPARE(t["partOfFortune"].toObject()["house"].toInt(), 2);
    QStringList kinds;
    for (const QJsonValue &pair : t["company"].toArray())
        kinds << pair.toObject()["kind"].toString();
    QCOMPARE(kinds,
             (QStringList{"capitular", "compound", "demi-simple", "simple", "none", "none"}));
    const QJsonObject perfection = t["perfection"].toObject();
    QCOMPARE(perfection["house"].toInt(), 7);
    QCOMPARE(perfection["ways"].toArray().size(), 4);
    QVERIFY(!perfection["denied"].toBool());
    QCOMPARE(t["passes"].toArray(), (QJsonArray{7, 8, 9}));

    // --perfection 2 pairs house 2 with house 1, as the printed heading shows; without the option,
    // the JSON above reports house 7.
    const CastRun text = runCast(mothers + QStringList{"--perfection", "2"}, fx.folder(), m_store);
    QCOMPARE(text.status, 0);
    QVERIFY(text.output.contains("\nTechniques of judgement\nReconciler: Puer (Boy)\n"));
    QVERIFY(text.output.contains("\nPerfection of houses 1 and 2: "));
    QVERIFY(text.output.contains("\nPasses of the querent: 7, 8, 9\n"));

    // The values 1, 13, 7x and the empty string are each refused with status 2. No --mothers or
    // --lang is given, so the refusal comes from this option alone.
    for (const char *bad : {"1", "13", "7x", ""}) {
        const CastRun refused = runCast({"--perfection", bad}, fx.folder(), m_store);
        QCOMPARE(refused.status, 2);
    }
}

QTEST_GUILESS_MAIN(TestCastCli)
#include "test_cast_cli.moc"
