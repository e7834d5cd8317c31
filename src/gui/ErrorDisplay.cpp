/*
 * Sends messages, questions and beeps either to modal Qt boxes or to the active ErrorCapture. Each
 * call checks one global pointer first, and a capture is active from its construction to its
 * destruction. The pointer has no locking, so captures and calls belong on one thread.
 */
#include "gui/ErrorDisplay.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace zentarile::gui {
namespace {

// The innermost living capture, not owned; null means real boxes are opened.
ErrorCapture* gCapture = nullptr;

}  // namespace

QString ErrorDisplay::withFullStop(const QString& message) {
  // The empty check must come first, because back() needs at least one character.
  if (message.isEmpty() || message.back() <= QChar(u'.')) return message;
  return message + u'.';
}

void ErrorDisplay::showError(const QString& message) {
  const QString text = withFullStop(message);
  if (gCapture != nullptr) {
    gCapture->messages_.append(text);
    return;
  }
  QMessageBox box(QMessageBox::Critical, QString::fromUtf16(kApplicationTitle), text,
                  QMessageBox::Ok, QApplication::activeWindow());
  box.setObjectName(QStringLiteral("ErrorBox"));
  box.exec();
}

void ErrorDisplay::showInformation(const QString& message) {
  const QString text = withFullStop(message);
  if (gCapture != nullptr) {
    gCapture->informations_.append(text);
    return;
  }
  QMessageBox box(QMessageBox::Information, QString::fromUtf16(kApplicationTitle), text,
                  QMessageBox::Ok, QApplication::activeWindow());
  box.setObjectName(QStringLiteral("InformationBox"));
  box.exec();
}

void ErrorDisplay::beep() {
  if (gCapture != nullptr) {
    ++gCapture->beeps_;
    return;
  }
  QApplication::beep();
}

bool ErrorDisplay::confirm(const QString& question) {
  // The question is recorded as given: unlike the other two texts, it gets no full stop.
  if (gCapture != nullptr) {
    gCapture->questions_.append(question);
    return gCapture->confirmAnswer_;
  }
  QMessageBox box(QMessageBox::Question, QString::fromUtf16(kApplicationTitle), question,
                  QMessageBox::NoButton, QApplication::activeWindow());
  box.setObjectName(QStringLiteral("ConfirmBox"));
  const QPushButton* yes =
      box.addButton(QCoreApplication::translate("ErrorDisplay", "Да"), QMessageBox::YesRole);
  QPushButton* no =
      box.addButton(QCoreApplication::translate("ErrorDisplay", "Нет"), QMessageBox::NoRole);
  box.setDefaultButton(no);
  // Escape or closing the box counts as "Нет", so only a click on `yes` returns true.
  box.setEscapeButton(no);
  box.exec();
  return box.clickedButton() == yes;
}

// Saving the old pointer lets captures nest. They must be destroyed in reverse order of
// construction, or the global would point to a dead one.
ErrorCapture::ErrorCapture() : previous_(gCapture) {
  gCapture = this;
}

ErrorCapture::~ErrorCapture() {
  gCapture = previous_;
}

// The answer set for confirm() is kept; only the records are emptied.
void ErrorCapture::clear() {
  messages_.clear();
  informations_.clear();
  questions_.clear();
  beeps_ = 0;
}

}  // namespace zentarile::gui
