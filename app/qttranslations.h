// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figure.h"

#include <QTranslator>

#include <memory>

// Qt's own texts (the buttons of message boxes, the file and print dialogs) in the program's
// language, from the translations the system has for Qt.
class QtTranslations
{
public:
    QtTranslations() = default;
    ~QtTranslations();
    QtTranslations(const QtTranslations &) = delete;
    QtTranslations &operator=(const QtTranslations &) = delete;

    // English is Qt's own; a language without the system's translation stays English, logged.
    void use(core::Language language);

private:
    std::unique_ptr<QTranslator> m_translator;
};
