// SPDX-License-Identifier: GPL-3.0-or-later
#include "mappedtext.h"

#include <QAbstractItemDelegate>
#include <QDataWidgetMapper>
#include <QWidget>

void mapTextBox(QDataWidgetMapper *mapper, QWidget *box, int column)
{
    mapper->addMapping(box, column, "plainText");
    // addMapping installs the mapper's delegate as an event filter on the box, and this removes it
    // while the mapping itself stays.
    box->removeEventFilter(mapper->itemDelegate());
}
