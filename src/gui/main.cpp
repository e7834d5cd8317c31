#include <QApplication>
#include <QCommandLineParser>

#include "Startup.h"
#include "TfmMain.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // --store URL: the card file for this run instead of the setting store/url.
  QCommandLineParser options;
  const QCommandLineOption store(QStringLiteral("store"), QStringLiteral("Card file URL"), QStringLiteral("URL"));
  options.addOption(store);
  options.parse(QApplication::arguments());
  zentarile::gui::cardFileUrlOption = options.value(store);
  return zentarile::gui::runZentarile(app);
}
