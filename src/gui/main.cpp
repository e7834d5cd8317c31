#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gui/Startup.h"
#include "lang/Language.h"

namespace {

constexpr char kNoDisplay[] =
    "zentarile: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset); "
    "charts without one: zentarile-cli chart 06.08.2008 12:30\n";

constexpr char kHelp[] =
    "Usage: zentarile [--store URL] [--lang ru|en]\n"
    "Sign charts from a birth date and time, with a card file: opens the birth-data window.\n"
    "\n"
    "Options:\n"
    "  --store URL  the card file for this run: sqlite:PATH or\n"
    "               postgresql://USER@HOST[:PORT]/DBNAME (default: $ZENTARILE_STORE,\n"
    "               else the setting store/url, else\n"
    "               ~/.local/share/Zentarile/natal_cards.sqlite)\n"
    "  --lang ru|en the windows' language for this run (default: the setting\n"
    "               ui/language, else English when the desktop's language is\n"
    "               English, else Russian)\n"
    "  -h, --help   print this help and exit\n"
    "  --version    print the program's version and exit\n"
    "\n"
    "Qt's own options (-platform NAME, -style NAME, ...) are accepted too.\n"
    "Charts, batches and the card file from the command line: zentarile-cli --help\n";

bool writeAndFlush(const char* text) {
  std::fputs(text, stdout);
  return std::fflush(stdout) == 0 && !std::ferror(stdout);
}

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
    if (std::strcmp(argv[i], "--version") == 0)
      return writeAndFlush("zentarile " ZENTARILE_VERSION "\n") ? 0 : 2;
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
      return writeAndFlush(kHelp) ? 0 : 2;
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
  // --lang ru|en: the language for this run instead of ui/language or the desktop's.
  const QCommandLineOption language(QStringLiteral("lang"), QStringLiteral("Language"),
                                    QStringLiteral("ru|en"));
  options.addOption(language);
  // QApplication has taken its own options out already: anything left that
  // is not ours is a mistake worth stopping for, not a silent no-op.
  if (!options.parse(QApplication::arguments())) {
    std::fprintf(stderr, "zentarile: %s\nRun 'zentarile --help' for usage.\n",
                 qUtf8Printable(options.errorText()));
    return 2;
  }
  std::optional<zentarile::lang::Language> chosen;
  if (options.isSet(language)) {
    chosen = zentarile::lang::languageNamed(options.value(language));
    if (!chosen) {
      std::fprintf(stderr, "zentarile: --lang: '%s' is not a language of ours; use ru or en\n",
                   qUtf8Printable(options.value(language)));
      return 2;
    }
  }
  zentarile::gui::installWindowsLanguage(app, chosen);
  return zentarile::gui::runZentarile(app, options.value(store));
}
