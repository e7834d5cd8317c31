// The one place where errors reach the user: a message box captioned with the
// application title ("Zentarile"), with the error icon, an OK button and the
// message. A full stop is added when the message does not end in one:
//
//   ErrorDisplay::showError("'31.02.2000' is not a valid date");
//   // box text: "'31.02.2000' is not a valid date."
//
// Precisely: "." is added when the message is not empty and its last
// character's code is greater than that of "."; so "…)" and "…!" stay as they
// are, and an empty message stays empty.
//
// Tests construct an ErrorCapture: while it lives, showError() and
// showInformation() record the text they would show instead of opening a
// modal box, and beep() counts.
#pragma once

#include <QString>
#include <QStringList>

namespace zentarile::gui {

inline constexpr char16_t kApplicationTitle[] = u"Zentarile";

class ErrorDisplay {
 public:
  static QString withFullStop(const QString& message);
  static void showError(const QString& message);
  // The same box with the information icon, for news that is good (a save
  // that went through after all).
  static void showInformation(const QString& message);
  // The warning sound that goes with refused input.
  static void beep();
  // A yes/no question before something that cannot be undone, captioned and
  // worded like the error box; true for "Да". "Нет" is the default button.
  static bool confirm(const QString& question);
};

class ErrorCapture {
 public:
  ErrorCapture();
  ~ErrorCapture();
  ErrorCapture(const ErrorCapture&) = delete;
  ErrorCapture& operator=(const ErrorCapture&) = delete;

  const QStringList& messages() const { return messages_; }          // as the box would show them
  const QStringList& informations() const { return informations_; }  // showInformation()'s
  int beeps() const { return beeps_; }
  // confirm() records its question and gives this answer (initially no).
  const QStringList& questions() const { return questions_; }
  void setConfirmAnswer(bool answer) { confirmAnswer_ = answer; }
  void clear();

 private:
  friend class ErrorDisplay;
  ErrorCapture* previous_;
  QStringList messages_;
  QStringList informations_;
  QStringList questions_;
  bool confirmAnswer_ = false;
  int beeps_ = 0;
};

}  // namespace zentarile::gui
