// Small helpers the windows share for their texts.
//
//   QLabel* l = makeLabel("Label3", QStringLiteral("Год "), {16, 24, 29, 16}, window);
//   edit->setText(fromUtf8(chart.yearText));
#pragma once

#include <QString>
#include <string_view>

#include "gui/DesignScale.h"

class QLabel;
class QWidget;

namespace zentarile::gui {

// A caption at its designed place, top-left aligned. The designed width was
// measured for the original font; when the caption needs more room in the
// font we have, the label grows to the right instead of cutting it.
QLabel* makeLabel(const char* name, const QString& caption, const DesignRect& at, QWidget* window);

inline QString fromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace zentarile::gui
