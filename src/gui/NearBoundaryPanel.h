// The chart window's panel "Рядом с границей часа": the other charts of the
// birth on show (core/BirthChart.h: a minute before and a minute after a
// band boundary near the chart's time, the second time of a repeated hour),
// each with its time, hour and three hour-based roles, side by side. A click
// on one asks for its chart (chosen(index)); a second click, or "Как
// введено", asks for the chart as entered (chosen(nothing)).
//
//   NearBoundaryPanel panel(window);
//   panel.setBirth(birth);       // rows for birth.candidates; hidden when none
//   panel.setShown(0);           // the first row's button checked
//
// The panel only shows and asks; the window decides what is on show.
#pragma once

#include <QGroupBox>
#include <cstddef>
#include <optional>
#include <vector>

#include "core/BirthChart.h"

class QGridLayout;
class QPushButton;

namespace zentarile::gui {

class NearBoundaryPanel : public QGroupBox {
  Q_OBJECT

 public:
  explicit NearBoundaryPanel(QWidget* parent = nullptr);

  // One row per candidate of `birth`; the panel hides itself when there are
  // none. The chart as entered is on show afterwards.
  void setBirth(const BirthChart& birth);
  // Checks the button of the candidate on show (nothing: the chart as entered).
  void setShown(std::optional<std::size_t> index);

  // The candidates' buttons, in their order.
  std::vector<QPushButton*> candidateButtons() const;
  // "Как введено": back to the chart as entered.
  QPushButton* backButton() const { return back_; }

 signals:
  void chosen(std::optional<std::size_t> index);

 private:
  QGridLayout* grid_;
  QPushButton* back_;
  std::vector<QWidget*> rows_;  // every widget of the candidates' rows
};

}  // namespace zentarile::gui
