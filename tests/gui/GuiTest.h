// Shared pieces of the window tests: both windows as start-up makes them, and
// ways to type and to switch windows as a user does.
#pragma once

#include <QObject>
#include <QString>
#include <QTest>
#include <memory>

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

// One QTest class per area; the runner picks them by name.
struct TestClass {
  const char* name;
  std::unique_ptr<QObject> (*make)();
};

std::unique_ptr<QObject> makeDesignScaleTest();
std::unique_ptr<QObject> makeErrorDisplayTest();
std::unique_ptr<QObject> makeEditMaskTest();
std::unique_ptr<QObject> makeMaskedEditTest();
std::unique_ptr<QObject> makeBirthWindowTest();
std::unique_ptr<QObject> makeBirthZoneTest();
std::unique_ptr<QObject> makeChartWindowTest();
std::unique_ptr<QObject> makeExplanationTest();
std::unique_ptr<QObject> makeCardFileTest();
std::unique_ptr<QObject> makeCardFileEditTest();
std::unique_ptr<QObject> makeChartSheetWindowTest();
std::unique_ptr<QObject> makeLanguageTest();
std::unique_ptr<QObject> makeComparisonWindowTest();
std::unique_ptr<QObject> makeTwoPeopleTest();
std::unique_ptr<QObject> makeWindowPlacementTest();
std::unique_ptr<QObject> makeNearPanelTest();
std::unique_ptr<QObject> makeOldStyleTest();
std::unique_ptr<QObject> makeAccessibilityTest();
std::unique_ptr<QObject> makeKeyboardTest();

}  // namespace zentarile::gui
