// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart.h"
#include "figure.h"
#include "randomsource.h"
#include "startupsettings.h"
#include "textdatabase.h"
#include "useredits.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <memory>

// The few values that live once for the whole program: made in main() after QApplication,
// destroyed before it, and handed to every window. Touched only on the user-interface thread.
class ProcessState
{
public:
    explicit ProcessState(const QString &appFolder);
    ~ProcessState();
    ProcessState(const ProcessState &) = delete;
    ProcessState &operator=(const ProcessState &) = delete;

    // The folder of the program file: databases, tunes, pulvaris.ini.
    const QString &appFolder() const { return m_appFolder; }

    QString currentLanguage = QLatin1String(StartupSettings::DefaultLanguage);
    core::Language language() const;

    // FigureColour keeps the text it was read or set as, "&H" + BBGGRR or decimal.
    QString figureColourText = StartupSettings::defaultColourText();
    QColor figureColour() const { return StartupSettings::colourFromText(figureColourText); }

    int revealInterval = StartupSettings::DefaultInterval;
    core::RandomSource random;
    core::Chart chart;
    data::TextDatabase textDatabase;
    // Seconds of music counted by the intro; not reset when the intro loads again.
    int musicSeconds = 0;
    // Where Croatian letters must show; Qt's fonts are Unicode throughout.
    QFont sharedFont;

    // Opens the database of the current language, or the Croatian one. When the folder's
    // configuration says the databases are shipped files (installed), edited descriptions are
    // kept in the user's own data folder instead of the file.
    data::OpenResult openTextDatabase();
    // Where those edits are kept.
    static QString userEditsFile();

private:
    QString m_appFolder;
    std::unique_ptr<data::UserEdits> m_userEdits;
};
