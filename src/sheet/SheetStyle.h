// The few things every drawing of the sheet shares: one font family, sizes
// in the drawing's own units, and the step from a UTF-8 text to QString.
// Chart texts go through lang::translateChartText() instead, to be shown in the
// program's language.
//
//   painter.setFont(sheetFont(22, QFont::Bold));   // 22 units tall, bold
//   painter.drawText(rect, lang::translateChartText(chart.dayText));
#pragma once

#include <QFont>
#include <QString>
#include <string_view>

namespace zentarile::sheet {

// A font sized in the units of the painter's current coordinates, so that a
// drawing scales as one piece. Hinting is off: a label measured at one scale
// keeps its proportions at any other, which the overlap-free layout relies on.
QFont sheetFont(int size, QFont::Weight weight = QFont::Normal);

inline QString toQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace zentarile::sheet
