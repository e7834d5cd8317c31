/*
 * Replaces Qt's process-wide message handler with one that prints fatal messages and drops the
 * rest, returning the previous handler.
 */
#include "cli/QtQuiet.h"

#include <QString>
#include <cstdio>

namespace zentarile::cli {
namespace {

void dropQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

QtMessageHandler quietenQt() {
  return qInstallMessageHandler(dropQtMessages);
}

}  // namespace zentarile::cli
