// SPDX-License-Identifier: GPL-3.0-or-later
#include "randomsource.h"
#include "techniques.h"

#include <QTest>

using namespace core;

// Charts worked by hand from their Mothers; houses 1 to 15:
//   Amissio, Fortuna maior, Via, Rubeus:
//     1212 1212 1221 2122 2112 1222 1111 1112 1221 2211 2211 1211 | 2212 2221 2211
//   Via, Populus, Populus, Populus:
//     1111 1222 1111 2222 1222 2222 2222 1222 2222 2222 1222 2222 | 1111 2222 1111
//   Tristitia, Fortuna minor, Tristitia, Puella:
//     2221 2121 1121 1211 1211 1212 2221 2221 2221 1122 2122 1212 | 2111 1211 1122
//   Coniunctio, Tristitia, Tristitia, Carcer:
//     2112 2221 2111 1221 2111 1111 2221 1222 1221 2221 1222 1222 | 1111 2112 1221
//   Via, Via, Cauda draconis, Caput draconis:
//     1111 1112 2222 2111 1121 2212 1112 1111 2221 1111 1111 1221 | 1221 2211 1212
//   Via four times:
//     1111 1111 2222 1111 1111 2222 1111 1111 2222 1111 1111 2222 | 2222 2222 2222
namespace
{

// Each list holds the four Mothers of one hand-worked chart in the table above. Each list is named
// after its chart, not always after its first Mother.
const QList<int> Amissio{1212, 2211, 1111, 2122};
const QList<int> ViaPopulus{1111, 2222, 2222, 2222};
const QList<int> Tristitia{2221, 1122, 2221, 1211};
const QList<int> Coniunctio{2112, 2221, 2221, 1221};
const QList<int> Cauda{1111, 1111, 1112, 2111};
const QList<int> FourVia{1111, 1111, 1111, 1111};

// chartOf casts a chart from four Mothers with castFromMothers, so every derived house follows
// from them as in the table above.
Chart chartOf(const QList<int> &mothers)
{
    Chart chart;
    chart.castFromMothers({FigureCode(mothers[0]), FigureCode(mothers[1]), FigureCode(mothers[2]),
                           FigureCode(mothers[3])});
    return chart;
}

// describe turns a way into "kind first second", with house numbers. It indexes the kind names by
// the kind's integer value, so the expected strings depend on that enum order.
QString describe(const PerfectionWay &way)
{
    static const QStringList kinds{"occupation", "conjunction", "mutation", "translation"};
    return QStringLiteral("%1 %2 %3")
        .arg(kinds[int(way.kind)])
        .arg(way.places[0].house)
        .arg(way.places[1].house);
}

// The two positions each derived position is added from.
const QMap<ChartPosition, QList<ChartPosition>> Addends{
    {ChartPosition::Judge, {ChartPosition::LeftWitness, ChartPosition::RightWitness}},
    {ChartPosition::LeftWitness, {ChartPosition::Niece1, ChartPosition::Niece2}},
    {ChartPosition::RightWitness, {ChartPosition::Niece3, ChartPosition::Niece4}},
    {ChartPosition::Niece1, {ChartPosition::Mother1, ChartPosition::Mother2}},
    {ChartPosition::Niece2, {ChartPosition::Mother3, ChartPosition::Mother4}},
    {ChartPosition::Niece3, {ChartPosition::Daughter1, ChartPosition::Daughter2}},
    {ChartPosition::Niece4, {ChartPosition::Daughter3, ChartPosition::Daughter4}},
};

// A place is accepted only if its house is 1 to 15, its figure is the chart's figure in that
// house, and its position is the one positionOfHouse gives that house. A result therefore cannot
// name a house together with the wrong figure.
bool holdsItsHouse(const Chart &chart, const ChartPlace &place)
{
    return place.house >= 1 && place.house <= HouseCount &&
           place.figure == chart.houseCodes()[place.house - 1] &&
           place.position == positionOfHouse(place.house);
}

} // namespace

