// SPDX-License-Identifier: GPL-3.0-or-later
#include "report.h"

#include <QLocale>

namespace core
{

namespace
{

const QString CrLf = QStringLiteral("\r\n");

// Character sizes of the runs: the question line is printed larger than the note and the houses.
constexpr int QuestionPoints = 12;
constexpr int HousePoints = 10;

QString questionLine(const QString &question, const QString &date)
{
    // The question line starts on a fresh line and ends with a blank line: question "Rain?" and
    // date "D" give CR LF, "Rain? (D)", CR LF, CR LF.
    return CrLf + question + QStringLiteral(" (") + date + QStringLiteral(")") + CrLf + CrLf;
}

struct PrintoutName {
    FigureCode code;
    const char *latin;
};

// The print-out's own spellings: capitals in Maior, Minor and Draconis, Coniunctio with an i.
constexpr PrintoutName PrintoutNames[] = {
    {1111, "Via"},        {2222, "Populus"},   {1211, "Puella"},         {1121, "Puer"},
    {1222, "Laetitia"},   {2221, "Tristitia"}, {2211, "Fortuna Maior"},  {1122, "Fortuna Minor"},
    {2121, "Acquisitio"}, {1212, "Amissio"},   {2112, "Coniunctio"},     {1221, "Carcer"},
    {2212, "Albus"},      {2122, "Rubeus"},    {2111, "Caput Draconis"}, {1112, "Cauda Draconis"},
};

} // namespace

QString reportDate(const QDate &day)
{
    return QLocale::system().toString(day, QLocale::ShortFormat);
}

QList<ReportRun> readingReport(const QString &question, const QString &date,
                               const std::array<ReportHouse, HouseCount> &houses,
                               const QString &note)
{
    // The question is always the first run, and a note adds a run of its own in house size. All
    // fifteen houses go into one final run, so the list holds two or three runs.
    QList<ReportRun> runs{{questionLine(question, date), QuestionPoints}};
    if (!note.isEmpty())
        runs.append({note + CrLf + CrLf, HousePoints});
    QString text;
    // The figure and its name keep their last values for a code that is none of the sixteen.
    QString figure, name;
    for (const ReportHouse &house : houses) {
        // Before the first valid code, figure and name are still empty, so a leading invalid house
        // writes no figure and an empty "()".
        if (isValidCode(house.code)) {
            figure = figureText(house.code);
            name = house.name;
        }
        // Each house writes its heading, then the figure's four lines with the name in brackets
        // after the last one, then the house text, each starting on a new line.
        text += CrLf + house.heading;
        text +=
            CrLf + figure + QStringLiteral("  (") + name + QStringLiteral(")") + CrLf + house.text;
        text += CrLf;
    }
    runs.append({text, HousePoints});
    return runs;
}

QString printoutLatinName(int code)
{
    // A plain search of the sixteen entries; any other code gives an empty string.
    for (const PrintoutName &n : PrintoutNames) {
        if (n.code == code)
            return QString::fromLatin1(n.latin);
    }
    return {};
}

QList<ReportRun> cavePrintout(const QString &question, const QString &date, int code,
                              const QString &answer)
{
    QString figure;
    QString name;
    // For an invalid code both parts stay empty, and the run then starts with the single blank
    // before CR LF and the answer.
    if (isValidCode(code)) {
        figure = figureText(code);
        name = QStringLiteral(" (") + printoutLatinName(code) + QStringLiteral(")");
    }
    return {{questionLine(question, date), QuestionPoints},
            {figure + QStringLiteral(" ") + name + CrLf + answer, HousePoints}};
}

QString plainText(const QList<ReportRun> &runs)
{
    QString text;
    // The runs are joined with nothing between them: their own CR LF pairs already break the
    // lines.
    for (const ReportRun &run : runs)
        text += run.text;
    return text;
}

} // namespace core
