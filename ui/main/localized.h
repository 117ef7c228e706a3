#pragma once

#include "figure.h"

#include <QString>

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

enum class CaptionRole { Text, ToolTip };

// A caption of one element, found by its objectName.
struct ElementCaption {
    const char *element;
    CaptionRole role;
    Localized text;
};
