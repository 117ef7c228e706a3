// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the open check of a text database: whatever bytes stand in the file, the
// open ends in bounded time and memory, with the file accepted or refused with a reason; an
// accepted file then serves every read of the windows, each read whole or failed with a reason,
// and no text beyond the cut.
#include "longtext.h"
#include "textdatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace
{

// The password of the seed databases (tests/fuzz/opencheck_seeds.cpp).
const QString Password = QStringLiteral("k3vq7mw2z");

QTemporaryDir *folder = nullptr;

void require(bool condition)
{
    if (!condition)
        std::abort();
}

void requireShort(const QAbstractItemModel &model)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            const QString text = model.data(model.index(row, column)).toString();
            require(text.size() <= data::MaxTextLength + data::cutMark().size());
        }
    }
}

void readEverything(data::TextDatabase &db)
{
    std::array<int, core::HouseCount> codes{};
    codes.fill(1111);
    codes[14] = 2222;
    for (auto mode : {data::ReadingMode::Kaleidoscope, data::ReadingMode::Business,
                      data::ReadingMode::Affirmations}) {
        const QString error = db.loadReading(mode, codes);
        for (int house = 1; house <= core::HouseCount; ++house) {
            require(error.isEmpty() == (db.houseResult(house) != nullptr));
            if (db.houseResult(house))
                requireShort(*db.houseResult(house));
        }
    }
    const auto figures = db.allFigures();
    require(figures->lastError().isValid() ||
            data::TextDatabase::resultError(figures.get()).isEmpty());
    requireShort(*figures);
    const auto help = db.helpTable();
    requireShort(*help);
    for (int text = 1; text <= 4; ++text)
        requireShort(*db.query(data::caveAnswerQuery(text, 7)));
    const auto code = db.query(data::caveCodeQuery(7));
    require(code->lastError().isValid() == !data::TextDatabase::resultError(code.get()).isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    QLoggingCategory::setFilterRules(QStringLiteral("pulvaris.*=false"));
    folder = new QTemporaryDir;
    return folder->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    // Only engl.mdb stands in the folder: its fallback is missing and costs a look-up only.
    QFile file(folder->filePath(QStringLiteral("engl.mdb")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char *>(bytes), qint64(size));
    file.close();

    data::TextDatabase db;
    db.setBusyTimeout(0);
    db.setStatementTimeout(500);
    const data::OpenResult opened = db.open(folder->path(), QStringLiteral("engl"), Password);
    if (!opened.ok) {
        require(opened.failures.size() == 2);
        require(!opened.failures.first().error.isEmpty());
        return 0;
    }
    readEverything(db);
    return 0;
}
