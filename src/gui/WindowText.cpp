#include "gui/WindowText.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace zentarile::gui {
namespace {

// A combo box as a screen reader meets it: named by its accessible name (its
// label's words), its value the text it holds; the list and, when it takes
// typing, its editor are its children, as in Qt's own interface.
class LabelledComboBox : public QAccessibleWidget {
 public:
  explicit LabelledComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return box()->currentText();
    if (t == QAccessible::Name && !box()->accessibleName().isEmpty())
      return box()->accessibleName();
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = box()->view()->isVisible();
    s.editable = box()->isEditable();
    return s;
  }

  int childCount() const override { return box()->isEditable() ? 2 : 1; }
  QAccessibleInterface* child(int index) const override {
    if (index == 0) return QAccessible::queryAccessibleInterface(box()->view());
    if (index == 1 && box()->isEditable())
      return QAccessible::queryAccessibleInterface(box()->lineEdit());
    return nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < childCount(); ++i) {
      if (this->child(i) == child) return i;
    }
    return -1;
  }

  // Its list opens as Qt's own combo box interface opens it.
  QStringList actionNames() const override {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction()) {
      box()->showPopup();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* labelledComboBoxes(const QString&, QObject* object) {
  auto* box = qobject_cast<QComboBox*>(object);
  if (box == nullptr || !box->property("zentarile.labelled").toBool()) return nullptr;
  return new LabelledComboBox(box);
}

}  // namespace

QString plainName(const QString& caption) {
  QString name;
  name.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&')) {
      // "&&" is one ampersand shown; a single one marks the mnemonic.
      if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) name += caption[++i];
      continue;
    }
    name += caption[i];
  }
  name = name.simplified();
  while (name.endsWith(QLatin1Char(':'))) name = name.chopped(1).trimmed();
  return name;
}

void labelControl(QLabel* label, QWidget* control) {
  label->setBuddy(control);
  control->setAccessibleName(plainName(label->text()));
  if (auto* box = qobject_cast<QComboBox*>(control)) {
    // Installed once, before the box's interface is first asked for.
    static const bool installed = [] {
      QAccessible::installFactory(labelledComboBoxes);
      return true;
    }();
    (void)installed;
    box->setProperty("zentarile.labelled", true);
    // An interface made before (its items were added while a screen reader
    // listened) is Qt's own: dropped, so that the next one asked for is ours.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(box);
    if (made != nullptr && dynamic_cast<LabelledComboBox*>(made) == nullptr)
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
  }
}

QLabel* makeLabel(const char* name, const QString& caption, const DesignRect& at, QWidget* window) {
  auto* label = new QLabel(caption, window);
  label->setObjectName(QString::fromLatin1(name));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  placeAt(label, at);
  const QSize needed = label->sizeHint();
  if (needed.width() > label->width() || needed.height() > label->height()) {
    label->resize(std::max(needed.width(), label->width()),
                  std::max(needed.height(), label->height()));
  }
  return label;
}

}  // namespace zentarile::gui
