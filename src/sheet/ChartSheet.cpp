/*
 * Turns a typed birth and an optional name into one page: chartSheet() gathers the cleaned name,
 * the birth texts and the chart, and paintSheet() lays them out from top to bottom. Each block
 * there yields the y at which the next may start, so the order of drawing is also the order on the
 * page. chartPage() wraps the painting as a function, and both paintSheets() and sheetImage() go
 * through it, so device and image get the same drawing. Labels and values are translated while
 * painting, but the birth texts are fixed in the language current when the sheet is made.
 */
#include "sheet/ChartSheet.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QStringList>
#include <algorithm>

#include "core/ChartFields.h"
#include "lang/ChartTranslation.h"
#include "lang/ExplanationLanguage.h"
#include "sheet/ChartPicture.h"
#include "sheet/SheetStyle.h"

namespace zentarile::sheet {
namespace {

// Doubles as the right edge of the left column, so moving it also changes the room for that
// column's values.
constexpr double kRightColumnAt = 850;  // where the roles start
constexpr double kRowHeight = kSheetRowHeight;
constexpr int kRowSize = kSheetRowSize;
constexpr int kNoteSize = 34;

// One row of the results: a heading of the window, or a result.
struct Row {
  // Holds the source text, since a constexpr table cannot know the language; paintColumn() looks
  // up the translation when it draws.
  const char* heading;  // null for a result
  FieldId field;
};

// The chart window's order: its left column top to bottom, then its right
// column with the two headings that stand over the roles there.
constexpr Row kLeftColumn[] = {
    {nullptr, FieldId::Year}, {nullptr, FieldId::Month}, {nullptr, FieldId::Zodiac},
    {nullptr, FieldId::Day},  {nullptr, FieldId::Hour},
};
// Heading rows carry a field only to fill the struct: paintColumn() and labelWidth() test heading
// first and do not read the field then.
constexpr Row kRightColumn[] = {
    {QT_TRANSLATE_NOOP("ChartSheet", "Ваши роли в социуме"), FieldId::Avers},
    {nullptr, FieldId::Avers},
    {nullptr, FieldId::AltEgo},
    {nullptr, FieldId::Accept},
    {QT_TRANSLATE_NOOP("ChartSheet", "Ваши личностные роли"), FieldId::Revers},
    {nullptr, FieldId::Revers},
    {nullptr, FieldId::StressR},
    {nullptr, FieldId::Position},
};

// Draws a column of rows from `top`; labels start at `left`, values at
// `valueLeft`. Returns the bottom of the last row.
template <std::size_t N>
double paintColumn(QPainter& painter, const Row (&rows)[N], double left, double valueLeft,
                   double right, double top, const Chart& chart) {
  const QFont labelFont = sheetFont(kRowSize);
  const QFont valueFont = sheetFont(kRowSize, QFont::Bold);
  QFont headingFont = sheetFont(kRowSize, QFont::Bold);
  headingFont.setItalic(true);
  double y = top;
  for (const Row& row : rows) {
    const QRectF line(left, y, right - left, kRowHeight);
    if (row.heading) {
      painter.setFont(headingFont);
      painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                       QCoreApplication::translate("ChartSheet", row.heading));
    } else {
      painter.setFont(labelFont);
      // The shift by valueLeft - right puts the right edge exactly at valueLeft. With left 100,
      // valueLeft 300 and right 850, the label gets 100 to 300 and the value 300 to 850.
      painter.drawText(line.adjusted(0, 0, valueLeft - right, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       lang::translateChartText(chartField(row.field).label));
      painter.setFont(valueFont);
      painter.drawText(line.adjusted(valueLeft - left, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       lang::translateChartText(fieldText(chart, row.field)));
    }
    y += kRowHeight;
  }
  return y;
}

// The width the labels of a column need, so the values line up after them.
template <std::size_t N>
double labelWidth(const Row (&rows)[N]) {
  // Must be the plain font in which paintColumn() draws labels, or the values would overlap them
  // or stand too far off. Headings are not measured: they span the whole column and have no value
  // beside them.
  const QFontMetricsF metrics(sheetFont(kRowSize));
  double width = 0;
  for (const Row& row : rows) {
    if (!row.heading)
      width = std::max(
          width, metrics.horizontalAdvance(lang::translateChartText(chartField(row.field).label)));
  }
  return width;
}

}  // namespace

QString sheetTitle() {
  return QCoreApplication::translate("ChartSheet", "Вирантная карта");
}

// Works in two passes: the first marks what to drop, the second copies the rest. Nothing is
// removed during the first, so the positions stored in open stay valid.
QString sheetName(const QString& name) {
  constexpr char16_t kPopFormatting = 0x202C, kPopIsolate = 0x2069;
  const auto opensEmbedding = [](char16_t c) { return c >= 0x202A && c <= 0x202E && c != 0x202C; };
  const auto opensIsolate = [](char16_t c) { return c >= 0x2066 && c <= 0x2068; };
  // Which characters stay; direction controls stay only when paired.
  QList<bool> keep(name.size(), true);
  QList<qsizetype> open;  // positions of the openers not yet closed
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char16_t c = name[i].unicode();
    // Direction controls have the category Other_Format, not Other_Control, so they get past this
    // test to the branches below.
    if (name[i].category() == QChar::Other_Control) {
      keep[i] = false;
    } else if (opensEmbedding(c) || opensIsolate(c)) {
      open.push_back(i);
    } else if (c == kPopFormatting) {
      // Only the innermost opener counts: an embedding opened outside an isolate cannot be closed
      // from within it, so such a closer is dropped.
      if (!open.isEmpty() && opensEmbedding(name[open.back()].unicode())) {
        open.pop_back();
      } else {
        keep[i] = false;
      }
    } else if (c == kPopIsolate) {
      // Closes the innermost isolate and any embedding left open inside it.
      const auto isolate = std::find_if(open.rbegin(), open.rend(), [&](qsizetype at) {
        return opensIsolate(name[at].unicode());
      });
      if (isolate == open.rend()) {
        keep[i] = false;
      } else {
        // Turns the reverse iterator into a forward index. For U+2067, U+202A, a letter and
        // U+2069, open is {0, 1}, the search stops one step from the end, and first is 2 - 1 - 1 =
        // 0: the embedding at 1 is dropped and the isolate pair stays.
        const qsizetype first = open.size() - 1 - (isolate - open.rbegin());
        for (qsizetype k = first + 1; k < open.size(); ++k) keep[open[k]] = false;
        open.resize(first);
      }
    }
  }
  for (qsizetype at : open) keep[at] = false;
  QString result;
  result.reserve(name.size());
  for (qsizetype i = 0; i < name.size(); ++i) {
    if (keep[i]) result += name[i];
  }
  return result;
}

SheetBirth sheetBirth(const BirthChart& birth) {
  const ExplanationLanguage language = lang::explanationLanguage();
  if (birth.candidate) {
    const std::string typed = typedBirthText(birth.typed, language);
    // The two-argument arg() fills both places in one pass, so a "%2" inside the first text would
    // not be taken for a place.
    return {QString::fromStdString(formatDate(birth.chartBirth.date)),
            QString::fromStdString(formatTime(birth.chartBirth.time)),
            QString::fromStdString(birth.typed.zone),
            QCoreApplication::translate("ChartSheet", "%1 (введено %2)")
                .arg(QString::fromStdString(candidateHeading(*birth.candidate, language)),
                     QString::fromStdString(typed))};
  }
  // An old-style date states both dates: "26.05.1799 ст. ст. = 06.06.1799".
  const std::string date = birth.typed.oldStyle() ? oldStyleLine(birth.typed, language)
                                                  : formatDate(birth.typed.birth.date);
  return {QString::fromStdString(date),
          QString::fromStdString(typedTimeText(birth.typed, language)),
          QString::fromStdString(birth.typed.zone),
          QString::fromStdString(summerTimeLine(birth, language))};
}

ChartSheet chartSheet(const BirthChart& birth, const QString& name) {
  // The name is cleaned here and not when painting; one made up of control characters alone
  // becomes empty and so loses its line.
  return {sheetName(name), sheetBirth(birth), birth.chart};
}

void paintSheet(QPainter& painter, const QRectF& page, const ChartSheet& sheet) {
  beginSheetPage(painter, page);
  const double left = kSheetMargin, right = kSheetSize.width() - kSheetMargin;
  QList<HeadingLine> heading;
  if (!sheet.name.isEmpty()) heading.push_back({sheet.name, true});
  heading.append(birthLines(sheet.birth));
  double y = paintHeading(painter, sheetTitle(), heading);

  const double leftBottom =
      paintColumn(painter, kLeftColumn, left, left + labelWidth(kLeftColumn) + 40, kRightColumnAt,
                  y, sheet.chart);
  const double rightBottom =
      paintColumn(painter, kRightColumn, kRightColumnAt,
                  kRightColumnAt + labelWidth(kRightColumn) + 40, right, y, sheet.chart);
  // The right column is the longer one, eight rows against five, but taking the larger bottom
  // keeps the picture clear of both if rows are moved.
  y = std::max(leftBottom, rightBottom) + 80;

  // The height follows from the full width in kPictureSize's proportions, so the picture fills its
  // rectangle and the note can sit just under it.
  const double pictureHeight = (right - left) * kPictureSize.height() / kPictureSize.width();
  paintChartPicture(painter, QRectF(left, y, right - left, pictureHeight), sheet.chart);
  y += pictureHeight + 40;
  painter.setFont(sheetFont(kNoteSize));
  painter.drawText(QRectF(left, y, right - left, 60), Qt::AlignHCenter | Qt::AlignTop,
                   QCoreApplication::translate(
                       "ChartSheet", "Стрелка роли ведёт от первого знака пары ко второму."));
  // Undoes the state set up by beginSheetPage(). A return added above must restore as well, or the
  // caller gets the painter back still changed.
  painter.restore();
}

SheetPage chartPage(const ChartSheet& sheet) {
  // Captures a copy, so the page stays usable after the caller's sheet is gone.
  return [sheet](QPainter& painter, const QRectF& page) { paintSheet(painter, page, sheet); };
}

bool paintSheets(QPagedPaintDevice& device, const QList<ChartSheet>& sheets) {
  QList<SheetPage> pages;
  for (const ChartSheet& sheet : sheets) pages << chartPage(sheet);
  return paintPages(device, pages);
}

QImage sheetImage(const ChartSheet& sheet, int dotsPerInch) {
  return pageImage(chartPage(sheet), dotsPerInch);
}

}  // namespace zentarile::sheet
