// The comparison of two people in a window of its own: both names and
// birth data, the four signs (Год, Месяц, День, Час) with A's sign, B's
// sign and the relations A → B and B → A in read-only fields that can be
// selected and copied, the comparison picture, and "Печать" and "Экспорт"
// as the chart window has them (SheetDialogs.h; every dialog and error goes
// through the seams of SheetDialogs.h and ErrorDisplay.h).
//
//   auto* window = new ComparisonWindow;
//   window->setPeople({"Анна", birthA}, {"Борис", birthB});   // BirthChart values
//   window->show();
//   window->cell(FieldId::Month, ComparisonWindow::Column::AtoB)->text();  // "Вектор"
//
// Empty until it is given two people; then every field holds a text.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <optional>

#include "core/BirthChart.h"
#include "core/Comparison.h"
#include "sheet/ComparisonSheet.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zentarile::gui {

// One person of the comparison: a name (may be empty) and a typed birth
// drawn up (core/BirthChart.h), which the window names as typed, with its
// place and summer time.
struct ComparedBirth {
  QString name;
  BirthChart birth;
};

class ComparisonWindow : public QWidget {
  Q_OBJECT

 public:
  enum class Column { A, B, AtoB, BtoA };

  explicit ComparisonWindow(QWidget* parent = nullptr);

  void setPeople(const ComparedBirth& a, const ComparedBirth& b);
  // The sheet of the people shown; empty before setPeople().
  const std::optional<sheet::ComparisonSheet>& sheet() const { return sheet_; }

  // The field of one sign (Year, Month, Day or Hour) and one column.
  QLineEdit* cell(FieldId sign, Column column) const;

  QLabel* PersonA;
  QLabel* PersonB;
  QWidget* Picture;
  QPushButton* PrintButton;
  QPushButton* ExportButton;

 private:
  std::array<std::array<QLineEdit*, 4>, 4> cells_{};  // [row of kComparedSigns][Column]
  std::optional<sheet::ComparisonSheet> sheet_;
};

}  // namespace zentarile::gui
