#include "chart.h"
#include "processstate.h"
#include "randomsource.h"
#include "textdatabase.h"

#include <QTest>

class BenchCore : public QObject
{
    Q_OBJECT
private slots:
    void castChart();
    void fifteenHouseQueries();
    void openDatabase();
};

void BenchCore::castChart()
{
    core::RandomSource random;
    core::Chart chart;
    QBENCHMARK
    {
        chart.cast(random);
    }
    QVERIFY(core::isValidCode(chart.code(core::ChartPosition::Judge)));
}

void BenchCore::fifteenHouseQueries()
{
    data::TextDatabase db;
    QVERIFY(db.open(PULVARIS_APP_DIR, "engl", data::readDatabasePassword(PULVARIS_APP_DIR)).ok);
    core::RandomSource random;
    core::Chart chart;
    chart.cast(random);
    const auto codes = chart.houseCodes();
    QBENCHMARK
    {
        for (int house = 1; house <= 15; ++house)
            db.loadHouseResult(house, data::ReadingMode::Kaleidoscope, codes[house - 1]);
    }
    QVERIFY(!data::TextDatabase::firstValue(db.houseResult(15)).isEmpty());
}

void BenchCore::openDatabase()
{
    // Start-up pays for the password check every time.
    data::TextDatabase db;
    const QString password = data::readDatabasePassword(PULVARIS_APP_DIR);
    QBENCHMARK
    {
        QVERIFY(db.open(PULVARIS_APP_DIR, "engl", password).ok);
    }
}

QTEST_GUILESS_MAIN(BenchCore)
#include "bench_core.moc"
