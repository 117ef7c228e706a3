// SPDX-License-Identifier: GPL-3.0-or-later
#include "schema.h"
#include "figure.h"

namespace data
{

QStringList houseColumns()
{
    QStringList columns;
    // Yields kuca1 up to kucaN in ascending order, with N = core::HouseCount. The stored column
    // order follows this order.
    for (int k = 1; k <= core::HouseCount; ++k)
        columns << QStringLiteral("kuca%1").arg(k);
    return columns;
}

const std::vector<TableSchema> &textSchema()
{
    // Built once on the first call. In the first table, the preglednik column comes after all the
    // house columns.
    static const std::vector<TableSchema> tables{
        {"pjeskarija", {"id", "broj"}, houseColumns() << "preglednik"},
        {"posao", {"id"}, houseColumns()},
        {"afirmacije", {"id"}, houseColumns()},
        {"zmaj", {"broj", "id"}, {"z1", "z2", "z3", "z4"}},
    };
    return tables;
}

} // namespace data
