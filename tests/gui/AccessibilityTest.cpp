// What a screen reader meets: every window walked through its accessibility
// interface (QAccessible), as an assistive tool walks it. Each control that
// takes the focus has a role and a name of plain words: its label's words
// without the label's spacing, colon or mnemonic ("День", not "День :"),
// and its label is attached to it.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "CardFileSupport.h"
#include "GuiTest.h"
#include "gui/CardChoiceDialog.h"
#include "gui/CardFileWindow.h"
#include "gui/ComparisonWindow.h"
#include "gui/ExplanationWindow.h"
#include "gui/MaskedEdit.h"
#include "gui/NearBoundaryPanel.h"
#include "gui/PlacePicker.h"
#include "gui/TForm1.h"
#include "gui/TfmMain.h"

namespace zentarile::gui {
namespace {

// What is wrong with a name a screen reader would say; empty when nothing.
QString nameFault(const QString& name) {
  if (name.trimmed().isEmpty()) return QStringLiteral("no name");
  if (name != name.trimmed()) return QStringLiteral("spaces at an end");
  if (name.contains(QStringLiteral("  "))) return QStringLiteral("two spaces");
  if (name.endsWith(QLatin1Char(':'))) return QStringLiteral("a colon");
  if (name.contains(QLatin1Char('&'))) return QStringLiteral("a mnemonic's '&'");
  return {};
}

// A view's cells and a list's items are the view's content, read as data.
bool holdsData(QAccessible::Role role) {
  return role == QAccessible::Table || role == QAccessible::List || role == QAccessible::Tree ||
         role == QAccessible::ComboBox;
}

// Every focusable control under `a` that has no role or no clean name, as
// "path: fault".
void collectFaults(QAccessibleInterface* a, const QString& path, QStringList& faults,
                   int& controls) {
  for (int i = 0; i < a->childCount(); ++i) {
    QAccessibleInterface* child = a->child(i);
    if (child == nullptr || child->state().invisible) continue;
    QObject* object = child->object();
    const QString here =
        path + QLatin1Char('/') +
        (object != nullptr && !object->objectName().isEmpty()
             ? object->objectName()
             : QString::fromLatin1(object ? object->metaObject()->className() : "?"));
    if (child->state().focusable) {
      ++controls;
      const QString name = child->text(QAccessible::Name);
      if (child->role() == QAccessible::NoRole || child->role() == QAccessible::Client)
        faults << here + QStringLiteral(": no role");
      if (const QString fault = nameFault(name); !fault.isEmpty())
        faults << here + QStringLiteral(": ") + fault + QStringLiteral(" («") + name +
                      QStringLiteral("»)");
    }
    if (!holdsData(child->role())) collectFaults(child, here, faults, controls);
  }
}

// The faults of a whole window; fails when it has no control at all.
QStringList faultsOf(QWidget* window) {
  QStringList faults;
  int controls = 0;
  collectFaults(QAccessible::queryAccessibleInterface(window), window->objectName(), faults,
                controls);
  if (controls == 0) faults << window->objectName() + QStringLiteral(": no control reached");
  return faults;
}

QString nameOf(QWidget* w) {
  return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

// The label a screen reader reads for a control, through the relation.
QString labelOf(QWidget* w) {
  const auto labels = QAccessible::queryAccessibleInterface(w)->relations(QAccessible::Label);
  return labels.isEmpty() ? QString() : labels.front().first->text(QAccessible::Name);
}

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    windows_ = std::make_unique<WindowsOverACardFile>();
    QVERIFY(windows_->ok());
  }

  void cleanup() { windows_.reset(); }