class TestTechniques : public QObject
{
    Q_OBJECT
private slots:
    void reconciler_data();
    void reconciler();
    void viaPuncti_data();
    void viaPuncti();
    void partOfFortune_data();
    void partOfFortune();
    void companyOfFigures_data();
    void companyOfFigures();
    void companiesOfHouses_data();
    void companiesOfHouses();
    void perfection_data();
    void perfection();
    void perfectionOutsideTheTwelveHouses();
    void querentPasses_data();
    void querentPasses();
    void randomCastsKeepTheRules();
};

void TestTechniques::reconciler_data()
{
    QTest::addColumn<QList<int>>("mothers");
    QTest::addColumn<int>("figure");
    // The reconciler is the Judge in house 15 added to the first Mother in house 1. For Amissio,
    // 2211 plus 1212 gives 1+2, 2+2, 1+1, 2+1 points, that is 1221.
    QTest::newRow("Fortuna maior + Amissio") << Amissio << 1221;
    QTest::newRow("Via + Via") << ViaPopulus << 2222;
    QTest::newRow("Fortuna minor + Tristitia") << Tristitia << 1121;
    QTest::newRow("Carcer + Coniunctio") << Coniunctio << 1111;
}

void TestTechniques::reconciler()
{
    QFETCH(QList<int>, mothers);
    const Chart chart = chartOf(mothers);
    const Reconciler r = core::reconciler(chart);
    QTEST(int(r.figure), "figure");
    QCOMPARE(r.judge.house, 15);
    QCOMPARE(r.judge.figure, chart.code(ChartPosition::Judge));
    QCOMPARE(r.firstMother.house, 1);
    QCOMPARE(int(r.firstMother.figure), mothers[0]);
}

void TestTechniques::viaPuncti_data()
{
    QTest::addColumn<QList<int>>("mothers");
    QTest::addColumn<QList<ChartPosition>>("positions"); // empty: no way
    QTest::addColumn<QList<int>>("houses");
    QTest::addColumn<QList<int>>("figures");
    QTest::newRow("Judge Fortuna maior, two-point head")
        << Amissio << QList<ChartPosition>{} << QList<int>{} << QList<int>{};
    QTest::newRow("to the first Mother")
        << ViaPopulus
        << QList<ChartPosition>{ChartPosition::Judge, ChartPosition::LeftWitness,
                                ChartPosition::Niece1, ChartPosition::Mother1}
        << QList<int>{15, 13, 3, 1} << QList<int>{1111, 1111, 1111, 1111};
    QTest::newRow("to a Daughter")
        << Tristitia
        << QList<ChartPosition>{ChartPosition::Judge, ChartPosition::RightWitness,
                                ChartPosition::Niece4, ChartPosition::Daughter4}
        << QList<int>{15, 14, 6, 5} << QList<int>{1122, 1211, 1212, 1211};
    QTest::newRow("to the fourth Mother")
        << Coniunctio
        << QList<ChartPosition>{ChartPosition::Judge, ChartPosition::LeftWitness,
                                ChartPosition::Niece2, ChartPosition::Mother4}
        << QList<int>{15, 13, 12, 4} << QList<int>{1221, 1111, 1222, 1221};
    QTest::newRow("to the third Mother")
        << Cauda
        << QList<ChartPosition>{ChartPosition::Judge, ChartPosition::LeftWitness,
                                ChartPosition::Niece2, ChartPosition::Mother3}
        << QList<int>{15, 13, 12, 7} << QList<int>{1212, 1221, 1221, 1112};
}

void TestTechniques::viaPuncti()
{
    QFETCH(QList<int>, mothers);
    QFETCH(QList<ChartPosition>, positions);
    // An empty positions column marks a chart without a way, and the has_value comparison covers
    // both cases before any steps are compared.
    const auto via = core::viaPuncti(chartOf(mothers));
    QCOMPARE(via.has_value(), !positions.isEmpty());
    if (!via)
        return;
    QList<ChartPosition> gotPositions;
    QList<int> houses, figures;
    for (const ChartPlace &step : via->steps) {
        gotPositions << step.position;
        houses << step.house;
        figures << step.figure;
    }
    QCOMPARE(gotPositions, positions);
    QTEST(houses, "houses");
    QTEST(figures, "figures");
}

