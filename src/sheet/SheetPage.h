// A page of a sheet, whatever it shows: something that paints itself into a
// rectangle of A4's proportions. Files, printers and images take pages, so
// the chart sheet and the comparison sheet go out through the same routines.
//
//   const SheetPage page = chartPage(sheet);       // or comparisonPage(...)
//   paintPages(pdfWriter, {page});                 // one device page each
//   const QImage image = pageImage(page, 150);     // A4 at 150 dpi
//
// A page paints in its own units through beginSheetPage(): tenths of a
// millimetre of an A4 portrait page, scaled to fit whatever it is given.
#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>

class QPainter;
class QPagedPaintDevice;

namespace zentarile::sheet {

// The page in its own units, tenths of a millimetre: A4 portrait.
inline constexpr QSizeF kSheetSize{2100, 2970};
// A sheet wider than it is tall (the group sheet of a large group) turns A4
// on its side, in the same units.
enum class SheetOrientation { Portrait, Landscape };
inline constexpr QSizeF kLandscapeSheetSize{2970, 2100};
constexpr QSizeF sheetSize(SheetOrientation orientation) {
  return orientation == SheetOrientation::Portrait ? kSheetSize : kLandscapeSheetSize;
}
// The white border every sheet keeps round its content.
inline constexpr double kSheetMargin = 150;

using SheetPage = std::function<void(QPainter& painter, const QRectF& page)>;

// Paints the pages on `device` (a PDF writer or a printer), one device page
// each, each fitted to the page the device is set to. Returns false when the
// device could not be painted on; the device's own error is then the reason.
bool paintPages(QPagedPaintDevice& device, const QList<SheetPage>& pages);

// The page as an image, white background, at `dotsPerInch`.
QImage pageImage(const SheetPage& page, int dotsPerInch = 150,
                 SheetOrientation orientation = SheetOrientation::Portrait);

// Saves the painter and sets it up to paint `size` units (kSheetSize, or
// kLandscapeSheetSize) into `page`, scaled to fit and centred, black on
// white, antialiased. The caller ends with painter.restore().
void beginSheetPage(QPainter& painter, const QRectF& page, QSizeF size = kSheetSize);

// The rows of a sheet's tables: their text size and height.
inline constexpr int kSheetRowSize = 44;
inline constexpr double kSheetRowHeight = 80;

// A line under a sheet's title: a person's name (large, bold) or birth data.
struct HeadingLine {
  QString text;
  bool isName;
};

// The title, the lines under it and the rule below them, from the top
// margin, across a page `width` wide; returns the y where the sheet's
// content starts.
double paintHeading(QPainter& painter, const QString& title, const QList<HeadingLine>& lines,
                    double width = kSheetSize.width());

// What a sheet says of a birth, as it was typed.
struct SheetBirth {
  QString date;   // "06.08.2008"; of the old style "26.05.1799 ст. ст. = 06.06.1799"
  QString time;   // "12:30", or "время не указано"
  QString place;  // the place of birth, "Europe/Moscow"; empty for none
  // What the chart is of when that is not plain from the above: the summer
  // time taken off ("Летнее время: −1 ч, расчёт по 01:30"); empty for nothing.
  QString note;
};

// The birth's lines under a sheet's title, each after `prefix` ("A: "):
//   "Дата рождения: 29.09.1985    Время рождения: 02:30    Место рождения: Europe/Moscow"
//   "Летнее время: −1 ч, расчёт по 01:30"
QList<HeadingLine> birthLines(const SheetBirth& birth, const QString& prefix = {});

// A line of text centred between the margins of a page `width` wide from
// `y`, `height` tall; returns the y below it.
double paintCentredLine(QPainter& painter, double y, double height, const QString& text,
                        const QFont& font, double width = kSheetSize.width());

// The heavy rule under a sheet's heading, at `y`.
void paintRule(QPainter& painter, double y, double width = kSheetSize.width());

}  // namespace zentarile::sheet
