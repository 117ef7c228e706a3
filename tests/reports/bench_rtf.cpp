// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtf.h"

#include <QSet>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

// Reports of 250, 1000 and 4000 houses: each a heading, the four lines of its figure and a
// paragraph of about sixty words. The cost per house should stay the same.
static void buildReport(QTextDocument &document, int houses)
{
    // The 32 words, several with letters outside ASCII, are taken in turn across all houses, so
    // the text differs from house to house.
    static const char *const words[] = {
        "kuća",      "dobitak", "čast",    "snaga",   "put",     "đak",     "šuma",     "žuti",
        "ćup",       "mir",     "odluka",  "vrijeme", "šećer",   "novac",   "zdravlje", "ljubav",
        "putovanje", "učitelj", "sreća",   "brižan",  "obitelj", "posao",   "početak",  "kraj",
        "čežnja",    "žeđ",     "đurđica", "ćelija",  "šljiva",  "dužnost", "tišina",   "mačka",
    };
    // Each row becomes its own block in the monospaced format, giving four short blocks per house.
    static const char *const figureRows[] = {"*  *", " ** ", "*  *", " *  "};
    QTextCharFormat heading;
    heading.setFontFamilies({QStringLiteral("DejaVu Serif")});
    heading.setFontPointSize(14);
    heading.setFontWeight(QFont::Bold);
    QTextCharFormat figure;
    figure.setFontFamilies({QStringLiteral("DejaVu Sans Mono")});
    figure.setFontPointSize(11);
    QTextCharFormat text;
    text.setFontPointSize(11);
    QTextCharFormat emphasis = text;
    emphasis.setFontItalic(true);
    emphasis.setForeground(QColor(120, 20, 20));

    QTextCursor cursor(&document);
    // One edit block around the whole build, so the document records a single undo step instead of
    // one per insertion.
    cursor.beginEditBlock();
    int word = 0;
    for (int house = 1; house <= houses; ++house) {
        // The document already starts with one empty block, which takes the first heading; each
        // house then adds six blocks in all, e.g. 250 houses give 1500.
        if (house > 1)
            cursor.insertBlock();
        cursor.insertText(QStringLiteral("Kuća %1: Dobitak (Acquisitio)").arg(house), heading);
        for (const char *row : figureRows) {
            cursor.insertBlock();
            cursor.insertText(QString::fromLatin1(row), figure);
        }
        cursor.insertBlock();
        for (int i = 0; i < 60; ++i) {
            // The counter is not reset per house, so house 2 starts at word 60 mod 32 = 28.
            const QString w = QString::fromUtf8(words[word++ % std::size(words)]);
            // Word 30 of each paragraph gets the italic coloured format, which splits the
            // paragraph into three runs of differing format.
            cursor.insertText(i == 0 ? w : ' ' + w, i == 30 ? emphasis : text);
        }
        cursor.insertText(QStringLiteral("."), text);
    }
    cursor.endEditBlock();
}

class BenchRtf : public QObject
{
    Q_OBJECT
private slots:
    void write_data();
    void write();
    void read_data();
    void read();
};

void BenchRtf::write_data()
{
    QTest::addColumn<int>("houses");
    QTest::newRow("250 houses") << 250;
    QTest::newRow("1000 houses") << 1000;
    QTest::newRow("4000 houses") << 4000;
}

void BenchRtf::write()
{
    QFETCH(int, houses);
    QTextDocument document;
    buildReport(document, houses);
    QByteArray rtf;
    // Only writing is timed, because the document is built once per data row before the loop.
    QBENCHMARK
    {
        rtf = rtf::writeRtf(document);
    }
    // Static, so the size is printed once per row however many times QtTest calls this function.
    static QSet<int> told; // the benchmark runs this function more than once
    if (!told.contains(houses)) {
        told.insert(houses);
        qInfo("%d houses: %lld bytes of RTF", houses, qint64(rtf.size()));
    }
}

void BenchRtf::read_data()
{
    write_data();
}

void BenchRtf::read()
{
    QFETCH(int, houses);
    QTextDocument original;
    buildReport(original, houses);
    // Written once outside the timed loop, so only reading is measured.
    const QByteArray rtf = rtf::writeRtf(original);
    // Every timed pass reads into this same document, which relies on readRtf replacing the
    // content instead of adding to it.
    QTextDocument document;
    QBENCHMARK
    {
        QVERIFY(rtf::readRtf(rtf, document));
    }
    // The six blocks per house must all come back, e.g. 4000 houses give 24000.
    QCOMPARE(document.blockCount(), original.blockCount());
}

QTEST_MAIN(BenchRtf)
#include "bench_rtf.moc"
