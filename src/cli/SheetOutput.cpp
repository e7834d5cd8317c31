#include "cli/SheetOutput.h"

#include <QFile>

#include "cli/QtQuiet.h"
#include "sheet/ComparisonSheet.h"
#include "sheet/OffscreenApplication.h"
#include "sheet/SheetFiles.h"

namespace zentarile::cli {

void startSheetGraphics() {
  quietenQt();
  sheet::ensureGuiApplication();
}

std::optional<std::string> writeSheetFiles(const Birth& birth, const SheetOutput& output) {
  if (!output.wanted()) return std::nullopt;
  startSheetGraphics();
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

std::optional<std::string> writeComparisonFiles(const Birth& a, const Birth& b,
                                                const ComparisonSheetOutput& output) {
  if (!output.wanted()) return std::nullopt;
  startSheetGraphics();
  const sheet::SheetPage page = sheet::comparisonPage(sheet::comparisonSheet(
      a, b, QString::fromStdString(output.nameA), QString::fromStdString(output.nameB)));
  QString error;
  if (!output.pdf.empty() &&
      !sheet::writePagesPdf(QFile::decodeName(output.pdf.c_str()), {page}, &error)) {
    return error.toStdString();
  }
  if (!output.png.empty() &&
      !sheet::writePagePng(QFile::decodeName(output.png.c_str()), page, &error)) {
    return error.toStdString();
  }
  return std::nullopt;
}

}  // namespace zentarile::cli
