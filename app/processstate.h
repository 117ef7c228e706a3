#pragma once

#include "../core/chart.h"
#include "../core/randomsource.h"
#include "../data/textdatabase.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <memory>

// The few values that live once for the whole program, gathered in one place.
// Touched only on the user-interface thread.
struct ProcessState {
    QString appFolder; // the folder of the program file: databases, tunes, pulvaris.ini
    QString currentLanguage = QStringLiteral("engl");
    QColor figureColour{128, 255, 255};
    int revealInterval = 150;
    core::RandomSource random;
    core::Chart chart;
    data::TextDatabase textDatabase;
    // Seconds of music counted by the intro; not reset when the intro loads again.
    int musicSeconds = 0;

    // Opens the database of the current language (or the Croatian one) from appFolder.
    data::OpenResult openTextDatabase();

    // Created on first use; start-up gives it the Central European character set.
    QFont &sharedFont();

private:
    std::unique_ptr<QFont> m_sharedFont;
};

ProcessState &process();
