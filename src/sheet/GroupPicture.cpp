/*
 * Draws a group as dots on a ring, with arrows for the ordered pairs whose relation is among the
 * chosen ones. layoutGroupPicture() works out the positions in fixed units, and
 * paintGroupPicture() fits them into the target and draws them. Dots and labels follow the order
 * of the group, while a relation's place in the arrows list picks its line style both on the ring
 * and in the legend. That shared place ties the two together, so the legend must keep the order of
 * the list.
 */
#include "sheet/GroupPicture.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <array>
#include <cmath>
#include <numbers>

#include "lang/ChartTranslation.h"
#include "sheet/SheetPage.h"
#include "sheet/SheetStyle.h"

namespace zentarile::sheet {
namespace {

constexpr QPointF kCentre{600, 450};
constexpr double kRadius = 330;
constexpr double kDotRadius = 7;
constexpr double kLabelGap = 16;
// Arrows stop short of the dots, and the two of one pair run this far apart.
constexpr double kArrowGap = 12;
constexpr double kSideBySide = 5;
constexpr int kLabelSize = 20;
// Longer labels are cut with an ellipsis. At the rightmost dot, x = 930, a label starts at 946, so
// its text ends by 1176.
constexpr double kLongestLabel = 230;
// The legend, under the ring.
constexpr double kLegendTop = 880, kLegendRow = 34, kLegendLine = 90;
constexpr std::array<Qt::PenStyle, 5> kStyles = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                                 Qt::DashDotLine, Qt::DashDotDotLine};

// Place 0 is at the top and the rest follow clockwise, since y grows downwards: of four, place 1
// has angle 0 and gives (1, 0), the right. The count must not be zero.
QPointF unitAt(std::size_t place, std::size_t count) {
  const double angle = -std::numbers::pi / 2 + 2 * std::numbers::pi * static_cast<double>(place) /
                                                   static_cast<double>(count);
  return {std::cos(angle), std::sin(angle)};
}

// A label of `size` just outside the ring at direction `u`, on the side
// away from the centre.
QRectF labelRect(QPointF dot, QPointF u, QSizeF size) {
  // For the top dot (600, 120), u is (0, -1) and the anchor (600, 104): the label is centred on x
  // = 600 with its bottom edge at 104. Where both parts of u exceed 0.3 in size, a corner of the
  // rect touches the anchor instead.
  const QPointF anchor = dot + u * kLabelGap;
  // Along u the rect begins at the anchor; across it, the rect is centred.
  const double x = u.x() > 0.3    ? anchor.x()
                   : u.x() < -0.3 ? anchor.x() - size.width()
                                  : anchor.x() - size.width() / 2;
  const double y = u.y() > 0.3    ? anchor.y()
                   : u.y() < -0.3 ? anchor.y() - size.height()
                                  : anchor.y() - size.height() / 2;
  return {QPointF(x, y), size};
}

QString legendText(const QString& relation) {
  return QCoreApplication::translate("GroupSheet", "A → B: %1").arg(relation);
}

}  // namespace

Qt::PenStyle groupArrowStyle(std::size_t place) {
  // The styles repeat after five: place 5 gets the solid line of place 0 again.
  return kStyles[place % kStyles.size()];
}

