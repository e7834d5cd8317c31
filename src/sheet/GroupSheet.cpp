/*
 * Turns a GroupSheet into page painters in two passes. First plan() measures the relation texts,
 * picks the orientation and has Planner cut the tables and pictures into bands with fixed heights
 * and positions; then each painter returned by groupPages() draws the bands of one planned page.
 * The pages share one immutable Plan, which holds its own copy of the sheet, so they can be
 * painted later and without the caller's object. Page breaks are settled entirely in the first
 * pass: the painting functions trust the band's y, height and column range and never move
 * anything.
 */
#include "sheet/GroupSheet.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <memory>

#include "lang/ChartTranslation.h"
#include "sheet/ChartSheet.h"
#include "sheet/GroupPicture.h"
#include "sheet/SheetStyle.h"

namespace zentarile::sheet {
namespace {

// The texts of the sheet, kept together; translated when drawn.
QString peopleLine() {
  return QCoreApplication::translate("GroupSheet", "Участники");
}
QString numberHead() {
  return QCoreApplication::translate("GroupSheet", "№");
}
QString nameHead() {
  return QCoreApplication::translate("GroupSheet", "Имя");
}
QString birthHead() {
  return QCoreApplication::translate("GroupSheet", "Дата и время рождения");
}
QString howToRead() {
  return QCoreApplication::translate("GroupSheet", "строка → столбец");
}
// Stands where a person meets themselves in the matrix, and also in the people table for someone
// without a name.
const QString kDiagonal = QStringLiteral("—");

// Sizes in the page's units (tenths of a millimetre).
constexpr double kHeadingHeight = 280;  // the title, the sign's line and the rule under them
constexpr double kGap = 40;
constexpr int kPeopleSize = 34;
constexpr double kPeopleRow = 56;
constexpr double kNumberWidth = 110, kNameWidth = 560;
constexpr int kMatrixSize = 28;
constexpr double kMatrixRow = 50;
constexpr double kMatrixHead = 100;  // the column heads: number over name
constexpr double kRowHeadWidth = 420;
constexpr double kCellPad = 40;
// Used twice, in plan()'s one-page test and in Planner::picture(); both must use the same minimum,
// or a sheet judged to fit one page would still push its picture to a second.
constexpr double kSmallestPicture = 800;
constexpr double kThinLine = 1.5;

// One horizontal piece of a page: a row of a table, or the picture.
struct Band {
  enum class Kind { PeopleHead, Person, MatrixHead, MatrixRow, Picture };
  Kind kind;
  // Which fields count depends on the kind: row serves Person and MatrixRow, first and count serve
  // the two matrix kinds. Any y given at construction is overwritten by Planner::place().
  std::size_t row = 0;    // the person of a row
  std::size_t first = 0;  // the matrix's columns on this page
  std::size_t count = 0;
  double y = 0;
  double height = 0;
};

struct PlannedPage {
  // The sign of the page; none for the pages of the people alone.
  std::optional<FieldId> sign;
  std::vector<Band> bands;
};

// Everything the pages paint, shared by all of them.
struct Plan {
  // A copy, so later changes to the caller's sheet do not reach pages already planned.
  GroupSheet sheet;
  QSizeF size;
  double cellWidth = 0;
  std::vector<PlannedPage> pages;
};

// The row heads and the picture's labels share this text: index 0 with "Анна" gives "1 Анна",
// without a name just "1". The name is inserted last, so a "%1" typed inside it stays as it is.
QString numbered(const GroupSheet& sheet, std::size_t i) {
  const QString& name = sheet.names[static_cast<qsizetype>(i)];
  return name.isEmpty() ? QString::number(i + 1) : QStringLiteral("%1 %2").arg(i + 1).arg(name);
}

// Place and note are left out when empty, so the line does not end in bare separators.
QString birthText(const SheetBirth& birth) {
  QStringList parts{birth.date, birth.time};
  if (!birth.place.isEmpty()) parts << birth.place;
  if (!birth.note.isEmpty()) parts << birth.note;
  return parts.join(QStringLiteral("   "));
}

// Lays bands out on pages, a new page (with its heading) when one does
// not fit; a table's head comes again at the top of each page it goes on.
class Planner {
 public:
  // The plan's size must be set before this, since the lower edge is worked out here once.
  // newPage() must then come before any table or picture: they read the sign of the last page and
  // write into it.
  explicit Planner(Plan& plan) : plan_(plan), bottom_(plan.size.height() - kSheetMargin) {}

