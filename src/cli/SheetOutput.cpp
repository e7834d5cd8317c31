#include "SheetOutput.h"

#include <QFile>
#include <QtGlobal>

#include "OffscreenApplication.h"
#include "SheetFiles.h"

namespace zentarile::cli {
namespace {

// Qt's chatter (a missing XDG_RUNTIME_DIR, font cache notes) is not the
// command's output; only a real failure, which the writers report
// themselves, belongs on standard error.
void dropQtChatter(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) qt_message_output(type, {}, message);
}

}  // namespace

void startSheetGraphics() {
  qInstallMessageHandler(dropQtChatter);
  sheet::ensureGuiApplication();
}

std::optional<std::string> writeSheetFiles(const Birth& birth, const SheetOutput& output) {
  if (!output.wanted()) return std::nullopt;
  startSheetGraphics();
  const sheet::ChartSheet chartSheet =
      sheet::chartSheet(birth.date, birth.time, QString::fromStdString(output.name));
  QString error;
  // File names are bytes on Linux: decodeName keeps names that are not UTF-8.
  if (!output.pdf.empty() &&
      !sheet::writeSheetsPdf(QFile::decodeName(output.pdf.c_str()), {chartSheet}, &error)) {
    return error.toStdString();
  }
  if (!output.png.empty() &&
      !sheet::writeSheetPng(QFile::decodeName(output.png.c_str()), chartSheet, &error)) {
    return error.toStdString();
  }
  return std::nullopt;
}

}  // namespace zentarile::cli
