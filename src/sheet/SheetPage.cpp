/*
 * Paints pages onto a paged device or into an image, and supplies the drawing steps that sheets
 * share. A page function gets only a painter and a target rectangle; beginSheetPage() maps sheet
 * units onto that rectangle, and the heading helpers draw in those units. The helpers that draw
 * text return the y below it, from which the next step goes on.
 */
#include "sheet/SheetPage.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

#include "sheet/SheetStyle.h"

namespace zentarile::sheet {
namespace {

constexpr int kTitleSize = 80;
constexpr int kNameSize = 58;
constexpr int kBirthSize = 46;

}  // namespace

bool paintPages(QPagedPaintDevice& device, const QList<SheetPage>& pages) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const QRectF page(0, 0, device.width(), device.height());
  for (qsizetype i = 0; i < pages.size(); ++i) {
    // Beginning the painter has already started the first page, so only the later ones ask for a
    // new one.
    if (i > 0 && !device.newPage()) return false;
    pages[i](painter, page);
  }
  // Ended here and not by the destructor, so that a failure to finish reaches the caller.
  return painter.end();
}

QImage pageImage(const SheetPage& page, int dotsPerInch, SheetOrientation orientation) {
  const double pixelsPerUnit = dotsPerInch / 254.0;  // a unit is 0.1 mm
  const QSizeF size = sheetSize(orientation);
  // A4 portrait at 150 dpi comes to 1240 by 1754 pixels (1240.16 and 1753.94, rounded).
  QImage image(qRound(size.width() * pixelsPerUnit), qRound(size.height() * pixelsPerUnit),
               QImage::Format_RGB32);
  image.fill(Qt::white);
  const int dotsPerMeter = qRound(dotsPerInch / 0.0254);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  QPainter painter(&image);
  page(painter, QRectF(image.rect()));
  return image;
}

void beginSheetPage(QPainter& painter, const QRectF& page, QSizeF size) {
  painter.save();
  const double scale = std::min(page.width() / size.width(), page.height() / size.height());
  // The offset is in units of the target, so it has to come before the scaling. A portrait sheet
  // in a 4200 by 2970 target gets scale 1 and a left offset of 1050.
  painter.translate(page.center() - QPointF(size.width(), size.height()) * scale / 2);
  painter.scale(scale, scale);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setPen(Qt::black);
}

double paintCentredLine(QPainter& painter, double y, double height, const QString& text,
                        const QFont& font, double width) {
  painter.setFont(font);
  painter.drawText(QRectF(kSheetMargin, y, width - 2 * kSheetMargin, height),
                   Qt::AlignHCenter | Qt::AlignVCenter, text);
  return y + height;
}

void paintRule(QPainter& painter, double y, double width) {
  painter.save();
  painter.setPen(QPen(Qt::black, 4));
  painter.drawLine(QPointF(kSheetMargin, y), QPointF(width - kSheetMargin, y));
  painter.restore();
}

double paintHeading(QPainter& painter, const QString& title, const QList<HeadingLine>& lines,
                    double width) {
  double y = paintCentredLine(painter, kSheetMargin, 120, title, sheetFont(kTitleSize, QFont::Bold),
                              width);
  for (const HeadingLine& line : lines) {
    y = line.isName
            ? paintCentredLine(painter, y, 90, line.text, sheetFont(kNameSize, QFont::Bold), width)
            : paintCentredLine(painter, y, 80, line.text, sheetFont(kBirthSize), width);
  }
  // With one name and one birth line, y is 150 + 120 + 90 + 80 = 440 here; the rule lies at 470
  // and the content starts at 510.
  y += 30;
  paintRule(painter, y, width);
  return y + 40;
}

QList<HeadingLine> birthLines(const SheetBirth& birth, const QString& prefix) {
  // One arg() call fills both markers, so a "%2" inside the date text is left as it is.
  QString line =
      QCoreApplication::translate("ChartSheet", "Дата рождения: %1    Время рождения: %2")
          .arg(birth.date, birth.time);
  if (!birth.place.isEmpty())
    line += QStringLiteral("    ") +
            QCoreApplication::translate("ChartSheet", "Место рождения: %1").arg(birth.place);
  QList<HeadingLine> lines{{prefix + line, false}};
  if (!birth.note.isEmpty()) lines.push_back({prefix + birth.note, false});
  return lines;
}

}  // namespace zentarile::sheet
