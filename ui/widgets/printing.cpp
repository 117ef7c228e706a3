// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing.h"

#include "messagebox.h"
#include "widgetslog.h"

#include <QPrintDialog>
#include <QPrinter>

namespace Printing
{

bool showDialog(QPrinter &printer, QWidget *parent)
{
    // The dialog is modal and edits the caller's printer directly.
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool setUpPage(QPrinter &printer, double margin, QPageLayout::Unit unit)
{
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(false);
    // When the layout rejects the margins, the printer keeps its previous ones and the caller is
    // told false.
    if (printer.setPageMargins(QMarginsF(margin, margin, margin, margin), unit))
        return true;
    // Paper and margin in the same unit, to be compared at a glance.
    qCWarning(lcWidgets) << "the paper" << printer.pageLayout().fullRect(unit).size() << "of"
                         << printer.printerName() << printer.outputFileName()
                         << "has no room for margins of" << margin;
    return false;
}

bool succeeded(const QPrinter &printer)
{
    // Only Error and Aborted count as failure, so a printer still Idle or Active counts as
    // success.
    if (printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted)
        return true;
    qCWarning(lcWidgets) << "printing failed on" << printer.printerName()
                         << printer.outputFileName();
    return false;
}

void run(QWidget *parent, const Dialog &dialog, const std::function<bool(QPrinter &)> &print,
         const QString &failure)
{
    QPrinter printer(QPrinter::HighResolution);
    // A cancelled dialog ends quietly, with no message.
    if (!dialog(printer, parent))
        return;
    // Only print's own false leads to the error box; setting up the page is left to print.
    if (!print(printer))
        MessageBox::critical(parent, failure);
}

} // namespace Printing
