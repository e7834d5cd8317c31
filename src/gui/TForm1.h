// The birth-data window (Form1), the program's main window: the user types a
// birth date into `Year` and an optional birth time into `Hours` and presses
// "Ввод" (`Button1`). time_changed() converts both texts, hands them to the
// chart window (fmMain) and brings it up:
//
//   Year "06.08.2008", Hours "12:30", Ввод  ->  fmMain->BirthDate = 39666,
//                                              fmMain->BirthTime = 12.5 / 24,
//                                              the chart window in front.
//
// A text that does not convert is reported through the error display
// ("'31.02.2000' is not a valid date.") and nothing is handed over:
// both texts are converted before either value is stored, so the chart window
// never combines a new date with an old time.
//
// Controls carry their names as objectName. Closing this window ends the
// program, also while the chart window is open.
#pragma once

#include "gui/DesignedWindow.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zentarile::gui {

class HelpWindow;
class MaskedEdit;

class TForm1 : public DesignedWindow {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

  QPushButton* Button1;
  QLabel* Label3;
  MaskedEdit* Year;
  QLabel* Label9;
  QLabel* Label4;
  QPlainTextEdit* Memo1;
  QPlainTextEdit* Memo2;
  MaskedEdit* Hours;

  // The help F1 brings up; made on first use, null until then.
  HelpWindow* helpWindow() const { return help_; }

 public slots:
  // The click of "Ввод".
  void time_changed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void showHelp();

  HelpWindow* help_ = nullptr;
};

// The birth-data window, from its creation at start-up to the program's end.
inline TForm1* Form1 = nullptr;

}  // namespace zentarile::gui