void TestTechniques::partOfFortune_data()
{
    QTest::addColumn<QList<int>>("mothers");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("house");
    QTest::addColumn<int>("figure");
    // Part of Fortune sums the points of houses 1 to 12 and takes the remainder by 12, with a
    // remainder of 0 meaning house 12. Amissio's twelve houses total 70, 70 mod 12 is 10, and
    // house 10 holds 2211.
    QTest::newRow("70 leaves 10") << Amissio << 70 << 10 << 2211;
    // 84 is 7 times 12, so the remainder 0 lands on house 12.
    QTest::newRow("84 leaves 0: house 12") << ViaPopulus << 84 << 12 << 2222;
    QTest::newRow("74 leaves 2") << Tristitia << 74 << 2 << 2121;
    QTest::newRow("74 leaves 2 again") << Coniunctio << 74 << 2 << 2221;
}

void TestTechniques::partOfFortune()
{
    QFETCH(QList<int>, mothers);
    const PartOfFortune part = core::partOfFortune(chartOf(mothers));
    QTEST(part.points, "points");
    QTEST(part.place.house, "house");
    QTEST(int(part.place.figure), "figure");
}

void TestTechniques::companyOfFigures_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<Company>("kind");
    // Company ranks as Simple for the same figure and DemiSimple for different figures with one
    // planet. It is Compound for figures that are each other's reverse, Capitular for a shared
    // head row, and None otherwise.
    QTest::newRow("Carcer with itself") << 1221 << 1221 << Company::Simple;
    QTest::newRow("Puer with itself") << 1121 << 1121 << Company::Simple;
    QTest::newRow("Via, Populus: Moon") << 1111 << 2222 << Company::DemiSimple;
    QTest::newRow("Puella, Amissio: Venus") << 1211 << 1212 << Company::DemiSimple;
    // Fortuna maior and minor are reverses, yet both are ruled by the Sun, so DemiSimple wins over
    // Compound.
    QTest::newRow("Fortunae, reversed but both Sun") << 2211 << 1122 << Company::DemiSimple;
    QTest::newRow("Caput, Cauda: nodes differ") << 2111 << 1112 << Company::Compound;
    // Puer and Puella share a one-point head but are also reverses, so Compound wins over
    // Capitular.
    QTest::newRow("Puer, Puella") << 1121 << 1211 << Company::Compound;
    QTest::newRow("Acquisitio, Amissio") << 2121 << 1212 << Company::Compound;
    QTest::newRow("Laetitia, Tristitia") << 1222 << 2221 << Company::Compound;
    QTest::newRow("Rubeus, Albus") << 2122 << 2212 << Company::Compound;
    QTest::newRow("Via, Cauda: one-point heads") << 1111 << 1112 << Company::Capitular;
    QTest::newRow("Rubeus, Populus: two-point heads") << 2122 << 2222 << Company::Capitular;
    // Carcer and Coniunctio are each their own reverse, not each other's, and they differ in head
    // and planet.
    QTest::newRow("Carcer, Coniunctio: both their own reverse") << 1221 << 2112 << Company::None;
    QTest::newRow("Via, Albus") << 1111 << 2212 << Company::None;
}

void TestTechniques::companyOfFigures()
{
    QFETCH(int, a);
    QFETCH(int, b);
    // Both argument orders are checked because the company must not depend on which figure comes
    // first.
    QTEST(companyOf(FigureCode(a), FigureCode(b)), "kind");
    QTEST(companyOf(FigureCode(b), FigureCode(a)), "kind");
}

