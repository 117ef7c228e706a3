// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart.h"
#include "randomsource.h"

#include <QTest>

using namespace core;

namespace
{

// The eight codes with an even count of 2s (none, two or four). repeatedCastsStayValid requires
// every Judge to be one of them, and judgeIsUniformOverEvenFigures expects to see each one.
constexpr std::array<FigureCode, 8> EvenFigures{1111, 1122, 1212, 1221, 2112, 2121, 2211, 2222};

// Chi-square statistic of observed counts against equal expected frequencies.
double chiSquare(const QList<int> &counts)
{
    // Summing from 0.0 makes the total a double, so the division below is not integer division.
    // For example, counts 3 and 5 give a total of 8, an expected 4, and a chi of 0.25 + 0.25 =
    // 0.5.
    const double total = std::accumulate(counts.begin(), counts.end(), 0.0);
    const double expected = total / counts.size();
    double chi = 0;
    for (int c : counts)
        chi += (c - expected) * (c - expected) / expected;
    return chi;
}

} // namespace

class TestCasting : public QObject
{
    Q_OBJECT
private slots:
    void derivedFigures_data();
    void derivedFigures();
    void houseTable();
    void revealOrderIsCastingOrder();
    void repeatedCastsStayValid();
    void castUsesSixteenDrawsInRowOrder();
    void mothersAreUniform();
    void judgeIsUniformOverEvenFigures();
    void reseedDrawsIndependently();
};

void TestCasting::derivedFigures_data()
{
    QTest::addColumn<QList<int>>("mothers");
    QTest::addColumn<QList<int>>("chart"); // all fifteen in casting order
    // The fifth to eighth codes read the Mothers across: the first rows of 1212, 2211, 1111 and
    // 2122 give 1212. Each later code joins two earlier ones row by row, an odd sum giving 1 and
    // an even sum 2, so 1212 and 2211 give 1221.
    QTest::newRow("worked example") << QList<int>{1212, 2211, 1111, 2122}
                                    << QList<int>{1212, 2211, 1111, 2122, 1212, 2211, 1112, 2112,
                                                  1221, 1211, 1221, 1222, 2212, 2221, 2211};
    // Reading four Via Mothers across gives Via again, and each join of two equal figures has even
    // sums, so every code from the ninth on is 2222.
    QTest::newRow("four Via") << QList<int>{1111, 1111, 1111, 1111}
                              << QList<int>{1111, 1111, 1111, 1111, 1111, 1111, 1111, 1111,
                                            2222, 2222, 2222, 2222, 2222, 2222, 2222};
    // The Mothers form a symmetric square, so reading them across gives the same four figures
    // back.
    QTest::newRow("symmetric square") << QList<int>{2111, 1211, 1121, 1112}
                                      << QList<int>{2111, 1211, 1121, 1112, 2111, 1211, 1121, 1112,
                                                    1122, 2211, 1122, 2211, 1111, 1111, 2222};
}

void TestCasting::derivedFigures()
{
    QFETCH(QList<int>, mothers);
    QFETCH(QList<int>, chart);
    Chart c;
    c.castFromMothers({FigureCode(mothers[0]), FigureCode(mothers[1]), FigureCode(mothers[2]),
                       FigureCode(mothers[3])});
    QList<int> got(c.codes().begin(), c.codes().end());
    QCOMPARE(got, chart);
}

void TestCasting::houseTable()
{
    Chart c;
    c.castFromMothers({1212, 2211, 1111, 2122});
    // houseCodes() runs in house order. For example, the second Mother cast (2211) lands in house
    // 10.
    const auto houses = c.houseCodes();
    const QList<int> expected{1212, 1212, 1221, 2122, 2112, 1222, 1111, 1112,
                              1221, 2211, 2211, 1211, 2212, 2221, 2211};
    QCOMPARE(QList<int>(houses.begin(), houses.end()), expected);
    QCOMPARE(positionName(positionOfHouse(10)), QStringLiteral("Mother 2"));
    QCOMPARE(positionName(positionOfHouse(9)), QStringLiteral("Niece 3"));
    QCOMPARE(positionName(positionOfHouse(13)), QStringLiteral("Left Witness"));
    // Every house maps to a position and back to the same house, for houses 1 to HouseCount.
    for (int h = 1; h <= core::HouseCount; ++h)
        QCOMPARE(houseOfPosition(positionOfHouse(h)), h);
}

