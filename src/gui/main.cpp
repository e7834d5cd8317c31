#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Startup.h"
#include "TfmMain.h"

namespace {

constexpr char kNoDisplay[] =
    "zentarile: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset); "
    "charts without one: zentarile-cli chart 06.08.2008 12:30\n";

bool isSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// A display, or a platform chosen explicitly (offscreen, vnc, ...).
bool hasDisplay(int argc, char** argv) {
  if (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM")) return true;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
      return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // Answered before any window system is needed, so it works over ssh too.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("zentarile %s\n", ZENTARILE_VERSION);
      return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 2;
    }
  }
  // Without any display Qt would abort (status 134) with a page about
  // platform plugins; one line pointing to what works here is more use.
  if (!hasDisplay(argc, argv)) {
    std::fputs(kNoDisplay, stderr);
    return 2;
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
