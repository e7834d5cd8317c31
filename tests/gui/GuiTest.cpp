/*
 * Test classes enter a shared list during static initialisation, and testClasses() hands out a
 * sorted copy. The remaining helpers drive live widgets through QTest's simulated keys and clicks;
 * enter() builds on retype() and needs Form1 to exist, so a StartedWindows must be alive first.
 */
#include "GuiTest.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <iterator>

#include "gui/MaskedEdit.h"
#include "gui/Startup.h"
#include "gui/TForm1.h"

namespace zentarile::gui {

namespace {

// A function-local static is built on first use, so registrations from other source files work
// whatever order their globals initialise in.
std::vector<TestClass>& registry() {
  static std::vector<TestClass> classes;
  return classes;
}

}  // namespace

TestRegistration::TestRegistration(const char* name, std::unique_ptr<QObject> (*make)()) {
  registry().push_back({name, make});
}

std::vector<TestClass> testClasses() {
  std::vector<TestClass> classes = registry();
  std::sort(classes.begin(), classes.end(),
            [](const TestClass& a, const TestClass& b) { return std::strcmp(a.name, b.name) < 0; });
  return classes;
}

StartedWindows::StartedWindows() {
  // errors_ is constructed before this body runs, so start-up errors are already captured; a
  // failed start skips the wait.
  ok_ = startZentarile() && QTest::qWaitForWindowActive(Form1);
}

StartedWindows::~StartedWindows() {
  destroyWindows();
}

void playKeys(QWidget* widget, const QString& script) {
  const struct {
    char16_t symbol;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } kKeys[] = {
      {u'^', Qt::Key_A, Qt::ControlModifier},  // select all
      {u'<', Qt::Key_Left, Qt::NoModifier},   {u'>', Qt::Key_Right, Qt::NoModifier},
      {u'H', Qt::Key_Home, Qt::NoModifier},   {u'B', Qt::Key_Backspace, Qt::NoModifier},
      {u'D', Qt::Key_Delete, Qt::NoModifier}, {u'E', Qt::Key_Escape, Qt::NoModifier},
      {u'T', Qt::Key_Tab, Qt::NoModifier},
  };
  // Matching is case-sensitive: "^Bh" sends Ctrl+A, Backspace, then types "h", whereas "H" would
  // press Home.
  for (const QChar c : script) {
    const auto* special = std::find_if(std::begin(kKeys), std::end(kKeys),
                                       [c](const auto& k) { return k.symbol == c.unicode(); });
    if (special != std::end(kKeys)) {
      QTest::keyClick(widget, special->key, special->modifiers);
    } else {
      QTest::keyClicks(widget, QString(c));
    }
  }
}

void retype(MaskedEdit* field, const QString& text) {
  field->setFocus(Qt::TabFocusReason);
  // Selecting after the focus change overrides whatever selection or cursor position focusing
  // left.
  field->selectAll();
  QTest::keyClicks(field, text);
}

void enter(const QString& date, const QString& time) {
  retype(Form1->Year, date);
  retype(Form1->Hours, time);
  QTest::mouseClick(Form1->Button1, Qt::LeftButton);
}

bool activate(QWidget* window) {
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}

}  // namespace zentarile::gui
