// What the place-of-birth list adds to start-up: the zone list built and put
// into an editable combo box as the birth-data window fills its picker, in a
// fresh process (nothing of ICU loaded yet), with the language installed as
// the program installs it. Prints the milliseconds it took; the start-up
// without the list is the whole start-up less this (scripts/bench-gui.sh).
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <cstdio>

#include "gui/Startup.h"
#include "lang/Language.h"
#include "zone/ZoneList.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  zentarile::gui::installWindowsLanguage(app, std::nullopt);
  QElapsedTimer timer;
  timer.start();
  QComboBox box;
  box.setEditable(true);
  box.addItem(QString());
  const QString language = zentarile::lang::languageCode(zentarile::lang::currentLanguage());
  for (const zentarile::zone::ZoneEntry& entry : zentarile::zone::zoneList(language)) {
    box.addItem(QString::fromLatin1(entry.id) + QStringLiteral(" — ") + entry.country,
                QString::fromLatin1(entry.id));
  }
  std::printf("%.3f\n", static_cast<double>(timer.nsecsElapsed()) / 1e6);
  return 0;
}
