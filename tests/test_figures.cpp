// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure.h"

#include <QTest>

#include <limits>

using namespace core;

// Figure codes here are four digits, one per row from the head down, each 1 or 2 points. The
// expectations below pin down how the core functions read them.
class TestFigures : public QObject
{
    Q_OBJECT
private slots:
    void litCellsFollowRows_data();
    void litCellsFollowRows();
    void rowsReadFromTheLeft();
    void namesByLanguage_data();
    void namesByLanguage();
    void invalidCodesHaveNoFigure();
    void additionIsRowwiseParity();
    void onlyEvenFiguresJudge();
    void countedLinesGiveRows_data();
    void countedLinesGiveRows();
    void pointsReversalAndRuler_data();
    void pointsReversalAndRuler();
    void figureTextLines_data();
    void figureTextLines();
    void numberOrdersCoverAllFigures();
};

// Cells are numbered 0 to 11, three per row. One point lights the middle cell of its row and two
// points light the outer pair, so Caput 2111 gives 0 and 2 for its head, then 4, 7 and 10.
void TestFigures::litCellsFollowRows_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QList<int>>("cells");
    QTest::newRow("Via") << 1111 << QList<int>{1, 4, 7, 10};
    QTest::newRow("Populus") << 2222 << QList<int>{0, 2, 3, 5, 6, 8, 9, 11};
    QTest::newRow("Cauda") << 1112 << QList<int>{1, 4, 7, 9, 11};
    QTest::newRow("Caput") << 2111 << QList<int>{0, 2, 4, 7, 10};
    QTest::newRow("Tristitia") << 2221 << QList<int>{0, 2, 3, 5, 6, 8, 10};
}

void TestFigures::litCellsFollowRows()
{
    QFETCH(int, code);
    QFETCH(QList<int>, cells);
    // litCells returns one flag per cell for CellCount cells; the loop turns the flags into the
    // list of lit indices.
    const auto lit = litCells(code);
    QList<int> got;
    for (int i = 0; i < CellCount; ++i) {
        if (lit[i])
            got << i;
    }
    QCOMPARE(got, cells);
}

void TestFigures::rowsReadFromTheLeft()
{
    // rowPoints takes rows numbered 1 to 4 and reads the code's digits from the left, so row 1 of
    // 2111 is 2 and row 4 is 1.
    QCOMPARE(rowPoints(2111, 1), 2);
    QCOMPARE(rowPoints(2111, 4), 1);
    QCOMPARE(rowPoints(1112, 1), 1);
    QCOMPARE(rowPoints(1112, 4), 2);
    // Every figure has 4 to 8 points and lights one cell per point.
    for (const Figure &f : figureTable()) {
        // The summed row points must equal the number of lit cells, which ties rowPoints and
        // litCells together for every figure in figureTable.
        int points = 0;
        for (int row = 1; row <= 4; ++row)
            points += rowPoints(f.code, row);
        const auto lit = litCells(f.code);
        QCOMPARE(int(std::count(lit.begin(), lit.end(), true)), points);
    }
}

void TestFigures::namesByLanguage_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("latin");
    QTest::addColumn<QString>("hrv");
    QTest::addColumn<QString>("germ");
    QTest::addColumn<QString>("engl");
    // Each row gives the Latin name and the display names in three languages. For Acquisitio,
    // latinName is expected to return the spelling Aquisitio, which differs from the row's name.
    QTest::newRow("Populus") << 2222 << "Populus"
                             << "Puk"
                             << "People"
                             << "People";
    QTest::newRow("Cauda") << 1112 << "Cauda draconis"
                           << "Rep zmaja"
                           << "Drachenschwanz"
                           << "Dragons Tale";
    QTest::newRow("Acquisitio") << 2121 << "Aquisitio"
                                << "Dobitak"
                                << "Gewinn"
                                << "Acquisition";
    QTest::newRow("Tristitia") << 2221 << "Tristitia"
                               << "Žalost"
                               << "Trauer"
                               << "Sorrow";
    QTest::newRow("Fortuna maior") << 2211 << "Fortuna maior"
                                   << "Velika sreća"
                                   << "Großes Glück"
                                   << "Greater Fortune";
}

