// The yardstick for Zentarile's start-up: a Qt Widgets program showing one
// empty window, ending once it is on screen.
#include <QApplication>
#include <QWidget>

#include "ExitWhenShown.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.show();
  ExitWhenShown exitWhenShown(&window);
  return QApplication::exec();
}
