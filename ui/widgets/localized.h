// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figure.h"

#include <QString>

#include <span>

class QWidget;

// One text in the three languages of the program.
struct Localized {
    const char *hrv;
    const char *germ;
    const char *engl;

    QString in(core::Language language) const
    {
        switch (language) {
        case core::Language::Croatian:
            return QString::fromUtf8(hrv);
        case core::Language::German:
            return QString::fromUtf8(germ);
        case core::Language::English:
            break;
        }
        return QString::fromUtf8(engl);
    }
};

enum class CaptionRole { Text, ToolTip, Name };

// A caption of one element, found by its objectName. Text is the caption (a window's title,
// a menu's or frame's title, a button's or label's text); a tooltip on an element without text
// (an icon) is also its accessible name, unless the table gives it a Name; Name is the
// accessible name of an element that shows no caption of its own, or whose caption reads the
// same in every language.
struct ElementCaption {
    const char *element; // UTF-8, as objectNames may hold umlauts
    CaptionRole role;
    Localized text;
};

// Sets every caption of a window's table on the elements of the window (and on the window
// itself, by its own objectName). A name that no element carries is logged.
void applyCaptions(QWidget *window, std::span<const ElementCaption> captions,
                   core::Language language);
