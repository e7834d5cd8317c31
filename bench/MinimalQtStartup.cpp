// The yardstick for Zentarile's start-up: a Qt Widgets program showing one
// window with one label, ending once it is on screen.
#include <QApplication>
#include <QLabel>

#include "ExitWhenShown.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel window(QStringLiteral("Zentarile"));
  window.show();
  ExitWhenShown exitWhenShown(&window);
  return QApplication::exec();
}
