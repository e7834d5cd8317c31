// Printing chart sheets. The printer comes set up by the caller (usually
// through the system print dialog); A4 portrait is only its starting point.
//
//   QPrinter printer;
//   preparePrinter(printer);
//   if (QPrintDialog(&printer, parent).exec() == QDialog::Accepted)
//     if (!printSheets(printer, sheets, &error)) showError(error);
#pragma once

#include <QList>
#include <QString>

#include "sheet/ChartSheet.h"

class QPrinter;

namespace zentarile::sheet {

// A4 portrait, a document name for the print queue.
void preparePrinter(QPrinter& printer);

// One page per page given, each fitted to the printable area.
bool printPages(QPrinter& printer, const QList<SheetPage>& pages, QString* error);

// One page per sheet, each fitted to the printable area.
bool printSheets(QPrinter& printer, const QList<ChartSheet>& sheets, QString* error);

}  // namespace zentarile::sheet
