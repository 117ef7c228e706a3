// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart.h"

#include <QList>
#include <QString>

// The techniques of judgement put into words, in the order of ShieldCaptions::techniques().
namespace Judgement
{

struct Entry {
    const char *name; // as in ShieldCaptions::techniques()
    QString title;
    QString explanation;
    QString text; // lines joined by '\n'
};

// The perfection is sought between house 1 and the quesited house, 2 to 12.
QList<Entry> judge(const core::Chart &chart, int quesited, core::Language language);

} // namespace Judgement