void TestFigures::namesByLanguage()
{
    QFETCH(int, code);
    QFETCH(QString, latin);
    QCOMPARE(latinName(code), latin);
    // QTEST looks up the data column by name, so only the Latin column needs a QFETCH.
    QTEST(displayName(code, Language::Croatian), "hrv");
    QTEST(displayName(code, Language::German), "germ");
    QTEST(displayName(code, Language::English), "engl");
}

void TestFigures::invalidCodesHaveNoFigure()
{
    // Codes with a 0 or 3 digit, with too few or too many digits, or with a sign are all rejected.
    // Every figure function then answers with its empty value: no lit cells, empty texts, 0
    // points, code 0 and no planet. Addition with such a code gives 0 on either side.
    for (int code : {0, 1110, 1113, 3111, 2223, -1111, 12121}) {
        QVERIFY(!isValidCode(code));
        const auto lit = litCells(code);
        QVERIFY(std::none_of(lit.begin(), lit.end(), [](bool b) { return b; }));
        QVERIFY(latinName(code).isEmpty());
        QVERIFY(figureText(code).isEmpty());
        QCOMPARE(figurePoints(code), 0);
        QCOMPARE(reversedFigure(code), FigureCode(0));
        QVERIFY(!rulingPlanet(code));
        QVERIFY(!canBeJudge(code));
        QCOMPARE(addFigures(code, 1111), FigureCode(0));
        QCOMPARE(addFigures(2222, code), FigureCode(0));
    }
    // figureTable holds sixteen figures, which makes the loops over it in the other tests
    // exhaustive.
    QCOMPARE(int(figureTable().size()), 16);
    // An unknown code and an upper-case ENGL are both refused.
    QVERIFY(!languageFromCode(u"xx"));
    QVERIFY(!languageFromCode(u"ENGL"));
}

void TestFigures::additionIsRowwiseParity()
{
    // Addition works row by row on the parity of the point sum: odd gives one point and even gives
    // two. So 1212 plus 2211 gives 1+2, 2+2, 1+1, 2+1 points, that is 1221.
    QCOMPARE(addFigures(1111, 1111), FigureCode(2222));
    QCOMPARE(addFigures(2222, 2222), FigureCode(2222));
    QCOMPARE(addFigures(1111, 2222), FigureCode(1111));
    QCOMPARE(addFigures(1212, 2211), FigureCode(1221));
    // A figure added to Populus is itself; addition is commutative.
    for (const Figure &a : figureTable()) {
        // Populus adds two points to each row, which keeps every parity, so it acts as the
        // identity. The inner loop checks commutativity over all 256 ordered pairs.
        QCOMPARE(addFigures(a.code, 2222), a.code);
        for (const Figure &b : figureTable())
            QCOMPARE(addFigures(a.code, b.code), addFigures(b.code, a.code));
    }
}

void TestFigures::onlyEvenFiguresJudge()
{
    // The eight listed codes are exactly those whose four rows sum to an even number of points,
    // from Via's 4 to Populus's 8.
    const QList<int> judges{1111, 1122, 1212, 1221, 2112, 2121, 2211, 2222};
    for (const Figure &f : figureTable())
        QCOMPARE(canBeJudge(f.code), judges.contains(f.code));
}

void TestFigures::countedLinesGiveRows_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("points");
    // rowFromCount maps a count of dots to a row: an odd count gives 1 point and an even positive
    // count gives 2, so 99 gives 1 and 100 gives 2. Zero and negative counts give 0, even ones
    // such as -4.
    QTest::newRow("one dot") << 1 << 1;
    QTest::newRow("two dots") << 2 << 2;
    QTest::newRow("seven") << 7 << 1;
    QTest::newRow("twelve") << 12 << 2;
    QTest::newRow("ninety-nine") << 99 << 1;
    QTest::newRow("a hundred") << 100 << 2;
    // The int maximum is odd and the int minimum is negative, which covers both ends of the range.
    QTest::newRow("largest odd") << std::numeric_limits<int>::max() << 1;
    // No dots, or fewer, make no line.
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("minus one") << -1 << 0;
    QTest::newRow("minus four") << -4 << 0;
    QTest::newRow("smallest") << std::numeric_limits<int>::min() << 0;
}

