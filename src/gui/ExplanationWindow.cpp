/*
 * Renders a list of explanation steps as one HTML page and keeps the steps and the marked field as
 * its state. Both setSteps() and showStepOf() change part of that state and then rebuild the whole
 * page through render(). Scrolling works through anchors named after a step's index, which are
 * valid only for the page just built.
 */
#include "gui/ExplanationWindow.h"

#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/DesignScale.h"

namespace zentarile::gui {
namespace {

// render() writes these names and showStepOf() looks them up, so both must count from 0.
QString anchorOf(std::size_t step) {
  return QStringLiteral("step%1").arg(step);
}

// Escaping keeps "<" or "&" in a step's text from being read as markup.
QString html(const std::string& text) {
  return QString::fromStdString(text).toHtmlEscaped();
}

// No field matches no step, which is how an empty mark leaves the page unmarked.
bool explains(const ExplanationStep& step, std::optional<FieldId> field) {
  return field && std::find(step.fields.begin(), step.fields.end(), *field) != step.fields.end();
}

}  // namespace

ExplanationWindow::ExplanationWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("ExplanationWindow"));
  setWindowTitle(tr("Как получено — Вирантная карта"));
  // An open explanation doesn't keep the application running once its other windows have closed.
  setAttribute(Qt::WA_QuitOnClose, false);
  setFont(DesignScale::windowFont());
  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("ExplanationText"));
  browser_->setAccessibleName(tr("Как получен каждый результат"));
  browser_->setOpenLinks(false);
  // Read-only, and selectable by mouse and keyboard, so any step can be copied.
  browser_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  const DesignScale scale = DesignScale::of(this);
  resize(scale.px(620), scale.px(460));
}

void ExplanationWindow::setSteps(std::vector<ExplanationStep> steps) {
  steps_ = std::move(steps);
  render();
}

void ExplanationWindow::showStepOf(std::optional<FieldId> field) {
  // The mark must be set before render(), which reads it, and scrolling must come after, since
  // setHtml() replaces the document. If several steps explain the field, all are marked and the
  // view goes to the first.
  marked_ = field;
  render();
  show();
  raise();
  activateWindow();
  const auto step = std::find_if(steps_.begin(), steps_.end(),
                                 [&](const ExplanationStep& s) { return explains(s, marked_); });
  if (step == steps_.end()) {
    browser_->verticalScrollBar()->setValue(0);
  } else {
    browser_->scrollToAnchor(anchorOf(static_cast<std::size_t>(step - steps_.begin())));
  }
}

QString ExplanationWindow::text() const {
  return browser_->toPlainText();
}

// Built from the steps, not from the page, and it stops at the first match even when render()
// marks several.
QString ExplanationWindow::markedText() const {
  for (const ExplanationStep& step : steps_) {
    if (!explains(step, marked_)) continue;
    QString text = QString::fromStdString(step.heading);
    for (const std::string& line : step.lines)
      text += QLatin1Char('\n') + QString::fromStdString(line);
    return text;
  }
  return {};
}

void ExplanationWindow::render() {
  // The mark is a background on the step's block, which the text keeps
  // selectable and copyable as it is.
  const QString markColor = palette().color(QPalette::Highlight).lighter(170).name();
  QString page;
  for (std::size_t i = 0; i < steps_.size(); ++i) {
    const ExplanationStep& step = steps_[i];
    const bool marked = explains(step, marked_);
    // The anchor stands before the table, so scrolling to it brings the step's heading into view.
    page += QStringLiteral("<a name=\"%1\"></a>").arg(anchorOf(i));
    page += marked
                ? QStringLiteral("<table width=\"100%\" cellpadding=\"4\" bgcolor=\"%1\"><tr><td>")
                      .arg(markColor)
                : QStringLiteral("<table width=\"100%\" cellpadding=\"4\"><tr><td>");
    page += QStringLiteral("<b>%1</b>").arg(html(step.heading));
    // Each line brings its own leading break, so a step without lines ends right after its
    // heading.
    for (const std::string& line : step.lines) page += QStringLiteral("<br>") + html(line);
    page += QStringLiteral("</td></tr></table>");
  }
  browser_->setHtml(page);
}

}  // namespace zentarile::gui
