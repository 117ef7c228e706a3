// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPageLayout>

#include <functional>

class QPrinter;
class QString;
class QWidget;

// Printing from a window, alike in every window that prints.
namespace Printing
{

// Sets up a printer over the parent; false: cancelled. Tests put their own in its place.
using Dialog = std::function<bool(QPrinter &printer, QWidget *parent)>;
// The print dialog.
bool showDialog(QPrinter &printer, QWidget *parent);

// A portrait page with this margin on every side, from the paper's edges, whatever the
// printer cannot reach. False when the paper has no room for it: the printer must not be used
// then, or it prints with other margins.
bool setUpPage(QPrinter &printer, double margin, QPageLayout::Unit unit);
// False when the printer ended in an error or was aborted.
bool succeeded(const QPrinter &printer);

// Sets up a printer through the dialog and, unless that is cancelled, prints with print; a
// print that fails is told with failure.
void run(QWidget *parent, const Dialog &dialog, const std::function<bool(QPrinter &)> &print,
         const QString &failure);

} // namespace Printing
