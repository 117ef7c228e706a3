// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

class SettingsStore;

// Conversions of the stored settings, with the defaults that garbage falls back to.
namespace StartupSettings
{

inline constexpr const char *DefaultLanguage = "engl";
inline constexpr quint32 DefaultColourValue = 0xFFFF80; // BBGGRR: a light cyan
inline constexpr int DefaultInterval = 150;
inline constexpr int MinInterval = 1;
inline constexpr int MaxInterval = 500;

// The default colour as the program holds it when nothing is stored: its decimal value.
QString defaultColourText();
// Whether a colour text converts: "&H" + BBGGRR hexadecimal, or decimal, at most 24 bits.
bool isColourText(const QString &text);
// The colour a text denotes; anything that does not convert is the default.
QColor colourFromText(const QString &text);
// The notation the settings window stores: "&H" and six upper-case digits, BBGGRR.
QString colourToText(const QColor &colour);
QColor colourFromValue(quint32 bbggrr);

// Whole milliseconds 1..500; anything else is the default.
int intervalFromText(const QString &text);

// A stored LanguageCode, or the default for an empty or unknown one.
QString languageFromText(const QString &text);

struct Values {
    QString language;
    QString figureColourText; // as stored, or the default's decimal text
};

// The steps of start-up that touch settings: writes the application folder, settles the
// language (writing "engl" back when none usable is stored) and reads the figure colour.
Values settle(SettingsStore &store, const QString &appFolder);

} // namespace StartupSettings