GroupPictureLayout layoutGroupPicture(const Group& group, const QStringList& labels, FieldId field,
                                      const QStringList& arrows) {
  GroupPictureLayout layout;
  layout.centre = kCentre;
  layout.radius = kRadius;
  const std::size_t n = group.size();
  const QFont font = sheetFont(kLabelSize);
  const QFontMetricsF metrics(font);
  for (std::size_t i = 0; i < n; ++i) {
    const QPointF u = unitAt(i, n);
    const QPointF dot = kCentre + u * kRadius;
    layout.dots.push_back(dot);
    // A person without an entry in labels gets a number counted from 1, so a short list is
    // allowed.
    const QString text = metrics.elidedText(i < static_cast<std::size_t>(labels.size())
                                                ? labels[static_cast<qsizetype>(i)]
                                                : QString::number(i + 1),
                                            Qt::ElideRight, kLongestLabel);
    layout.labels.push_back({labelRect(dot, u, textSize(font, text)), text, font, Qt::AlignCenter});
  }
  for (std::size_t a = 0; a < n; ++a) {
    for (std::size_t b = 0; b < n; ++b) {
      if (a == b) continue;
      // Compared as untranslated text, so arrows must hold the relations as toQString() gives
      // them; only the legend translates them. Both (a, b) and (b, a) are looked up, and each may
      // give an arrow.
      const QString relation = toQString(group.relations(a, b, field).ab);
      const qsizetype chosen = arrows.indexOf(relation);
      if (chosen < 0) continue;
      const QPointF from = layout.dots[static_cast<qsizetype>(a)];
      const QPointF to = layout.dots[static_cast<qsizetype>(b)];
      const QPointF d = to - from;
      const double length = std::hypot(d.x(), d.y());
      // Cutting 12 off both ends of a shorter line would turn the arrow round. Neighbours on the
      // ring come this close from 87 people on.
      if (length < 2 * kArrowGap) continue;  // two people on one spot: nothing to point at
      const QPointF u = d / length;
      // The side turns with the direction, so the two arrows of a pair part by 10. From (600, 120)
      // to (600, 780) the arrow runs at x = 595, and the one back at x = 605.
      const QPointF side = QPointF(-u.y(), u.x()) * kSideBySide;
      layout.arrows.push_back({a, b, static_cast<std::size_t>(chosen), from + u * kArrowGap + side,
                               to - u * kArrowGap + side});
    }
  }
  const QFont legendFont = sheetFont(kLabelSize);
  for (qsizetype i = 0; i < arrows.size(); ++i) {
    // Row i belongs to arrows[i], and painting takes i as the style of its sample line; leaving
    // out a row would shift the styles after it.
    const double y = kLegendTop + kLegendRow * static_cast<double>(i);
    const QString text = legendText(lang::translateChartText(arrows[i]));
    layout.legendLines.push_back(
        QLineF(20, y + kLegendRow / 2, 20 + kLegendLine, y + kLegendRow / 2));
    layout.legend.push_back({QRectF(QPointF(30 + kLegendLine, y), textSize(legendFont, text)), text,
                             legendFont, Qt::AlignLeft | Qt::AlignVCenter});
    // The picture only grows: the first legend row needs a height of 880 + 34 + 16 = 930, the
    // third 998. Painting scales by this size, so a long legend makes the whole picture smaller.
    layout.size.setHeight(std::max(layout.size.height(), y + kLegendRow + kLabelGap));
  }
  return layout;
}

void paintGroupPicture(QPainter& painter, const QRectF& target, const GroupPictureLayout& layout) {
  // Fitted into the target as a sheet is into its page.
  beginSheetPage(painter, target, layout.size);

  painter.setPen(QPen(Qt::black, 1.2));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(layout.centre, layout.radius, layout.radius);
  for (const GroupPictureArrow& arrow : layout.arrows)
    paintArrow(painter, arrow.start, arrow.end, groupArrowStyle(arrow.style));
  for (qsizetype i = 0; i < layout.legendLines.size(); ++i) {
    const QLineF& line = layout.legendLines[i];
    paintArrow(painter, line.p1(), line.p2(), groupArrowStyle(static_cast<std::size_t>(i)));
  }
  // Dots come after the arrows and need a filled brush, unlike the ring, which is drawn with none
  // so that it stays an outline.
  painter.setPen(QPen(Qt::black, 1.4));
  painter.setBrush(Qt::black);
  for (const QPointF& dot : layout.dots) painter.drawEllipse(dot, kDotRadius, kDotRadius);
  painter.setPen(Qt::black);
  for (const QList<PictureText>* texts : {&layout.labels, &layout.legend}) {
    for (const PictureText& t : *texts) {
      painter.setFont(t.font);
      painter.drawText(t.rect, t.flags, t.text);
    }
  }
  painter.restore();
}

}  // namespace zentarile::sheet
