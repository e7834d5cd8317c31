#include "SheetPrinter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

namespace zentarile::sheet {

void preparePrinter(QPrinter& printer) {
  printer.setDocName(QStringLiteral("Вирантная карта"));
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
}

bool printSheets(QPrinter& printer, const QList<ChartSheet>& sheets, QString* error) {
  if (paintSheets(printer, sheets)) return true;
  *error = printer.printerName().isEmpty()
               ? QStringLiteral("cannot print: no printer is available")
               : QStringLiteral("cannot print on '%1'").arg(printer.printerName());
  return false;
}

}  // namespace zentarile::sheet
