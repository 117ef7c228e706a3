// SPDX-License-Identifier: GPL-3.0-or-later
#include "startupsettings.h"

#include "figure.h"
#include "settingsstore.h"

#include <optional>

namespace StartupSettings
{

// Packs BBGGRR with red in the low byte and blue in the high byte: the default 0xFFFF80 gives red
// 0x80 (128), green 255 and blue 255.
QColor colourFromValue(quint32 bbggrr)
{
    return QColor(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF));
}

namespace
{

// Empty when the text does not convert. With "&H" the rest is read as up to eight hexadecimal
// digits, otherwise the whole text as up to ten decimal digits; "&H" alone leaves ok false. Either
// way the value must fit in 24 bits, so "&H1000000" (16777216) is refused.
std::optional<quint32> colourValue(const QString &text)
{
    const QString t = text.trimmed();
    bool ok = false;
    qulonglong value = 0;
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        const QString digits = t.mid(2);
        if (!digits.isEmpty() && digits.size() <= 8)
            value = digits.toULongLong(&ok, 16);
    } else if (!t.isEmpty() && t.size() <= 10) {
        value = t.toULongLong(&ok, 10);
    }
    if (!ok || value > 0xFFFFFF)
        return std::nullopt;
    return quint32(value);
}

} // namespace

QString defaultColourText()
{
    return QString::number(DefaultColourValue);
}

bool isColourText(const QString &text)
{
    return colourValue(text).has_value();
}

QColor colourFromText(const QString &text)
{
    return colourFromValue(colourValue(text).value_or(DefaultColourValue));
}

QString colourToText(const QColor &colour)
{
    // Packs the colour back into BBGGRR, the reverse of colourFromValue.
    const quint32 value =
        quint32(colour.blue()) << 16 | quint32(colour.green()) << 8 | quint32(colour.red());
    // Pads to six digits and upper-cases them: red 128, green 255, blue 255 gives "&HFFFF80", and
    // pure red gives "&H0000FF".
    return QStringLiteral("&H%1").arg(value, 6, 16, QLatin1Char('0')).toUpper();
}

int intervalFromText(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // Text that is not a whole number, or lies outside 1..500, gives 150: "0" and "501" both give
    // the default.
    return ok && value >= MinInterval && value <= MaxInterval ? value : DefaultInterval;
}

QString languageFromText(const QString &text)
{
    // Keeps the text only when core::languageFromCode accepts it; an empty or unknown code becomes
    // "engl".
    return core::languageFromCode(text) ? text : QString::fromLatin1(DefaultLanguage);
}

Values settle(SettingsStore &store, const QString &appFolder)
{
    // The folder is written on every start, whatever was stored before.
    store.save(SettingsKey::Folder, appFolder);
    Values values;
    const QString stored = store.get(SettingsKey::Language);
    values.language = languageFromText(stored);
    // The language is written back only when it was replaced, so a usable stored code is left
    // untouched. The colour is never written here: text that does not convert is replaced in the
    // returned values only.
    if (values.language != stored)
        store.save(SettingsKey::Language, values.language);
    const QString colour = store.get(SettingsKey::Colour);
    values.figureColourText = isColourText(colour) ? colour : defaultColourText();
    return values;
}

} // namespace StartupSettings
