/*
 * Shows one fixed help page in a separate window, for controls whose dynamic property names the
 * birth-data topic. The page is loaded once in the constructor, so showFor() only decides whether
 * to bring the window up.
 */
#include "gui/HelpWindow.h"

#include <QTextBrowser>
#include <QVBoxLayout>

#include "gui/DesignScale.h"

namespace zentarile::gui {
namespace {

// The macro only marks the text for translation; tr() in the constructor does the lookup. The
// context given here must stay equal to the class's full name, or that lookup would miss the
// translation.
constexpr const char* kBirthDataHelpHtml = QT_TRANSLATE_NOOP(
    "zentarile::gui::HelpWindow",
    "<h3>Ввод данных рождения</h3>"
    "<p><b>Дата рождения</b> — день, месяц и год в виде ДД.ММ.ГГГГ, например 06.08.2008. "
    "Годы от 1 до 9999; для дат до 1582 года учитывается разница между юлианским и "
    "григорианским календарями.</p>"
    "<p><b>Время</b> — часы и минуты в виде ЧЧ:ММ. Ввод не обязателен: при 00:00 знак часа "
    "не определяется, и три роли, зависящие от часа, показываются как «Не определен».</p>"
    "<p><b>Часы по СГ</b> — сутки делятся на двенадцать двухчасовых промежутков, каждому "
    "соответствует свой знак (список справа). Время ровно на границе промежутков (чётный "
    "целый час, например 14:00) знак часа не определяет: прибавьте или отнимите минуту и "
    "сравните оба результата.</p>"
    "<p>Незаполненные позиции показываются знаком «_». Клавиша Esc отменяет изменения в "
    "поле. Кнопка «Ввод» рассчитывает карту и открывает окно с результатом.</p>");

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(tr("Справка — Вирантная карта"));
  setAttribute(Qt::WA_QuitOnClose, false);
  setFont(DesignScale::windowFont());
  browser_ = new QTextBrowser(this);
  browser_->setHtml(tr(kBirthDataHelpHtml));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  const DesignScale scale = DesignScale::of(this);
  resize(scale.px(480), scale.px(400));
}

QString HelpWindow::text() const {
  return browser_->toPlainText();
}

bool HelpWindow::hasHelp(const QWidget* control) {
  // A control without the property yields 0 from toInt(), which differs from the topic number 1,
  // so it has no help.
  return control != nullptr && control->property(kHelpContextProperty).toInt() == kBirthDataHelp;
}

bool HelpWindow::showFor(const QWidget* control) {
  // Returning before show() leaves the window as it was and lets the caller treat the key as
  // unanswered.
  if (!hasHelp(control)) return false;
  show();
  // The window may already be open behind another one, where show() alone would change nothing.
  raise();
  activateWindow();
  return true;
}

}  // namespace zentarile::gui
