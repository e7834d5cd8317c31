// The chart window's "Как получено" and F1 on a result box: the steps the
// chart on show was computed by, in a window of their own.
#include <QApplication>
#include <QPushButton>
#include <QShortcut>

#include "core/ChartExplanation.h"
#include "gui/ExplanationWindow.h"
#include "gui/TfmMain.h"
#include "lang/ExplanationLanguage.h"

namespace zentarile::gui {
namespace {

// Below "Позиционирование" (Edit8 ends at 392 + 24), in the column of the
// result boxes, above the line over the picture (444).
constexpr DesignRect kExplainButton{200, 420, 153, 22};

}  // namespace

void TfmMain::installExplanation() {
  ExplainButton = new QPushButton(tr("Как получено"), this);
  ExplainButton->setObjectName(QStringLiteral("ExplainButton"));
  ExplainButton->setToolTip(tr("Как получен каждый результат (F1 на поле — его шаги)"));
  placeAt(ExplainButton, kExplainButton);
  connect(ExplainButton, &QPushButton::clicked, this, [this] { showExplanation(); });
  // The birth-data window's F1 (its help) is that window's own shortcut;
  // this one answers only while the chart window is active.
  auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
  connect(f1, &QShortcut::activated, this, &TfmMain::explainFocus);
}

void TfmMain::explainFocus() {
  showExplanation(fieldOfBox(focusWidget()));
}

void TfmMain::showExplanation(std::optional<FieldId> field) {
  if (explanation_ == nullptr) {
    explanation_ = new ExplanationWindow(this);
    updateExplanation();
  }
  explanation_->showStepOf(field);
}

void TfmMain::updateExplanation() {
  if (explanation_ == nullptr) return;
  explanation_->setSteps(explainBirth(shown_, lang::explanationLanguage()));
}

}  // namespace zentarile::gui
