// "Как получено": how each result of the chart on show was reached, step by
// step (core/ChartExplanation.h), in a plain read-only window whose text can
// be selected and copied. The chart window opens it from its button or with
// F1 on a result box; then the steps of that box are scrolled to and marked.
//
//   ExplanationWindow w;
//   w.setSteps(explainChart(trace, lang::explanationLanguage()));
//   w.showStepOf(FieldId::Hour);   // shown, the hour's step in view and marked
//   w.showStepOf(std::nullopt);    // shown from the top, nothing marked
//
// New steps (the chart recomputed) keep the mark on the same result.
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "core/ChartExplanation.h"

class QTextBrowser;

namespace zentarile::gui {

class ExplanationWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ExplanationWindow(QWidget* parent = nullptr);

  void setSteps(std::vector<ExplanationStep> steps);
  // Shows the window with the step of `field` in view and marked; with none,
  // every step from the top.
  void showStepOf(std::optional<FieldId> field);

  // What the window shows, as plain text.
  QString text() const;
  // The text of the marked step (heading and lines); empty when none is.
  QString markedText() const;
  QTextBrowser* browser() const { return browser_; }

 private:
  void render();

  QTextBrowser* browser_;
  std::vector<ExplanationStep> steps_;
  std::optional<FieldId> marked_;
};

}  // namespace zentarile::gui
