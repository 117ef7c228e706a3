// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart.h"
#include "folderconfig.h"
#include "processstate.h"
#include "randomsource.h"
#include "textdatabase.h"

#include <QTest>

// QtTest benchmarks of the core's costly steps, all against the real data folder PULVARIS_APP_DIR.
class BenchCore : public QObject
{
    Q_OBJECT
private slots:
    void castChart();
    void fifteenHousesInOneRead();
    void openDatabase();
};

void BenchCore::castChart()
{
    core::RandomSource random;
    core::Chart chart;
    // QBENCHMARK repeats this block as often as it needs; the check after it runs once, on the
    // last cast.
    QBENCHMARK
    {
        chart.cast(random);
    }
    QVERIFY(core::isValidCode(chart.code(core::ChartPosition::Judge)));
}

void BenchCore::fifteenHousesInOneRead()
{
    // What a reading runs: the fifteen texts in one read of the file.
    data::TextDatabase db;
    QVERIFY(db.open(PULVARIS_APP_DIR, "engl",
                    data::FolderConfig::read(PULVARIS_APP_DIR).databasePassword())
                .ok);
    core::RandomSource random;
    core::Chart chart;
    chart.cast(random);
    const auto cast = chart.houseCodes();
    // The cast's house codes are copied into a fixed array of HouseCount ints, the form that
    // loadReading takes.
    std::array<int, core::HouseCount> codes{};
    std::copy(cast.begin(), cast.end(), codes.begin());
    QBENCHMARK
    {
        QVERIFY(db.loadReading(data::ReadingMode::Kaleidoscope, codes).isEmpty());
    }
    // Shows that the measured loads filled the results, here the fifteenth house.
    QVERIFY(!data::TextDatabase::firstValue(db.houseResult(15)).isEmpty());
}

void BenchCore::openDatabase()
{
    // Start-up pays for the password check every time.
    data::TextDatabase db;
    // The password is read once, outside the loop, so that only open is timed.
    const QString password = data::FolderConfig::read(PULVARIS_APP_DIR).databasePassword();
    QBENCHMARK
    {
        QVERIFY(db.open(PULVARIS_APP_DIR, "engl", password).ok);
    }
}

QTEST_GUILESS_MAIN(BenchCore)
#include "bench_core.moc"
