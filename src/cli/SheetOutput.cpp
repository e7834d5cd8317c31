#include "cli/SheetOutput.h"

#include <QFile>

#include "cli/QtRuntime.h"
#include "sheet/SheetFiles.h"

namespace zentarile::cli {

std::optional<std::string> writeSheetFiles(const Birth& birth, const SheetOutput& output) {
  if (!output.wanted()) return std::nullopt;
  QtRuntime qt(QtRuntime::Kind::Graphics);
  const sheet::ChartSheet chartSheet =
      sheet::chartSheet(birth.date, birth.time, QString::fromStdString(output.name));
  QString error;
  // The options took only UTF-8 names, so decoding gives the same name back.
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