  // The sign is taken by value because callers pass it from plan_.pages.back(), an element the
  // push_back may move. Resetting y_ also drops any gap added at the foot of the previous page.
  void newPage(std::optional<FieldId> sign) {
    plan_.pages.push_back({sign, {}});
    y_ = kSheetMargin + kHeadingHeight;
  }
  void gap() { y_ += kGap; }
  double room() const { return bottom_ - y_; }

  // A table: its head, then every row, the head repeated on a new page.
  void table(const Band& head, std::vector<Band> rows) {
    // Head and first row must fit together, so a head is not left alone at the foot of a page.
    // With the matrix sizes that takes 100 + 50 = 150 units.
    if (room() < head.height + (rows.empty() ? 0 : rows.front().height))
      newPage(plan_.pages.back().sign);
    place(head);
    for (const Band& row : rows) {
      if (room() < row.height) {
        newPage(plan_.pages.back().sign);
        place(head);
      }
      place(row);
    }
  }
  // The picture in what is left of the page, or on a page of its own.
  void picture() {
    if (room() < kSmallestPicture) newPage(plan_.pages.back().sign);
    // The band takes all the remaining height, so nothing more can be placed on this page after
    // it.
    place({Band::Kind::Picture, 0, 0, 0, 0, room()});
  }

 private:
  void place(Band band) {
    band.y = y_;
    y_ += band.height;
    plan_.pages.back().bands.push_back(band);
  }