void TestTechniques::companiesOfHouses_data()
{
    QTest::addColumn<QList<int>>("mothers");
    QTest::addColumn<QList<Company>>("kinds"); // houses 1-2, 3-4, ... 11-12
    using C = Company;
    // Houses are paired 1-2 up to 11-12. In the Amissio chart houses 1 and 2 both hold 1212
    // (Simple), and houses 7 and 8 hold Via and Cauda, which both have one-point heads
    // (Capitular).
    QTest::newRow("Amissio") << Amissio << QList<C>{C::Simple,    C::None, C::None,
                                                    C::Capitular, C::None, C::None};
    QTest::newRow("Via, Populus") << ViaPopulus << QList<C>{C::Capitular, C::DemiSimple, C::None,
                                                            C::None,      C::Simple,     C::None};
    QTest::newRow("Tristitia") << Tristitia << QList<C>{C::Capitular, C::Compound, C::DemiSimple,
                                                        C::Simple,    C::None,     C::None};
    QTest::newRow("Coniunctio") << Coniunctio << QList<C>{C::Capitular, C::None,       C::None,
                                                          C::Compound,  C::DemiSimple, C::Simple};
}

void TestTechniques::companiesOfHouses()
{
    QFETCH(QList<int>, mothers);
    const Chart chart = chartOf(mothers);
    QList<Company> kinds;
    QList<int> houses;
    for (const HouseCompany &pair : companies(chart)) {
        kinds << pair.kind;
        houses << pair.first.house << pair.second.house;
        QVERIFY(holdsItsHouse(chart, pair.first));
        QVERIFY(holdsItsHouse(chart, pair.second));
    }
    QTEST(kinds, "kinds");
    QCOMPARE(houses, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

void TestTechniques::perfection_data()
{
    QTest::addColumn<QList<int>>("mothers");
    QTest::addColumn<int>("quesited");
    QTest::addColumn<QStringList>("ways"); // empty: denial
    // Each way is named by its kind and two houses. Occupation puts the querent's figure from
    // house 1 in the quesited house, and conjunction puts one of the two figures beside the
    // other's house. Mutation puts both side by side elsewhere, and translation puts one and the
    // same figure beside each of the two houses.
    QTest::newRow("denial") << Amissio << 7 << QStringList{};
    QTest::newRow("occupation alone") << Amissio << 2 << QStringList{"occupation 1 2"};
    QTest::newRow("conjunction across 12 and 1, mutation, translation")
        << ViaPopulus << 7 << QStringList{"conjunction 12 1", "mutation 3 4", "translation 2 8"};
    QTest::newRow("house 1 beside house 2 is no conjunction")
        << ViaPopulus << 2 << QStringList{"conjunction 3 2"};
    QTest::newRow("quesited 12: house 1 beside it is no neighbour to stand in")
        << ViaPopulus << 12 << QStringList{"mutation 3 4", "translation 2 11"};
    QTest::newRow("one house between both is no translation")
        << ViaPopulus << 3 << QStringList{"occupation 1 3", "translation 12 4"};
    QTest::newRow("all four kinds")
        << Tristitia << 7
        << QStringList{"occupation 1 7", "conjunction 8 7", "mutation 8 9", "translation 12 6"};
    QTest::newRow("quesited's figure beside house 1")
        << Coniunctio << 7 << QStringList{"conjunction 2 1", "translation 12 8"};
    QTest::newRow("conjunctions in house order")
        << Cauda << 7 << QStringList{"conjunction 2 1", "conjunction 8 7"};
    QTest::newRow("the two figures themselves never translate")
        << FourVia << 6
        << QStringList{"conjunction 5 6", "conjunction 7 6", "conjunction 12 1", "mutation 2 3",
                       "mutation 4 3",    "mutation 8 9",    "mutation 10 9",    "mutation 11 12"};
}

void TestTechniques::perfection()
{
    QFETCH(QList<int>, mothers);
    QFETCH(int, quesited);
    const Chart chart = chartOf(mothers);
    // Each way's two places must hold their houses, and denied() must agree with an empty list of
    // ways.
    const Perfection result = core::perfection(chart, quesited);
    QStringList ways;
    for (const PerfectionWay &way : result.ways) {
        ways << describe(way);
        QVERIFY(holdsItsHouse(chart, way.places[0]));
        QVERIFY(holdsItsHouse(chart, way.places[1]));
    }
    QTEST(ways, "ways");
    QCOMPARE(result.quesited, quesited);
    QCOMPARE(result.denied(), ways.isEmpty());
}

void TestTechniques::perfectionOutsideTheTwelveHouses()
{
    // Via, Populus has the figure of house 1 again in houses 3, 13 and 15.
    const Chart chart = chartOf(ViaPopulus);
    // Without a quesited argument, the quesited house is 7.
    QCOMPARE(core::perfection(chart).quesited, 7);
    // Quesited 1, which is the querent's own house, houses 13 and 15 outside the twelve, and 0 are
    // all denied, even though Via stands in 13 and 15.
    for (int quesited : {1, 13, 15, 0})
        QVERIFY(core::perfection(chart, quesited).denied());
}

void TestTechniques::querentPasses_data()
{
    QTest::addColumn<QList<int>>("mothers");
    QTest::addColumn<QList<int>>("houses");
    // Passes list the houses 2 to 12 where the querent's figure comes back. In Via, Populus the
    // Via in houses 13 and 15 is left out.
    QTest::newRow("Amissio again in 2") << Amissio << QList<int>{2};
    QTest::newRow("Via in 3; Left Witness and Judge do not count") << ViaPopulus << QList<int>{3};
    QTest::newRow("Tristitia in 7, 8, 9") << Tristitia << QList<int>{7, 8, 9};
    // Coniunctio 2112 recurs only in house 14, which lies outside the twelve.
    QTest::newRow("none; Right Witness does not count") << Coniunctio << QList<int>{};
}

void TestTechniques::querentPasses()
{
    QFETCH(QList<int>, mothers);
    const Chart chart = chartOf(mothers);
    const QuerentPasses result = core::querentPasses(chart);
    QCOMPARE(result.querent.house, 1);
    QCOMPARE(int(result.querent.figure), mothers[0]);
    QList<int> houses;
    for (const ChartPlace &pass : result.passes) {
        houses << pass.house;
        QCOMPARE(pass.figure, result.querent.figure);
        QVERIFY(holdsItsHouse(chart, pass));
    }
    QTEST(houses, "houses");
}

void TestTechniques::randomCastsKeepTheRules()
{
    // A fixed seed makes the 10000 casts the same on every run.
    RandomSource random;
    random.seed(1515);
    Chart chart;
    // ways counts the casts that have a via puncti, for the range check at the end.
    int ways = 0;
    for (int i = 0; i < 10000; ++i) {
        chart.cast(random);
        QVERIFY(isValidCode(core::reconciler(chart).figure));

        const auto via = core::viaPuncti(chart);
        // Via puncti must exist exactly when the Judge's head row has one point.
        QCOMPARE(via.has_value(), rowPoints(chart.code(ChartPosition::Judge), 1) == 1);
        if (via) {
            ++ways;
            QCOMPARE(via->steps[0].position, ChartPosition::Judge);
            // The last step must be a Mother or Daughter. The check relies on those positions
            // coming no later than Daughter4 in ChartPosition.
            QVERIFY(int(via->steps[3].position) <= int(ChartPosition::Daughter4));
            for (std::size_t s = 0; s < via->steps.size(); ++s) {
                const ChartPlace &step = via->steps[s];
                QVERIFY(holdsItsHouse(chart, step));
                QCOMPARE(rowPoints(step.figure, 1), 1);
                if (s == 0)
                    continue;
                const ChartPlace &before = via->steps[s - 1];
                // Each step must be one of the two addends of the step before it, and the earlier
                // step's figure must equal this figure added to the other addend. This shows that
                // the path runs down the chart's own additions.
                const QList<ChartPosition> pair = Addends.value(before.position);
                QVERIFY(pair.contains(step.position));
                const ChartPosition other = pair[0] == step.position ? pair[1] : pair[0];
                QCOMPARE(addFigures(step.figure, chart.code(other)), before.figure);
            }
        }

        const PartOfFortune part = core::partOfFortune(chart);
        // The Part of Fortune must land in one of houses 1 to 12 and match the figure there.
        QVERIFY(part.place.house >= 1 && part.place.house <= 12);
        QVERIFY(holdsItsHouse(chart, part.place));
    }
    // The Judge's head row has one point in about half the casts.
    QVERIFY2(ways > 4500 && ways < 5500, qPrintable(QString::number(ways)));
}

QTEST_APPLESS_MAIN(TestTechniques)
#include "test_techniques.moc"
