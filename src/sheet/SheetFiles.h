// Writing chart sheets to files. A file appears under its name only when it
// is complete, through files' OutputFile: a failed write (missing folder, no
// permission, disk full) leaves whatever was there before and no half-written
// file, and the message gives the system's reason. Devices, FIFOs and "-"
// (standard output) are written straight into.
//
//   QString error;
//   if (!writeSheetsPdf("/tmp/karta.pdf", {sheet}, &error))
//     show(error);   // "cannot write '/nope/karta.pdf': No such file or directory"
//
// Needs a QGuiApplication (fonts); the command line draws on the offscreen platform.
#pragma once

#include <QList>
#include <QString>

#include "sheet/ChartSheet.h"

namespace zentarile::sheet {

// One A4 page per page given, all in `orientation`. An empty list is refused.
bool writePagesPdf(const QString& fileName, const QList<SheetPage>& pages, QString* error,
                   SheetOrientation orientation = SheetOrientation::Portrait);

// The page as a PNG image at `dotsPerInch`.
bool writePagePng(const QString& fileName, const SheetPage& page, QString* error,
                  int dotsPerInch = 150, SheetOrientation orientation = SheetOrientation::Portrait);

// One A4 page per sheet. An empty list is refused: a PDF without pages is
// not a document.
bool writeSheetsPdf(const QString& fileName, const QList<ChartSheet>& sheets, QString* error);

// The sheet as a PNG image at `dotsPerInch`.
bool writeSheetPng(const QString& fileName, const ChartSheet& sheet, QString* error,
                   int dotsPerInch = 150);

// The file format a name asks for, by its suffix (case ignored).
enum class SheetFormat { Pdf, Png, Unknown };
SheetFormat sheetFormatOf(const QString& fileName);

}  // namespace zentarile::sheet
