#include "gui/HelpWindow.h"

#include <QTextBrowser>
#include <QVBoxLayout>

#include "gui/DesignScale.h"

namespace zentarile::gui {
namespace {

constexpr char16_t kBirthDataHelpHtml[] =
    u"<h3>Ввод данных рождения</h3>"
    u"<p><b>Дата рождения</b> — день, месяц и год в виде ДД.ММ.ГГГГ, например 06.08.2008. "
    u"Годы от 1 до 9999; для дат до 1582 года учитывается разница между юлианским и "
    u"григорианским календарями.</p>"
    u"<p><b>Время</b> — часы и минуты в виде ЧЧ:ММ. Ввод не обязателен: при 00:00 знак часа "
    u"не определяется, и три роли, зависящие от часа, показываются как «Не определен».</p>"
    u"<p><b>Часы по СГ</b> — сутки делятся на двенадцать двухчасовых промежутков, каждому "
    u"соответствует свой знак (список справа). Время ровно на границе промежутков (чётный "
    u"целый час, например 14:00) знак часа не определяет: прибавьте или отнимите минуту и "
    u"сравните оба результата.</p>"
    u"<p>Незаполненные позиции показываются знаком «_». Клавиша Esc отменяет изменения в "
    u"поле. Кнопка «Ввод» рассчитывает карту и открывает окно с результатом.</p>";

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(QStringLiteral("Справка — Вирантная карта"));
  setAttribute(Qt::WA_QuitOnClose, false);
  setFont(DesignScale::windowFont());
  browser_ = new QTextBrowser(this);
  browser_->setHtml(QString::fromUtf16(kBirthDataHelpHtml));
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
  return control != nullptr && control->property(kHelpContextProperty).toInt() == kBirthDataHelp;
}

bool HelpWindow::showFor(const QWidget* control) {
  if (!hasHelp(control)) return false;
  show();
  raise();
  activateWindow();
  return true;
}

}  // namespace zentarile::gui
