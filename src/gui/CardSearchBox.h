// The search box of the card-file window and of the card choice: a
// "Поиск:" label (Alt+П reaches the box) and the box itself, side by side on
// one row. What it finds is CardFilterModel's business.
//
//   auto* row = new QHBoxLayout;
//   QLineEdit* search = addCardSearchBox(this, row);
//   connect(search, &QLineEdit::textChanged, filter, &CardFilterModel::setSearch);
#pragma once

class QBoxLayout;
class QLineEdit;
class QWidget;

namespace zentarile::gui {

// Adds the label and the box to `row`; the box, named "Search", is returned.
QLineEdit* addCardSearchBox(QWidget* parent, QBoxLayout* row);

}  // namespace zentarile::gui
