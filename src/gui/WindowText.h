// Small helpers the windows share for their texts.
//
//   QLabel* l = makeLabel("Label3", QStringLiteral("Год "), {16, 24, 29, 16}, window);
//   edit->setText(fromUtf8(chart.yearText));
//   labelControl(l, edit);   // Alt+its letter reaches the box; a screen reader says "Год"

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

// The words a screen reader says for a caption: without the spacing, the
// colon or the mnemonic a label is designed with. "День :" gives "День",
// "&Поиск:" "Поиск", "Месяц " "Месяц"; "&&" stays one "&".
QString plainName(const QString& caption);

// Attaches `label` to `control` as its buddy and names the control by the
// label's plain words (plainName()). The label on screen stays as it is. A
// combo box is then named by its label too, not by the value it holds, as
// Qt names it on Linux; its value is read as its value.
void labelControl(QLabel* label, QWidget* control);

inline QString fromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace zentarile::gui
