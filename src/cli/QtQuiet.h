// Qt's own diagnostics ("QSqlQuery::exec: database not open", a missing
// XDG_RUNTIME_DIR, font cache notes) are not a command's output: every
// failure that matters comes back to the command and is reported in its own
// words. Only a fatal message still reaches standard error.
//
//   const QtMessageHandler previous = quietenQt();
//   ...                                   // Qt says nothing on the terminal
//   qInstallMessageHandler(previous);
#pragma once

#include <QtGlobal>

namespace zentarile::cli {

// Installs the quiet handler; returns the one it replaced.
QtMessageHandler quietenQt();

}  // namespace zentarile::cli
