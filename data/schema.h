// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace data
{

// The four tables of a text database and their columns, in stored order.
struct TableSchema {
    QString name;
    QStringList integerColumns;
    QStringList textColumns;
    QStringList columns() const { return integerColumns + textColumns; }
};

const std::vector<TableSchema> &textSchema();
QStringList houseColumns(); // kuca1 .. kuca15

// The password verifier lives beside the texts, in a table of its own.
inline constexpr const char *VerifierTable = "pulvaris_meta";

} // namespace data
