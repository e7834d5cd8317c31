/*
 * Silences Qt first, then creates an application object unless one exists; argc_ and argv_ are
 * members because Qt keeps using them while the application lives.
 */
#include "cli/QtRuntime.h"

#include <QGuiApplication>

#include "cli/QtQuiet.h"

namespace zentarile::cli {
namespace {

char kName[] = "zentarile-cli";
char kPlatformOption[] = "-platform";
char kOffscreen[] = "offscreen";

}  // namespace

QtRuntime::QtRuntime(Kind kind)
    : previousHandler_(quietenQt()),
      argc_(kind == Kind::Graphics ? 3 : 1),
      argv_{kName, kPlatformOption, kOffscreen, nullptr} {
  if (QCoreApplication::instance()) return;
  if (kind == Kind::Graphics) {
    app_ = std::make_unique<QGuiApplication>(argc_, argv_);
  } else {
    app_ = std::make_unique<QCoreApplication>(argc_, argv_);
  }
}

QtRuntime::~QtRuntime() {
  // The application goes first, so messages from its teardown still meet the quiet handler.
  app_.reset();
  qInstallMessageHandler(previousHandler_);
}

}  // namespace zentarile::cli
