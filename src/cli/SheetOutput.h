// The chart sheet from the command line: `chart DATE [TIME] --pdf FILE`
// and `--png FILE`. No display is needed; the sheet is drawn offscreen.
//
//   SheetOutput out{.pdf = "karta.pdf", .name = "Анна"};
//   if (auto error = writeSheetFiles(birth, out)) context.fail(2, *error);   // a BirthChart
//
// Files are written whole or not at all; the message of a failure names the
// file ("cannot write 'x/karta.pdf': No such file or directory").
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cli/ComparisonText.h"
#include "core/BirthChart.h"
#include "core/ChartFields.h"

namespace zentarile::cli {

struct SheetOutput {
  std::string pdf;   // empty: no PDF
  std::string png;   // empty: no PNG
  std::string name;  // the person's name on the sheet; empty leaves the line out

  bool wanted() const { return !pdf.empty() || !png.empty(); }
};

// Writes the files `output` asks for; nothing at all when it asks for none
// (and then no graphics library is even started). The message of the first
// failure, or nothing.
std::optional<std::string> writeSheetFiles(const BirthChart& birth, const SheetOutput& output);

// The comparison sheet of `compare A B --pdf FILE` (and `cards compare`).
struct ComparisonSheetOutput {
  std::string pdf;    // empty: no PDF
  std::string png;    // empty: no PNG
  std::string nameA;  // the people's names on the sheet; empty leaves a name out
  std::string nameB;

  bool wanted() const { return !pdf.empty() || !png.empty(); }
};

// As writeSheetFiles(), for the comparison of two births.
std::optional<std::string> writeComparisonFiles(const BirthChart& a, const BirthChart& b,
                                                const ComparisonSheetOutput& output);

// The group sheet of `group --pdf FILE` (and `cards group`).
struct GroupSheetOutput {
  std::string pdf;  // empty: no PDF
  std::string png;  // empty: no PNG; a sheet of one page only
  // The relations drawn as arrows in the group's picture; none given: "Вектор".
  std::vector<std::string> arrows;

  bool wanted() const { return !pdf.empty() || !png.empty(); }
};

// As writeSheetFiles(), for a group: the people (names in `who`) in their
// order, a matrix and a picture for each of `signs`.
std::optional<std::string> writeGroupFiles(const std::vector<ComparedPerson>& people,
                                           std::span<const FieldId> signs,
                                           const GroupSheetOutput& output);

}  // namespace zentarile::cli
