// Zentarile's start-up as the program runs it: the windows' language
// installed, both windows built, the birth window shown; ending once that
// window is on screen.
#include <QApplication>

#include "ExitWhenShown.h"
#include "gui/Startup.h"
#include "gui/TForm1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  zentarile::gui::installWindowsLanguage(app, std::nullopt);
  if (!zentarile::gui::startZentarile()) return 1;
  ExitWhenShown exitWhenShown(zentarile::gui::Form1);
  return QApplication::exec();
}
