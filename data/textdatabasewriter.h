// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "textsource.h"

#include <QString>

namespace data
{

// Writes a complete text database: the four tables with their figure rows, the help row
// last in the help table, and the password verifier. The file is replaced only when the
// whole write succeeded.
bool writeTextDatabase(const QString &path, const LanguageTexts &texts, const QString &password,
                       QString *error);

} // namespace data
