// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QModelIndex>
#include <QString>
#include <QVariant>

class QAbstractItemModel;

namespace data
{

// The longest real text is a few thousand characters. Anything far beyond that is a damaged or
// hostile file, and laying it out would hold the window for minutes: such texts are cut where
// they are read, and the builder refuses them in the sources.
inline constexpr qsizetype MaxTextLength = 64 * 1024;

// Shows the reader that a text goes on beyond what is shown.
QString cutMark();

// The text itself when it is short enough; else its first MaxTextLength characters (never half
// of a surrogate pair) followed by the cut mark.
QString cutLongText(const QString &text);

// The cut texts of one loaded result, found once when it is read: a window that shows a cell
// gets the cut text, and the log says once which text was cut.
class LongTextCuts
{
public:
    // Looks at every cell of a result that has been read whole; source names it in the log.
    void scan(const QAbstractItemModel &model, const QString &source);
    // The value a window sees for the cell: the cut text where one was cut.
    QVariant apply(const QModelIndex &index, int role, const QVariant &value) const;
    bool isEmpty() const { return m_cut.isEmpty(); }

private:
    QHash<std::pair<int, int>, QString> m_cut;
};

} // namespace data
