#include "textsource.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

// The written texts of a finished language: complete, each its own, and of a length that
// fits where it is shown.
class TestTexts : public QObject
{
    Q_OBJECT
private slots:
    void englishIsComplete();
    void englishTablesHold_data();
    void englishTablesHold();

private:
    static data::LoadedTexts english()
    {
        return data::loadLanguageTexts(QStringLiteral(PULVARIS_SOURCE_DIR "/texts/engl"));
    }
};

namespace
{

int words(const QString &text)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return int(text.split(space, Qt::SkipEmptyParts).size());
}

QString opening(const QString &text, int count)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return text.split(space, Qt::SkipEmptyParts).mid(0, count).join(QLatin1Char(' ')).toLower();
}

} // namespace

void TestTexts::englishIsComplete()
{
    const auto loaded = english();
    QVERIFY2(loaded.errors.isEmpty(), qPrintable(loaded.errors.join('\n')));
    for (auto it = loaded.missing.cbegin(); it != loaded.missing.cend(); ++it)
        QVERIFY2(
            it.value() == 0,
            qPrintable(QStringLiteral("%1 texts missing in %2").arg(it.value()).arg(it.key())));
}

void TestTexts::englishTablesHold_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("minWords");
    QTest::addColumn<int>("maxWords");
    const auto loaded = english();
    auto flat = [](const QMap<int, QStringList> &grid) {
        QStringList all;
        for (const QStringList &row : grid)
            all += row;
        return all;
    };
    QTest::newRow("kaleidoscope") << flat(loaded.texts.pjeskarija) << 30 << 70;
    QTest::newRow("business") << flat(loaded.texts.posao) << 30 << 70;
    QTest::newRow("affirmations") << flat(loaded.texts.afirmacije) << 12 << 40;
    QTest::newRow("descriptions") << QStringList(loaded.texts.preglednik.values()) << 150 << 300;
    QTest::newRow("dragon's cave") << flat(loaded.texts.zmaj) << 15 << 60;
    QTest::newRow("help") << loaded.texts.help << 300 << 800;
}

void TestTexts::englishTablesHold()
{
    QFETCH(QStringList, texts);
    QFETCH(int, minWords);
    QFETCH(int, maxWords);
    QSet<QString> seen, openings;
    for (const QString &text : texts) {
        const int n = words(text);
        QVERIFY2(n >= minWords && n <= maxWords,
                 qPrintable(QStringLiteral("%1 words: %2").arg(n).arg(text.left(80))));
        QVERIFY2(!seen.contains(text), qPrintable(text.left(80)));
        seen.insert(text);
        // No formula: no two texts open with the same four words.
        const QString start = opening(text, 4);
        QVERIFY2(!openings.contains(start), qPrintable(start));
        openings.insert(start);
    }
}

QTEST_APPLESS_MAIN(TestTexts)
#include "test_texts.moc"