void TestFigures::countedLinesGiveRows()
{
    QFETCH(int, count);
    QFETCH(int, points);
    QCOMPARE(rowFromCount(count), points);
}

void TestFigures::pointsReversalAndRuler_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("reversed");
    QTest::addColumn<Planet>("planet");
    // figurePoints sums the digits, reversedFigure reads them backwards (1112 becomes 2111), and
    // rulingPlanet gives each figure's planet. Via and Populus share the Moon, and Carcer and
    // Coniunctio are their own reverses.
    QTest::newRow("Via") << 1111 << 4 << 1111 << Planet::Moon;
    QTest::newRow("Cauda draconis") << 1112 << 5 << 2111 << Planet::SouthNode;
    QTest::newRow("Puer") << 1121 << 5 << 1211 << Planet::Mars;
    QTest::newRow("Fortuna minor") << 1122 << 6 << 2211 << Planet::Sun;
    QTest::newRow("Puella") << 1211 << 5 << 1121 << Planet::Venus;
    QTest::newRow("Amissio") << 1212 << 6 << 2121 << Planet::Venus;
    QTest::newRow("Carcer") << 1221 << 6 << 1221 << Planet::Saturn;
    QTest::newRow("Laetitia") << 1222 << 7 << 2221 << Planet::Jupiter;
    QTest::newRow("Caput draconis") << 2111 << 5 << 1112 << Planet::NorthNode;
    QTest::newRow("Coniunctio") << 2112 << 6 << 2112 << Planet::Mercury;
    QTest::newRow("Acquisitio") << 2121 << 6 << 1212 << Planet::Jupiter;
    QTest::newRow("Rubeus") << 2122 << 7 << 2212 << Planet::Mars;
    QTest::newRow("Fortuna maior") << 2211 << 6 << 1122 << Planet::Sun;
    QTest::newRow("Albus") << 2212 << 7 << 2122 << Planet::Mercury;
    QTest::newRow("Tristitia") << 2221 << 7 << 1222 << Planet::Saturn;
    QTest::newRow("Populus") << 2222 << 8 << 2222 << Planet::Moon;
}

void TestFigures::pointsReversalAndRuler()
{
    QFETCH(int, code);
    QTEST(figurePoints(code), "points");
    QTEST(int(reversedFigure(code)), "reversed");
    // rulingPlanet is empty only for invalid codes in these tests, so each of the sixteen rows is
    // expected to have a planet to dereference.
    QTEST(*rulingPlanet(code), "planet");
}

void TestFigures::figureTextLines_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // figureText draws each row as four characters, "  * " for one point and "*  *" for two. The
    // rows are joined with CRLF, with no break after the last one.
    QTest::newRow("Via") << 1111 << "  * \r\n  * \r\n  * \r\n  * ";
    QTest::newRow("Populus") << 2222 << "*  *\r\n*  *\r\n*  *\r\n*  *";
    QTest::newRow("Puella") << 1211 << "  * \r\n*  *\r\n  * \r\n  * ";
}

void TestFigures::figureTextLines()
{
    QFETCH(int, code);
    QTEST(figureText(code), "text");
}

void TestFigures::numberOrdersCoverAllFigures()
{
    // Both numbering orders must be permutations of the sixteen figures: every entry is valid and
    // sixteen distinct codes appear.
    for (const auto *order : {&viewerOrder(), &caveOrder()}) {
        QSet<int> seen;
        for (FigureCode c : *order) {
            QVERIFY(isValidCode(c));
            seen.insert(c);
        }
        QCOMPARE(seen.size(), 16);
    }
    // Indexes are zero-based, so viewer number 3 sits at index 2.
    QCOMPARE(viewerOrder()[2], FigureCode(2211)); // Fortuna maior is viewer number 3
    QCOMPARE(caveOrder()[6], FigureCode(2211));   // and cave number 7
    QCOMPARE(caveOrder()[2], FigureCode(1211));   // Puella is cave number 3
}

QTEST_APPLESS_MAIN(TestFigures)
#include "test_figures.moc"
