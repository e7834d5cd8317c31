// Shared pieces of the window tests: both windows as start-up makes them, and
// ways to type and to switch windows as a user does.
#pragma once

#include <QObject>
#include <QString>
#include <QTest>
#include <memory>
#include <vector>

#include "gui/ErrorDisplay.h"

class QWidget;

namespace zentarile::gui {

class MaskedEdit;

// Starts the program's windows (Form1 shown, fmMain hidden) and destroys
// them again; errors are captured instead of shown.
class StartedWindows {
 public:
  StartedWindows();
  ~StartedWindows();
  StartedWindows(const StartedWindows&) = delete;
  StartedWindows& operator=(const StartedWindows&) = delete;

  bool ok() const { return ok_; }
  ErrorCapture& errors() { return errors_; }

 private:
  ErrorCapture errors_;
  bool ok_ = false;
};

// Plays a key script into `widget`: "^" selects all, "<" and ">" move left
// and right, "H" Home, "B" Backspace, "D" Delete, "E" Escape, "T" Tab;
// every other character is typed.
void playKeys(QWidget* widget, const QString& script);

// Tabs into `field`, selects all and types `text`, as a user retyping it.
void retype(MaskedEdit* field, const QString& text);

// Types a birth date and time into the birth-data window (Form1) and presses
// "Ввод"; the digits only ("06082008", "1230").
void enter(const QString& date, const QString& time);

// Makes `window` the active window and waits until it is.
[[nodiscard]] bool activate(QWidget* window);

// One QTest class per area, in a file of its own name, registered there by
// one line after the class, in the file's anonymous namespace:
//
//   ZENTARILE_GUI_TEST(KeyboardTest)
//
// The list in tests/gui/CMakeLists.txt names each class once: it builds the
// class's file and gives it a CTest entry (gui.KeyboardTest), which runs
// `gui_tests KeyboardTest`.
struct TestClass {
  const char* name;
  std::unique_ptr<QObject> (*make)();
};

// Every class registered, by name.
std::vector<TestClass> testClasses();

struct TestRegistration {
  TestRegistration(const char* name, std::unique_ptr<QObject> (*make)());
};

#define ZENTARILE_GUI_TEST(Class)                              \
  const ::zentarile::gui::TestRegistration kRegistered##Class{ \
      #Class, [] { return std::unique_ptr<QObject>(new Class); }};

}  // namespace zentarile::gui
