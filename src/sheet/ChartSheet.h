// The chart sheet: one A4 page to hand over. Title "Вирантная карта", the
// person's name when the chart came from the card file, the birth date and
// time, every result with its label in the chart window's order (left
// column Год, Месяц, Зодиак, День, Час; right column the social roles, then
// the personal roles, under the window's headings), and the picture.
//
//   const ChartSheet sheet = chartSheet(*DateValue::fromCivil(2008, 8, 6),
//                                       *DateValue::fromTime(12, 30), "Анна Петрова");
//   QPdfWriter pdf(&file);
//   paintSheets(pdf, {sheet});          // one page per sheet
//   paintPages(pdf, {chartPage(sheet)});   // the same
//
// Nothing here fails: any chart gives a complete page.
#pragma once

#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>

#include "core/Chart.h"
#include "core/DateValue.h"
#include "sheet/SheetPage.h"

class QPainter;
class QPagedPaintDevice;

namespace zentarile::sheet {

struct ChartSheet {
  QString name;      // empty: the line is left out
  QString dateText;  // "06.08.2008"
  QString timeText;  // "12:30"
  Chart chart;
};

// The sheet of a birth; the texts of date and time are made from the values,
// the name passes through sheetName().
ChartSheet chartSheet(DateValue birthDate, DateValue birthTime, const QString& name = {});

// The name a sheet carries: name and family name, each trimmed, the empty
// ones left out ("Анна", " Петрова " -> "Анна Петрова"; "", "" -> "").
// "Вирантная карта" in the program's language: the sheet's heading, the
// PDF's title and the print job's name.
QString sheetTitle();

QString personName(const QString& name, const QString& familyName);

// A name as a sheet may show it: control characters dropped (a line break,
// an escape sequence) and so are direction controls left open or closing
// nothing, which would turn the rest of the line around. Balanced pairs stay.
//   sheetName("Анна\x1b[31m")          // "Анна[31m"
//   sheetName("\u202eАнна")             // "Анна"
//   sheetName("\u2067אבי\u2069 Коэн")   // unchanged
QString sheetName(const QString& name);

// "06.08.2008" and "12:30" ("12:30:15" when there are seconds).
QString dateText(DateValue date);
QString timeText(DateValue time);

// The sheet as a page, for the routines of SheetPage.h and SheetFiles.h.
SheetPage chartPage(const ChartSheet& sheet);

// Draws one sheet into `page`, which should have A4's proportions; the sheet
// is scaled to fit and centred.
void paintSheet(QPainter& painter, const QRectF& page, const ChartSheet& sheet);

// Paints the sheets on `device` (a PDF writer or a printer), one page each,
// each fitted to the page the device is set to. Returns false when the
// device could not be painted on; the device's own error is then the reason.
bool paintSheets(QPagedPaintDevice& device, const QList<ChartSheet>& sheets);

// The sheet as an image, white background, at `dotsPerInch`.
QImage sheetImage(const ChartSheet& sheet, int dotsPerInch = 150);

}  // namespace zentarile::sheet
