// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure.h"
#include "textsource.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

// The written texts of every language: complete, each its own, of a length that fits where
// it is shown, and true to the rules of the art that the readings share.
class TestTexts : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before any test and its data function, so every table below reads texts already
    // loaded.
    void initTestCase();
    void languageIsComplete_data();
    void languageIsComplete();
    void tablesHold_data();
    void tablesHold();
    void affirmationsSpeakInThePresent_data();
    void affirmationsSpeakInThePresent();
    void oddFiguresNeverClaimTheJudgesSeat_data();
    void oddFiguresNeverClaimTheJudgesSeat();

private:
    // Loaded texts keyed by folder name, as in Languages. The other tests read it through
    // operator[], which would add an empty entry for a name that initTestCase never loaded.
    QMap<QString, data::LoadedTexts> m_texts;
};

namespace
{

// Folder names under texts/, also used as data-row names and as keys of m_texts.
const char *const Languages[] = {"engl", "hrv", "germ"};

// Counts runs of non-space characters: "  a  b\nc " gives 3, and an empty text gives 0.
int words(const QString &text)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return int(text.split(space, Qt::SkipEmptyParts).size());
}

// The first count words, lowercased and joined by single spaces, so "The  Sun\nrises" with 4 gives
// "the sun rises". A shorter text yields all of its words.
QString opening(const QString &text, int count)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return text.split(space, Qt::SkipEmptyParts).mid(0, count).join(QLatin1Char(' ')).toLower();
}

// QMap iterates in ascending key order, so the rows come out in key order, one after another.
QStringList flat(const QMap<int, QStringList> &grid)
{
    QStringList all;
    for (const QStringList &row : grid)
        all += row;
    return all;
}

// The first clause: up to the first mark that ends one.
QString firstClause(const QString &text)
{
    // Commas, colons and both dashes end a clause here, as well as full stops.
    static const QRegularExpression end(QStringLiteral("[.,;:!?—–]"));
    const qsizetype at = text.indexOf(end);
    return at < 0 ? text : text.left(at);
}

} // namespace

void TestTexts::initTestCase()
{
    for (const char *language : Languages) {
        // PULVARIS_SOURCE_DIR is a string literal joined at compile time, so the tests read the
        // texts from the source tree, not from an installed copy.
        m_texts.insert(QLatin1String(language),
                       data::loadLanguageTexts(QStringLiteral(PULVARIS_SOURCE_DIR "/texts/") +
                                               QLatin1String(language)));
    }
}

void TestTexts::languageIsComplete_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : Languages)
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestTexts::languageIsComplete()
{
    QFETCH(QString, language);
    const data::LoadedTexts &loaded = m_texts[language];
    // Parse errors are checked first, so a broken file shows its messages rather than only a count
    // of missing texts.
    QVERIFY2(loaded.errors.isEmpty(), qPrintable(loaded.errors.join('\n')));
    // missing maps each table to the number of texts it lacks; every count must be zero.
    for (auto it = loaded.missing.cbegin(); it != loaded.missing.cend(); ++it)
        QVERIFY2(
            it.value() == 0,
            qPrintable(QStringLiteral("%1 texts missing in %2").arg(it.value()).arg(it.key())));
}

void TestTexts::tablesHold_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("minWords");
    QTest::addColumn<int>("maxWords");
    for (const char *language : Languages) {
        // Filled by initTestCase, which QTest runs before this data function.
        const data::LanguageTexts &t = m_texts[QLatin1String(language)].texts;
        // Each row is named "<language> <table>", for example "hrv business".
        auto row = [language](const char *table) -> QTestData & {
            return QTest::addRow("%s %s", language, table);
        };
        row("kaleidoscope") << flat(t.pjeskarija) << 30 << 70;
        row("business") << flat(t.posao) << 30 << 70;
        row("affirmations") << flat(t.afirmacije) << 12 << 40;
        // The descriptions hold one text per figure, so the map's values form the list.
        row("descriptions") << QStringList(t.preglednik.values()) << 150 << 300;
        row("dragon's cave") << flat(t.zmaj) << 15 << 60;
        row("help") << t.help << 300 << 800;
    }
}