void TestCasting::revealOrderIsCastingOrder()
{
    // Entry i is the house of the i-th figure cast, so house 2 is filled fifth, by the first
    // figure read across the Mothers.
    const auto &order = revealOrder();
    QCOMPARE(QList<int>(order.begin(), order.end()),
             (QList<int>{1, 10, 7, 4, 2, 11, 8, 5, 3, 12, 9, 6, 13, 14, 15}));
}

void TestCasting::repeatedCastsStayValid()
{
    RandomSource random;
    random.seed(7);
    Chart c;
    for (int i = 0; i < 5000; ++i) {
        c.cast(random);
        for (FigureCode code : c.codes())
            QVERIFY2(isValidCode(code), qPrintable(QString::number(code)));
        QVERIFY(std::find(EvenFigures.begin(), EvenFigures.end(), c.code(ChartPosition::Judge)) !=
                EvenFigures.end());
    }
}

void TestCasting::castUsesSixteenDrawsInRowOrder()
{
    // The same seed drawn by hand gives the Mothers row by row, and nothing more is drawn.
    RandomSource a, b;
    a.seed(42);
    b.seed(42);
    Chart c;
    c.cast(a);
    for (int m = 0; m < 4; ++m) {
        // Each row is 1 or 2, one draw of below(2) plus one, taken Mother by Mother and row by
        // row. After these sixteen draws both sources give the same next value, so the cast drew
        // nothing more.
        for (int row = 0; row < 4; ++row)
            QCOMPARE(int(c.rows(ChartPosition(m))[row]), b.below(2) + 1);
    }
    QCOMPARE(a.next(), b.next());
}

void TestCasting::mothersAreUniform()
{
    RandomSource random;
    random.seed(2026);
    Chart c;
    QMap<int, int> counts;
    int ones = 0;
    // 16000 casts give 64000 Mothers spread over 16 codes, about 4000 each, and 256000 rows, about
    // half of which must be 1.
    const int casts = 16000;
    for (int i = 0; i < casts; ++i) {
        c.cast(random);
        for (int m = 0; m < 4; ++m) {
            counts[c.codes()[m]]++;
            ones += std::count(c.rows(ChartPosition(m)).begin(), c.rows(ChartPosition(m)).end(), 1);
        }
    }
    QCOMPARE(counts.size(), 16);
    // 15 degrees of freedom: 30.6 is the 1% critical value.
    QVERIFY2(chiSquare(counts.values()) < 30.6,
             qPrintable(QString::number(chiSquare(counts.values()))));
    const double share = double(ones) / (casts * 16);
    QVERIFY(share > 0.49 && share < 0.51);
}

void TestCasting::judgeIsUniformOverEvenFigures()
{
    RandomSource random;
    random.seed(99);
    Chart c;
    QMap<int, int> counts;
    // 16000 Judges spread over eight codes, about 2000 each.
    for (int i = 0; i < 16000; ++i) {
        c.cast(random);
        counts[c.code(ChartPosition::Judge)]++;
    }
    QCOMPARE(counts.size(), 8);
    for (FigureCode even : EvenFigures)
        QVERIFY(counts.contains(even));
    // 7 degrees of freedom: 18.5 is the 1% critical value.
    QVERIFY2(chiSquare(counts.values()) < 18.5,
             qPrintable(QString::number(chiSquare(counts.values()))));
}

void TestCasting::reseedDrawsIndependently()
{
    // Two loads in quick succession must not repeat each other's numbers.
    RandomSource a, b;
    a.reseed();
    b.reseed();
    QList<double> first, second;
    for (int i = 0; i < 16; ++i) {
        first << a.next();
        second << b.next();
    }
    QVERIFY(first != second);
    // Every draw must lie in [0, 1).
    for (double r : first)
        QVERIFY(r >= 0.0 && r < 1.0);
}

QTEST_APPLESS_MAIN(TestCasting)
#include "test_casting.moc"