  Plan& plan_;
  double bottom_;
  double y_ = 0;
};

std::vector<Band> peopleRows(std::size_t n) {
  std::vector<Band> rows;
  for (std::size_t i = 0; i < n; ++i) rows.push_back({Band::Kind::Person, i, 0, 0, 0, kPeopleRow});
  return rows;
}

std::vector<Band> matrixRows(std::size_t n, std::size_t first, std::size_t count) {
  std::vector<Band> rows;
  for (std::size_t i = 0; i < n; ++i)
    rows.push_back({Band::Kind::MatrixRow, i, first, count, 0, kMatrixRow});
  return rows;
}

// The cells are drawn without shortening, in this same plain font, so a column must hold the
// longest translated relation. Measuring fonts needs a QGuiApplication, hence planning does too,
// not just painting.
double widestRelation() {
  const QFontMetricsF metrics(sheetFont(kMatrixSize));
  double widest = metrics.horizontalAdvance(kDiagonal);
  for (std::string_view text : kRelationTexts)
    widest = std::max(widest, metrics.horizontalAdvance(lang::translateChartText(text)));
  return widest;
}

std::shared_ptr<Plan> plan(const GroupSheet& sheet) {
  auto plan = std::make_shared<Plan>();
  plan->sheet = sheet;
  const std::size_t n = sheet.group.size();
  plan->cellWidth = widestRelation() + kCellPad;
  // Whole columns that fit beside the row heads, at least one so that the loop over column pieces
  // below advances. With 1480 units free and cells of 200, floor(7.4) gives 7.
  const auto columnsOn = [&](QSizeF size) {
    return static_cast<std::size_t>(std::max(
        1.0, std::floor((size.width() - 2 * kSheetMargin - kRowHeadWidth) / plan->cellWidth)));
  };
  // Landscape only when the matrix is wider than a portrait page.
  const bool wide = n > columnsOn(kSheetSize);
  plan->size = wide ? kLandscapeSheetSize : kSheetSize;
  const std::size_t columns = columnsOn(plan->size);
  // The same height Planner has on a fresh page, so the test below and the actual placing agree.
  const double content = plan->size.height() - 2 * kSheetMargin - kHeadingHeight;
  const double peopleHeight = kPeopleRow * static_cast<double>(n + 1);
  const double matrixHeight = kMatrixHead + kMatrixRow * static_cast<double>(n);
  // The heights add up to 1036 + 106n: two people need 168 + 40 + 200 + 40 + 800 = 1248 units. The
  // width must fit too, as a matrix cut into pieces needs more height than is counted here.
  const bool onePage =
      n <= columns && peopleHeight + kGap + matrixHeight + kGap + kSmallestPicture <= content;

  Planner planner(*plan);
  const Band peopleHead{Band::Kind::PeopleHead, 0, 0, 0, 0, kPeopleRow};
  // Otherwise the people are listed once, ahead of all the signs, on pages that carry no sign.
  if (!onePage) {
    planner.newPage(std::nullopt);
    planner.table(peopleHead, peopleRows(n));
  }
  for (FieldId sign : sheet.signs) {
    planner.newPage(sign);
    if (onePage) {
      planner.table(peopleHead, peopleRows(n));
      planner.gap();
    }
    // Each pass is one piece of the matrix with all its rows: 10 people at 4 columns give pieces
    // starting at 0, 4 and 8 with 4, 4 and 2 columns. The lower limit of 1 gives an empty group
    // one pass, which places the head alone.
    for (std::size_t first = 0; first < std::max<std::size_t>(n, 1); first += columns) {
      if (first > 0) planner.gap();
      const std::size_t count = std::min(columns, n - first);
      planner.table({Band::Kind::MatrixHead, 0, first, count, 0, kMatrixHead},
                    matrixRows(n, first, count));
    }
    planner.gap();
    planner.picture();
  }
  return plan;
}

// Saves and restores the painter because the callers go on drawing text with the pen they had
// before.
void paintThinRule(QPainter& painter, double y, double right) {
  painter.save();
  painter.setPen(QPen(Qt::black, kThinLine));
  painter.drawLine(QPointF(kSheetMargin, y), QPointF(right, y));
  painter.restore();
}

void paintPeopleBand(QPainter& painter, const Plan& plan, const Band& band) {
  const GroupSheet& sheet = plan.sheet;
  const bool head = band.kind == Band::Kind::PeopleHead;
  const QFont font = sheetFont(kPeopleSize, head ? QFont::Bold : QFont::Normal);
  const QFontMetricsF metrics(font);
  painter.setFont(font);
  const double left = kSheetMargin;
  const double birthLeft = left + kNumberWidth + kNameWidth;
  const double birthWidth = plan.size.width() - kSheetMargin - birthLeft;
  // The text is cut kCellPad short of its cell, which keeps neighbouring columns apart: a name
  // gets 560 - 40 = 520 units.
  const auto cell = [&](double x, double width, const QString& text) {
    painter.drawText(QRectF(x, band.y, width, band.height), Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(text, Qt::ElideRight, width - kCellPad));
  };
  if (head) {
    cell(left, kNumberWidth, numberHead());
    cell(left + kNumberWidth, kNameWidth, nameHead());
    cell(birthLeft, birthWidth, birthHead());
    paintThinRule(painter, band.y + band.height, plan.size.width() - kSheetMargin);
    return;
  }
  const auto i = static_cast<qsizetype>(band.row);
  cell(left, kNumberWidth, QString::number(band.row + 1));
  cell(left + kNumberWidth, kNameWidth, sheet.names[i].isEmpty() ? kDiagonal : sheet.names[i]);
  cell(birthLeft, birthWidth, birthText(sheet.births[i]));
}

void paintMatrixBand(QPainter& painter, const Plan& plan, FieldId sign, const Band& band) {
  const GroupSheet& sheet = plan.sheet;
  const QFont plain = sheetFont(kMatrixSize);
  const QFont bold = sheetFont(kMatrixSize, QFont::Bold);
  const QFontMetricsF metrics(bold);
  const double left = kSheetMargin + kRowHeadWidth;
  const double w = plan.cellWidth;
  // The rule ends at the last column of this piece, which may hold fewer columns than the others.
  const double right = left + w * static_cast<double>(band.count);
  if (band.kind == Band::Kind::MatrixHead) {
    painter.setFont(sheetFont(kMatrixSize - 4));
    painter.drawText(QRectF(kSheetMargin, band.y, kRowHeadWidth, band.height),
                     Qt::AlignLeft | Qt::AlignBottom, howToRead());
    for (std::size_t k = 0; k < band.count; ++k) {
      // k is the place on the page, person the place in the group. In a piece starting at 4, the
      // leftmost column is person 4 and is headed "5".
      const std::size_t person = band.first + k;
      const QRectF cell(left + w * static_cast<double>(k), band.y, w, band.height / 2);
      painter.setFont(bold);
      painter.drawText(cell, Qt::AlignCenter, QString::number(person + 1));
      painter.setFont(plain);
      const QString& name = sheet.names[static_cast<qsizetype>(person)];
      painter.drawText(cell.translated(0, band.height / 2), Qt::AlignCenter,
                       metrics.elidedText(name, Qt::ElideRight, w - kCellPad / 2));
    }
    paintThinRule(painter, band.y + band.height, right);
    return;
  }
  painter.setFont(bold);
  painter.drawText(
      QRectF(kSheetMargin, band.y, kRowHeadWidth, band.height), Qt::AlignLeft | Qt::AlignVCenter,
      metrics.elidedText(numbered(sheet, band.row), Qt::ElideRight, kRowHeadWidth - kCellPad));
  painter.setFont(plain);
  for (std::size_t k = 0; k < band.count; ++k) {
    const std::size_t b = band.first + k;
    const QString text =
        b == band.row ? kDiagonal : lang::translateChartText(sheet.group.relations(band.row, b, sign).ab);
    painter.drawText(QRectF(left + w * static_cast<double>(k), band.y, w, band.height),
                     Qt::AlignCenter, text);
  }
  paintThinRule(painter, band.y + band.height, right);
}

void paintPlannedPage(QPainter& painter, const QRectF& target, const Plan& plan,
                      std::size_t index) {
  const PlannedPage& page = plan.pages[index];
  beginSheetPage(painter, target, plan.size);
  // A page without a sign is one of the people pages and gets their title instead.
  const QString line = page.sign ? lang::translateChartText(chartField(*page.sign).label) : peopleLine();
  paintHeading(painter, groupSheetTitle(), {{line, true}}, plan.size.width());
  for (const Band& band : page.bands) {
    switch (band.kind) {
      case Band::Kind::PeopleHead:
      case Band::Kind::Person:
        paintPeopleBand(painter, plan, band);
        break;
      case Band::Kind::MatrixHead:
      case Band::Kind::MatrixRow:
        // The sign can be dereferenced here and for the picture because plan() places those bands
        // only after newPage(sign); pages without a sign receive people bands alone.
        paintMatrixBand(painter, plan, *page.sign, band);
        break;
      case Band::Kind::Picture: {
        QStringList labels;
        for (std::size_t i = 0; i < plan.sheet.group.size(); ++i) labels << numbered(plan.sheet, i);
        const QRectF area(kSheetMargin, band.y, plan.size.width() - 2 * kSheetMargin, band.height);
        paintGroupPicture(
            painter, area,
            layoutGroupPicture(plan.sheet.group, labels, *page.sign, plan.sheet.arrows));
        break;
      }
    }
  }
  // No save() in this function matches this: it relies on beginSheetPage() having left a saved
  // state on the painter.
  painter.restore();
}

}  // namespace

// The three lists grow together, so one index means the same person in names, births and group.
// Filling one of them separately would break the lookups made while painting.
void GroupSheet::add(const BirthChart& birth, const QString& name) {
  names << sheetName(name);
  births << sheetBirth(birth);
  group.add(birth.chart);
}

QString groupSheetTitle() {
  return QCoreApplication::translate("GroupSheet", "Вирантная карта: группа");
}

GroupPages groupPages(const GroupSheet& sheet) {
  const std::shared_ptr<const Plan> planned = plan(sheet);
  GroupPages pages;
  pages.orientation =
      planned->size == kSheetSize ? SheetOrientation::Portrait : SheetOrientation::Landscape;
  for (std::size_t i = 0; i < planned->pages.size(); ++i) {
    // Each painter holds a share of the plan, which lives until the last of them is gone. The
    // index is captured by value because the loop variable does not outlive the loop.
    pages.pages << [planned, i](QPainter& painter, const QRectF& target) {
      paintPlannedPage(painter, target, *planned, i);
    };
  }
  return pages;
}

}  // namespace zentarile::sheet
