#include "gui/CardSearchBox.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace zentarile::gui {

QLineEdit* addCardSearchBox(QWidget* parent, QBoxLayout* row) {
  auto* search = new QLineEdit(parent);
  search->setObjectName(QStringLiteral("Search"));
  search->setPlaceholderText(
      QCoreApplication::translate("CardSearchBox", "Имя, фамилия, знак, роль…"));
  search->setClearButtonEnabled(true);
  auto* label = new QLabel(QCoreApplication::translate("CardSearchBox", "&Поиск:"), parent);
  label->setBuddy(search);
  row->addWidget(label);
  row->addWidget(search);
  return search;
}

}  // namespace zentarile::gui
