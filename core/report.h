// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figure.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>

namespace core
{

// A stretch of a report in one character size; line breaks are CR LF.
struct ReportRun {
    QString text;
    int points = 10;
    bool operator==(const ReportRun &) const = default;
};

// What the reading report writes of one house: its heading line, its figure and the figure's
// local name, and the text its box shows.
struct ReportHouse {
    QString heading;
    int code = 0;
    QString name;
    QString text;
};

// The date a report or print-out carries: the day in the system's short form.
QString reportDate(const QDate &day = QDate::currentDate());

// The reading report, inserted at the caret after whatever the report viewer holds: the
// question line in 12 points, then the fifteen houses in 10 points. A house whose code is none
// of the sixteen repeats the figure and name of the house before it. A note, when given, stands
// on its own line under the question (the Mothers made from the user's own points).
QList<ReportRun> readingReport(const QString &question, const QString &date,
                               const std::array<ReportHouse, HouseCount> &houses,
                               const QString &note = {});

// The Latin name that the dragon's cave print-out writes ("Fortuna Maior", "Coniunctio").
QString printoutLatinName(int code);

// The dragon's cave print-out, which replaces whatever the viewer holds: the question line,
// the figure with its Latin name, and the answer the cave showed. A code that is none of the
// sixteen leaves a single blank where the figure and its name would stand.
QList<ReportRun> cavePrintout(const QString &question, const QString &date, int code,
                              const QString &answer);

// The runs joined, as plain text.
QString plainText(const QList<ReportRun> &runs);

} // namespace core
