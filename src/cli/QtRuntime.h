// Qt's application object, for as long as one command runs: the card file
// needs one (Qt Sql loads its drivers through it), drawing a sheet needs a
// graphical one (fonts). Sheets are drawn on the offscreen platform, chosen
// by the application's own arguments, so no display is needed and a DISPLAY
// that happens to be set does not decide whether a PDF can be written.
//
//   QtRuntime qt(QtRuntime::Kind::Graphics);  // an offscreen QGuiApplication
//   sheet::writeSheetsPdf(...);
//   // gone at the end of the scope, with Qt's message handler restored
//
// An application object that exists already (a test's, say) is used as it is.
// Qt's own chatter is kept off standard error meanwhile (QtQuiet.h).
#pragma once

#include <QtGlobal>
#include <memory>

class QCoreApplication;

namespace zentarile::cli {

class QtRuntime {
 public:
  enum class Kind { Core, Graphics };

  explicit QtRuntime(Kind kind = Kind::Core);
  ~QtRuntime();
  QtRuntime(const QtRuntime&) = delete;
  QtRuntime& operator=(const QtRuntime&) = delete;

 private:
  QtMessageHandler previousHandler_;
  int argc_;
  char* argv_[4];
  std::unique_ptr<QCoreApplication> app_;
};

}  // namespace zentarile::cli
