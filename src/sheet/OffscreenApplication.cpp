#include "sheet/OffscreenApplication.h"

#include <QGuiApplication>

namespace zentarile::sheet {

void ensureGuiApplication() {
  if (QCoreApplication::instance()) return;
  // The platform is forced: a DISPLAY that happens to be set must not decide
  // whether a PDF can be written.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "zentarile";
  static char* argv[] = {name, nullptr};
  // Never deleted: it must outlive every painter of the process, and tearing
  // Qt down among the static destructors at exit gains nothing.
  new QGuiApplication(argc, argv);
}

}  // namespace zentarile::sheet
