#include "ErrorDisplay.h"

#include <QApplication>
#include <QMessageBox>

namespace zentarile::gui {
namespace {

ErrorCapture* gCapture = nullptr;

}  // namespace

QString ErrorDisplay::withFullStop(const QString& message) {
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

void ErrorDisplay::beep() {
  if (gCapture != nullptr) {
    ++gCapture->beeps_;
    return;
  }
  QApplication::beep();
}

ErrorCapture::ErrorCapture() : previous_(gCapture) {
  gCapture = this;
}

ErrorCapture::~ErrorCapture() {
  gCapture = previous_;
}

void ErrorCapture::clear() {
  messages_.clear();
  beeps_ = 0;
}

}  // namespace zentarile::gui
