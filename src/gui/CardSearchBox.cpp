/*
 * Builds a labelled search line at the end of the caller's row and returns it with no signals
 * connected, leaving the filtering to the caller.
 */
#include "gui/CardSearchBox.h"

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include "gui/WindowText.h"

namespace zentarile::gui {

QLineEdit* addCardSearchBox(QWidget* parent, QBoxLayout* row) {
  auto* search = new QLineEdit(parent);
  search->setObjectName(QStringLiteral("Search"));
  search->setPlaceholderText(
      QCoreApplication::translate("CardSearchBox", "Имя, фамилия, знак, роль…"));
  // Has to precede the lookup below: Qt creates the clear action only once the button is enabled,
  // and without it the text and tip are silently skipped.
  search->setClearButtonEnabled(true);
  // The button that empties the box says so to a screen reader and in its tip.
  if (auto* clear = search->findChild<QAction*>(QStringLiteral("_q_qlineeditclearaction"))) {
    clear->setText(QCoreApplication::translate("CardSearchBox", "Очистить поиск"));
    clear->setToolTip(clear->text());
  }
  auto* label = new QLabel(QCoreApplication::translate("CardSearchBox", "&Поиск:"), parent);
  labelControl(label, search);
  row->addWidget(label);
  row->addWidget(search);
  return search;
}

}  // namespace zentarile::gui
