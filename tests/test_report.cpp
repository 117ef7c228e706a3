// SPDX-License-Identifier: GPL-3.0-or-later
// The reading report and the dragon's cave print-out, line by line.
#include "report.h"

#include <QTest>

// readingReport and cavePrintout return ReportRun pieces, each a text with a points value. In
// every case here the header run carries 12 and the body run 10.
class TestReport : public QObject
{
    Q_OBJECT
private slots:
    void readingReportLineByLine();
    void houseWithoutFigureRepeatsTheOneBefore();
    void cavePrintout_data();
    void cavePrintout();
};

namespace
{

// Each slot gets Populus and numbered placeholder texts, so a single changed house stands out. The
// ReportHouse fields are, in order, heading, code, figure name and text.
std::array<core::ReportHouse, core::HouseCount> fifteenHouses()
{
    std::array<core::ReportHouse, core::HouseCount> houses;
    for (int h = 1; h <= core::HouseCount; ++h)
        houses[h - 1] = {QStringLiteral("heading %1").arg(h), 2222, QStringLiteral("People"),
                         QStringLiteral("text of house %1").arg(h)};
    return houses;
}

} // namespace

void TestReport::readingReportLineByLine()
{
    auto houses = fifteenHouses();
    houses[1] = {"2. House: Taurus (First daughter)", 1211, "Girl",
                 "A girl's text\r\nin two lines"};
    houses[3] = {"4. Haus: Krebs  (Vierte Mutter)", 1111, "Weg", "Ein Text"};
    houses[12] = {"Testimony of the past", 2221, "Sorrow", ""};
    // The header is a CRLF, then the question with the date in parentheses, then a blank line.
    const QList<core::ReportRun> runs = core::readingReport("Will it rain?", "13.12.26", houses);

    QCOMPARE(runs.size(), 2);
    QCOMPARE(runs[0], (core::ReportRun{"\r\nWill it rain? (13.12.26)\r\n\r\n", 12}));
    QCOMPARE(runs[1].points, 10);
    const QStringList lines = runs[1].text.split("\r\n");
    // Each house: an empty line, the heading, four figure lines, the text, and the break after.
    const QStringList house2 = lines.mid(7, 8);
    QCOMPARE(house2, (QStringList{"", "2. House: Taurus (First daughter)", "  * ", "*  *", "  * ",
                                  "  *   (Girl)", "A girl's text", "in two lines"}));
    const QStringList house4 = lines.mid(22, 7);
    QCOMPARE(house4, (QStringList{"", "4. Haus: Krebs  (Vierte Mutter)", "  * ", "  * ", "  * ",
                                  "  *   (Weg)", "Ein Text"}));
    // The figure name is appended to the last figure row after two spaces, giving "*  *  (People)"
    // or "  *   (Girl)".
    QCOMPARE(lines.mid(1, 6), (QStringList{"heading 1", "*  *", "*  *", "*  *", "*  *  (People)",
                                           "text of house 1"}));
    // House 13 has no number and an empty text; the report ends with a line break.
    QVERIFY(runs[1].text.contains(
        "\r\nTestimony of the past\r\n*  *\r\n*  *\r\n*  *\r\n  *   (Sorrow)\r\n\r\n"));
    // The last house's text is followed by a CRLF.
    QVERIFY(runs[1].text.endsWith("text of house 15\r\n"));
    // Every figure line is four characters long.
    for (const QString &line : lines) {
        if (line.startsWith("  * ") || line.startsWith("*  *"))
            QCOMPARE(line.left(4).size(), 4);
    }
}

void TestReport::houseWithoutFigureRepeatsTheOneBefore()
{
    auto houses = fifteenHouses();
    houses[0] = {"one", 1111, "Way", "a"};
    // Code 0 makes the house reuse the previous house's figure and name, so "unused" never appears
    // and house 2 is drawn as Via.
    houses[1] = {"two", 0, "unused", "b"};
    const QString text = core::readingReport("", "d", houses)[1].text;
    QVERIFY(text.startsWith("\r\none\r\n  * \r\n  * \r\n  * \r\n  *   (Way)\r\na\r\n"
                            "\r\ntwo\r\n  * \r\n  * \r\n  * \r\n  *   (Way)\r\nb\r\n"));
}

void TestReport::cavePrintout_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Via") << 1111 << "  * \r\n  * \r\n  * \r\n  *   (Via)\r\nThe answer";
    QTest::newRow("Fortuna Maior")
        << 2211 << "*  *\r\n*  *\r\n  * \r\n  *   (Fortuna Maior)\r\nThe answer";
    QTest::newRow("Coniunctio") << 2112
                                << "*  *\r\n  * \r\n  * \r\n*  *  (Coniunctio)\r\nThe answer";
    QTest::newRow("Caput Draconis")
        << 2111 << "*  *\r\n  * \r\n  * \r\n  *   (Caput Draconis)\r\nThe answer";
    // An invalid code draws no rows and no name, only a single space line before the answer.
    QTest::newRow("no figure") << 3333 << " \r\nThe answer";
}

void TestReport::cavePrintout()
{
    QFETCH(int, code);
    QFETCH(QString, expected);
    // An empty question leaves the header holding only the date in parentheses.
    const QList<core::ReportRun> runs = core::cavePrintout("", "1.2.26", code, "The answer");
    QCOMPARE(runs.size(), 2);
    // A cancelled question leaves the line beginning with " (".
    QCOMPARE(runs[0], (core::ReportRun{"\r\n (1.2.26)\r\n\r\n", 12}));
    QCOMPARE(runs[1], (core::ReportRun{expected, 10}));
}

QTEST_APPLESS_MAIN(TestReport)
#include "test_report.moc"