void TestTexts::tablesHold()
{
    QFETCH(QStringList, texts);
    QFETCH(int, minWords);
    QFETCH(int, maxWords);
    QSet<QString> seen, openings;
    for (const QString &text : texts) {
        const int n = words(text);
        // The message gives the count and the first 80 characters, so the failing text can be
        // found.
        QVERIFY2(n >= minWords && n <= maxWords,
                 qPrintable(QStringLiteral("%1 words: %2").arg(n).arg(text.left(80))));
        // Exact duplicates are caught here, before the opening check would report them less
        // clearly.
        QVERIFY2(!seen.contains(text), qPrintable(text.left(80)));
        seen.insert(text);
        // No formula: no two texts open with the same four words.
        const QString start = opening(text, 4);
        // Openings are lowercased, so "The sun" and "the Sun" count as the same start.
        QVERIFY2(!openings.contains(start), qPrintable(start));
        openings.insert(start);
    }
}

void TestTexts::affirmationsSpeakInThePresent_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("future");
    // The forms that make a forecast of an affirmation, at its start.
    QTest::newRow("engl") << "engl"
                          << "\\b(will|shall|'ll|going to|is coming|are coming|(is|are) on "
                             "(its|their|the) way)\\b";
    // A Croatian future is built with the short forms of htjeti, so those forms alone mark a
    // forecast.
    QTest::newRow("hrv") << "hrv"
                         << "\\b(ću|ćeš|će|ćemo|ćete|doći|dolazi mi|stiže mi)\\b";
    QTest::newRow("germ") << "germ"
                          << "\\b(werde|wirst|wird|werden|kommt auf mich zu)\\b";
}

void TestTexts::affirmationsSpeakInThePresent()
{
    QFETCH(QString, language);
    QFETCH(QString, future);
    // Unicode properties make \b treat letters such as ć as word characters, so "ćeš" is matched
    // as a whole word.
    const QRegularExpression forecast(future, QRegularExpression::CaseInsensitiveOption |
                                                  QRegularExpression::UseUnicodePropertiesOption);
    for (const QString &text : flat(m_texts[language].texts.afirmacije)) {
        // Only the first clause is checked, so a future form later in the sentence passes.
        const QString start = firstClause(text);
        QVERIFY2(!forecast.match(start).hasMatch(), qPrintable(start));
    }
}

void TestTexts::oddFiguresNeverClaimTheJudgesSeat_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("judge");
    // Only the start of each word is bounded, so "judgement" and "verdicts" match too.
    QTest::newRow("engl") << "engl"
                          << "\\b(judge|verdict)";
    QTest::newRow("hrv") << "hrv"
                         << "\\b(sud(ac|ca|cu|cem)|suč|presud)";
    QTest::newRow("germ") << "germ"
                          << "\\b(richter|urteil)";
}

void TestTexts::oddFiguresNeverClaimTheJudgesSeat()
{
    QFETCH(QString, language);
    QFETCH(QString, judge);
    const QRegularExpression seat(judge, QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::UseUnicodePropertiesOption);
    const data::LanguageTexts &t = m_texts[language].texts;
    for (const core::Figure &figure : core::figureTable()) {
        // Figures that can stand in house 15 may speak of judging, so they are skipped.
        if (core::canBeJudge(figure.code))
            continue;
        // House 15 of a figure that can never stand there, in all three readings.
        for (const auto *table : {&t.pjeskarija, &t.posao, &t.afirmacije}) {
            // HouseCount - 1 is the index of the last house. value() gives an empty text for an
            // absent figure or house, and an empty text matches nothing; languageIsComplete
            // reports texts that are absent.
            const QString text = table->value(figure.code).value(core::HouseCount - 1);
            QVERIFY2(!seat.match(text).hasMatch(),
                     qPrintable(QStringLiteral("%1: %2").arg(figure.latin, text.left(100))));
        }
    }
}

// No QApplication is made, since these tests create no widgets.
QTEST_APPLESS_MAIN(TestTexts)
#include "test_texts.moc"