  void everyControlOfEveryWindowHasARoleAndAPlainName() {
    // The chart window with every part shown: the candidates' panel too.
    CardFileWindow* cards =
        windows_->savedChart(QStringLiteral("06082008"), QStringLiteral("1400"));
    QVERIFY(cards != nullptr);
    QVERIFY(fmMain->NearPanel->isVisible());
    // A second card, the relations shown with their sign chooser.
    QVERIFY(activate(fmMain));
    fmMain->Button2Click();
    QVERIFY(cardsRead(cards));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(cards->showRelationsOfRow(0));
    QVERIFY(cards->relationSignBox()->isVisible());
    ComparisonWindow* comparison = cards->compareRows(0, 1);
    QVERIFY(comparison != nullptr);
    QTest::mouseClick(fmMain->ExplainButton, Qt::LeftButton);
    QVERIFY(fmMain->explanationWindow() != nullptr);

    QStringList faults;
    for (QWidget* window :
         {static_cast<QWidget*>(Form1), static_cast<QWidget*>(fmMain), static_cast<QWidget*>(cards),
          static_cast<QWidget*>(comparison), static_cast<QWidget*>(fmMain->explanationWindow())})
      faults << faultsOf(window);
    // The card choice of "Сравнить…", walked while it is up.
    CardChoiceAnswers choice;
    choice.answer = [&faults](CardChoiceDialog& dialog) {
      dialog.show();
      QVERIFY(cardsReadBy(dialog));
      faults << faultsOf(&dialog);
    };
    fmMain->compareWithCard();
    QCOMPARE(choice.asked, 1);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
  }

  // The names a user hears, each from its label, as the label reads on screen
  // without its spacing; the labels on screen stay as designed.
  void namesAreTheLabelsWordsAndTheLabelsAreAttached() {
    CardFileWindow* cards =
        windows_->savedChart(QStringLiteral("06082008"), QStringLiteral("1230"));
    QVERIFY(cards != nullptr);
    QVERIFY(cards->showRelationsOfRow(0));
    const struct {
      QWidget* control;
      const char16_t* name;
      QLabel* label;            // the label on screen, attached as its buddy
      const char16_t* caption;  // the label's text, as designed
    } kCases[] = {
        {fmMain->Edit1, u"День", fmMain->Label2, u"День :"},
        {fmMain->Edit2, u"Год", fmMain->Label3, u"Год "},
        {fmMain->Edit4, u"Месяц", fmMain->Label6, u"Месяц "},
        {fmMain->Edit7, u"Cтрес-реактивность", fmMain->Label10, u"Cтрес-реактивность"},
        {Form1->Year, u"Дата рождения", Form1->Label3, u"Дата рождения"},
        {Form1->Hours, u"Время", Form1->Label9, u"Время"},
        {Form1->BirthZone, u"Место рождения", Form1->BirthZoneLabel, u"&Место рождения"},
        {cards->searchBox(), u"Поиск", nullptr, u""},
        {cards->relationSignBox(), u"Знак", nullptr, u""},
    };
    for (const auto& c : kCases) {
      const QString name = QString::fromUtf16(c.name);
      QCOMPARE(nameOf(c.control), name);
      QCOMPARE(labelOf(c.control).remove(QLatin1Char('&')).remove(QLatin1Char(':')).trimmed(),
               name);
      if (c.label != nullptr) {
        QCOMPARE(c.label->buddy(), c.control);
        QCOMPARE(c.label->text(), QString::fromUtf16(c.caption));
      }
    }
    // The place box is named by its label, not by the place it holds.
    Form1->setBirthZone(QStringLiteral("Europe/Moscow"));
    QCOMPARE(nameOf(Form1->BirthZone), QStringLiteral("Место рождения"));
    QVERIFY(QAccessible::queryAccessibleInterface(Form1->BirthZone)
                ->text(QAccessible::Value)
                .startsWith(QStringLiteral("Europe/Moscow")));
    // So is the sign chooser, whichever sign it holds.
    cards->relationSignBox()->setCurrentIndex(2);
    QCOMPARE(nameOf(cards->relationSignBox()), QStringLiteral("Знак"));
    // The search box's clear button, there once there is text to clear, says what it does.
    cards->searchBox()->setText(QStringLiteral("Анна"));
    QStringList buttons;
    for (QAbstractButton* b : cards->searchBox()->findChildren<QAbstractButton*>())
      if (b->isVisible()) buttons << nameOf(b);
    QCOMPARE(buttons, QStringList{QStringLiteral("Очистить поиск")});
  }

 private:
  static bool cardsReadBy(const CardChoiceDialog& dialog) {
    return QTest::qWaitFor([&dialog] { return !dialog.reading(); });
  }

  std::unique_ptr<WindowsOverACardFile> windows_;
};

ZENTARILE_GUI_TEST(AccessibilityTest)

}  // namespace
}  // namespace zentarile::gui

#include "AccessibilityTest.moc"
