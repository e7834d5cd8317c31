/*
 * Renders one chart, a comparison or a group to the PDF and PNG files requested. Each public
 * function returns early when no file is wanted, then starts an offscreen Qt application, builds
 * its pages and writes the PDF before the PNG. The result is the first error message, or nothing
 * on success.
 */
#include "cli/SheetOutput.h"

#include <QFile>

#include "cli/QtRuntime.h"
#include "sheet/ComparisonSheet.h"
#include "sheet/GroupSheet.h"
#include "sheet/SheetFiles.h"

namespace zentarile::cli {
namespace {

// One page as the PDF and PNG files asked for; the message of the first
// failure, or nothing. The options took only UTF-8 names, so decoding gives
// the same name back.
std::optional<std::string> writePageFiles(const sheet::SheetPage& page, const std::string& pdf,
                                          const std::string& png) {
  QString error;
  // The PDF comes first and a failure there skips the PNG; if only the PNG fails, the finished PDF
  // stays on disk.
  if (!pdf.empty() && !sheet::writePagesPdf(QFile::decodeName(pdf.c_str()), {page}, &error)) {
    return error.toStdString();
  }
  if (!png.empty() && !sheet::writePagePng(QFile::decodeName(png.c_str()), page, &error)) {
    return error.toStdString();
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> writeSheetFiles(const BirthChart& birth, const SheetOutput& output) {
  if (!output.wanted()) return std::nullopt;
  // Must exist before the sheet is built and live until the files are written, since drawing needs
  // the graphical application. An empty request has returned before this cost.
  QtRuntime qt(QtRuntime::Kind::Graphics);
  return writePageFiles(
      sheet::chartPage(sheet::chartSheet(birth, QString::fromStdString(output.name))), output.pdf,
      output.png);
}

std::optional<std::string> writeComparisonFiles(const BirthChart& a, const BirthChart& b,
                                                const ComparisonSheetOutput& output) {
  if (!output.wanted()) return std::nullopt;
  QtRuntime qt(QtRuntime::Kind::Graphics);
  return writePageFiles(
      sheet::comparisonPage(sheet::comparisonSheet(a, b, QString::fromStdString(output.nameA),
                                                   QString::fromStdString(output.nameB))),
      output.pdf, output.png);
}

std::optional<std::string> writeGroupFiles(const std::vector<ComparedPerson>& people,
                                           std::span<const FieldId> signs,
                                           const GroupSheetOutput& output) {
  if (!output.wanted()) return std::nullopt;
  // Declared before group and pages, so both are destroyed while the application still exists.
  QtRuntime qt(QtRuntime::Kind::Graphics);
  sheet::GroupSheet group;
  for (const ComparedPerson& person : people)
    group.add(person.birth, QString::fromStdString(person.who));
  group.signs.assign(signs.begin(), signs.end());
  if (!output.arrows.empty()) {
    // Given arrows replace the ones GroupSheet starts with; with none given, those defaults stay.
    group.arrows.clear();
    for (const std::string& text : output.arrows) group.arrows << QString::fromStdString(text);
  }
  const sheet::GroupPages pages = sheet::groupPages(group);
  QString error;
  // Tested before either write, so asking for both files with, say, three pages returns this
  // message and leaves no PDF behind.
  if (!output.png.empty() && pages.pages.size() > 1) {
    return "the group sheet has " + std::to_string(pages.pages.size()) +
           " pages and a PNG file holds one: choose a sign with --sign, or write --pdf";
  }
  if (!output.pdf.empty() && !sheet::writePagesPdf(QFile::decodeName(output.pdf.c_str()),
                                                   pages.pages, &error, pages.orientation))
    return error.toStdString();
  // The test above has already turned away sheets of several pages, so the front page is the whole
  // sheet here.
  if (!output.png.empty() &&
      !sheet::writePagePng(QFile::decodeName(output.png.c_str()), pages.pages.front(), &error, 150,
                           pages.orientation))
    return error.toStdString();
  return std::nullopt;
}

}  // namespace zentarile::cli
