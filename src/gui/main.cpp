#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <cstring>

#include "Startup.h"
#include "TfmMain.h"

int main(int argc, char** argv) {
  // Answered before any window system is needed, so it works over ssh too.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("zentarile %s\n", ZENTARILE_VERSION);
      return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 2;
    }
  }
  QApplication app(argc, argv);
  // --store URL: the card file for this run instead of ZENTARILE_STORE or the setting store/url.
  QCommandLineParser options;
  const QCommandLineOption store(QStringLiteral("store"), QStringLiteral("Card file URL"),
                                 QStringLiteral("URL"));
  options.addOption(store);
  options.parse(QApplication::arguments());
  zentarile::gui::cardFileUrlOption = options.value(store);
  return zentarile::gui::runZentarile(app);
}
