// The chart sheet: one A4 page to hand over. Title "Вирантная карта", the
// person's name when the chart came from the card file, the birth date and
// time as typed (or "время не указано") with the place of birth and the
// summer time taken off there, every result with its label in the chart window's order (left
// column Год, Месяц, Зодиак, День, Час; right column the social roles, then
// the personal roles, under the window's headings), and the picture.
//
//   const ChartSheet sheet = chartSheet(birth, "Анна Петрова");   // a BirthChart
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

#include "core/BirthChart.h"
#include "core/Chart.h"
#include "sheet/SheetPage.h"

class QPainter;
class QPagedPaintDevice;

namespace zentarile::sheet {

struct ChartSheet {
  QString name;  // empty: the line is left out
  SheetBirth birth;
  Chart chart;
};

// The sheet of a typed birth's chart; the name passes through sheetName().
// A candidate's chart (candidateChart()) states its own date and time, and
// which candidate it is of what was typed.
ChartSheet chartSheet(const BirthChart& birth, const QString& name = {});

// What a sheet says of a typed birth, in the program's language.
SheetBirth sheetBirth(const BirthChart& birth);

// "Вирантная карта" in the program's language: the sheet's heading, the
// PDF's title and the print job's name.
QString sheetTitle();

// A name as a sheet may show it: control characters dropped (a line break,
// an escape sequence) and so are direction controls left open or closing
// nothing, which would turn the rest of the line around. Balanced pairs stay.
//   sheetName("Анна\x1b[31m")          // "Анна[31m"
//   sheetName("\u202eАнна")             // "Анна"
//   sheetName("\u2067אבי\u2069 Коэн")   // unchanged
QString sheetName(const QString& name);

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
