/*
 * Sends chart sheets or ready pages to a QPrinter through the shared paintPages() and turns a
 * failure into a message. Sheets are first made into pages, so both kinds take the same path, and
 * `error` is written only when false is returned.
 */
#include "sheet/SheetPrinter.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

namespace zentarile::sheet {

void preparePrinter(QPrinter& printer) {
  printer.setDocName(sheetTitle());
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
}

bool printSheets(QPrinter& printer, const QList<ChartSheet>& sheets, QString* error) {
  QList<SheetPage> pages;
  for (const ChartSheet& sheet : sheets) pages << chartPage(sheet);
  return printPages(printer, pages, error);
}

bool printPages(QPrinter& printer, const QList<SheetPage>& pages, QString* error) {
  if (paintPages(printer, pages)) return true;
  // A file name wins over a printer name, since the output then goes to that file.
  if (!printer.outputFileName().isEmpty()) {
    *error = QCoreApplication::translate("SheetFiles", "cannot print to '%1'")
                 .arg(printer.outputFileName());
  } else if (!printer.printerName().isEmpty()) {
    *error = QCoreApplication::translate("SheetFiles", "cannot print on '%1'")
                 .arg(printer.printerName());
  } else {
    *error = QCoreApplication::translate("SheetFiles", "cannot print: no printer is available");
  }
  return false;
}

}  // namespace zentarile::sheet
