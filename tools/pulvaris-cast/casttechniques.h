// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart.h"

#include <QJsonObject>
#include <QString>

// The techniques of judgement of a chart, as the terminal program prints them: an object for
// --json and a few lines of text. The second house of the perfection is 2 to 12.
QJsonObject techniquesJson(const core::Chart &chart, int perfectionHouse);
QString techniquesText(const core::Chart &chart, int perfectionHouse, core::Language language);
