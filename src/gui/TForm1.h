// The birth-data window (Form1), the program's main window: the user types a
// birth date into `Year` and an optional birth time into `Hours` and presses
// "Ввод" (`Button1`). time_changed() converts both texts and announces them
// with birthEntered(), which start-up connects to the chart window (fmMain):
//
//   Year "06.08.2008", Hours "12:30", Ввод  ->  birthEntered({39666, 12.5 / 24})
//                                              (the chart window comes up)
//
// A text that does not convert is reported through the error display as
// "'31.02.2000' is not a valid date and time." (the text of `Year`, or of
// `Hours` for a time such as 24:00) and the chart window does not come up.
// The date is converted first: after a time that fails, the new date is
// already announced with dateEntered(), and the chart window keeps it.
//
// Below the designed controls, "Место рождения" (`BirthZone`, PlacePicker.h):
// the time zones of the system's database, each with its city and country,
// found as the user types ("моск", "Moscow", "Росс"). Empty, the default,
// is today's behaviour. With a zone, "Ввод" announces it with the birth, as
// the database spells it; a zone the database lacks is refused with a
// suggestion, and a time the clocks skipped there is reported like a text
// that does not convert ("Времени 03:30 27.03.2005 в Europe/Kiev не было:
// часы перевели с 03:00 на 04:00"); nothing is announced then. Tab reaches
// it after the time, as does Alt+М (its label's mnemonic).
//
// Beside it, "По старому стилю (до 14.02.1918)" (`OldStyle`): the date is
// then read as an old-style (Julian) one and announced with the day its
// chart is of and the date as typed (core/OldStyle.h). A date outside
// 05.10.1582-31.01.1918 is refused with the reason; nothing is announced.
//
// Enter in either field, or in the place of birth (taking the place chosen
// in its list when one is open), presses "Ввод". After a refused text the
// caret is back in its field, on the part to correct ("31.02.2000": the day).
// Ctrl+K asks for "Картотека" (cardFileRequested()).
//
// Controls carry their names as objectName. Closing this window ends the
// program, also while the chart window is open.
#pragma once

#include <optional>

#include "core/DateTimeText.h"
#include "gui/DesignedWindow.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zentarile::gui {

class PlacePicker;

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
  QLabel* BirthZoneLabel;
  PlacePicker* BirthZone;
  QCheckBox* OldStyle;

  // The zone id the place-of-birth list names ("Europe/Moscow"), or "" when
  // it is empty. Text typed that is no entry is taken as an id as it stands.
  QString birthZone() const;
  // Shows zone `zoneId` in the list ("" empties it).
  void setBirthZone(const QString& zoneId);

  // The help F1 brings up; made on first use, null until then.
  HelpWindow* helpWindow() const { return help_; }

 public slots:
  // The click of "Ввод".
  void time_changed();
  // A birth date and time typed in for the user ("06.08.2008", "12:30"),
  // then as if "Ввод" were pressed: a card reopened from the card file.
  // `zoneId` is the place of birth the card was saved with ("" for none),
  // `oldStyle` its old-style mark.
  void enterBirth(const QString& dateText, const QString& timeText,
                  const QString& zoneId = QString(), bool oldStyle = false);

 signals:
  // "Ввод" with two texts that convert: the birth as typed, and its place of
  // birth ("Europe/Moscow"; "" for none), which gives a time that existed there.
  // For an old-style date, `birth` has the day its chart is of and
  // `oldStyleDate` the date as typed.
  void birthEntered(const zentarile::Birth& birth, const QString& zone,
                    const std::optional<zentarile::CivilDate>& oldStyleDate);
  // The date of a press whose time did not convert (likewise).
  void dateEntered(const zentarile::DateValue& date,
                   const std::optional<zentarile::CivilDate>& oldStyleDate);
  // The window became the active window.
  void activated();
  // Ctrl+K: the user asks for the card file ("Картотека").
  void cardFileRequested();
  // The date or the time field's text, or the old-style mark, changed: both
  // texts and the mark as they stand now.
  void birthTextChanged(const QString& dateText, const QString& timeText, bool oldStyle);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void showHelp();
  // What the window says of a birth refused with `kind`, `refusedText` being
  // the field's text that was refused.
  static QString refusal(ErrorKind kind, const QString& refusedText);

  HelpWindow* help_ = nullptr;
};

// The birth-data window, from its creation at start-up to the program's end.
inline TForm1* Form1 = nullptr;

}  // namespace zentarile::gui
