// SPDX-License-Identifier: GPL-3.0-or-later
#include "longtext.h"

#include "datalog.h"

#include <QAbstractItemModel>

namespace data
{

QString cutMark()
{
    return QStringLiteral("\n\n[…]");
}

QString cutLongText(const QString &text)
{
    if (text.size() <= MaxTextLength)
        return text;
    qsizetype keep = MaxTextLength;
    // If the last kept unit is a high surrogate, its low half would be cut off; dropping it as
    // well keeps MaxTextLength - 1 units and no broken pair.
    if (text.at(keep - 1).isHighSurrogate())
        --keep;
    return text.left(keep) + cutMark();
}

void LongTextCuts::scan(const QAbstractItemModel &model, const QString &source)
{
    // Clearing first keeps the cuts of an earlier result from showing through in this one.
    m_cut.clear();
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            const QVariant value = model.data(model.index(row, column));
            // Only string cells can be cut; numbers, nulls and other types are never looked at.
            if (value.typeId() != QMetaType::QString)
                continue;
            const QString text = value.toString();
            if (text.size() <= MaxTextLength)
                continue;
            qCWarning(lcData).noquote()
                << QStringLiteral("a text of %1 characters in %2 (row %3, column %4) is cut to %5")
                       .arg(text.size())
                       .arg(source)
                       .arg(row + 1)
                       .arg(model.headerData(column, Qt::Horizontal).toString())
                       .arg(MaxTextLength);
            // Cells are keyed by their zero-based row and column as in the model; only the log
            // counts rows from 1 and names the column by its header.
            m_cut.insert({row, column}, cutLongText(text));
        }
    }
}

QVariant LongTextCuts::apply(const QModelIndex &index, int role, const QVariant &value) const
{
    // Nothing cut, or a role other than display and edit, returns the value unchanged without a
    // lookup.
    if (m_cut.isEmpty() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return value;
    const auto cut = m_cut.constFind({index.row(), index.column()});
    return cut == m_cut.cend() ? value : QVariant(*cut);
}

} // namespace data
