// Builds without Qt (the sanitizer build) have no sheet; the options stay,
// so scripts get a plain answer instead of a usage error.
#include "cli/SheetOutput.h"

namespace zentarile::cli {

std::optional<std::string> writeSheetFiles(const BirthChart&, const SheetOutput& output) {
  if (!output.wanted()) return std::nullopt;
  return "this build of zentarile-cli cannot write PDF or PNG files";
}

std::optional<std::string> writeComparisonFiles(const BirthChart&, const BirthChart&,
                                                const ComparisonSheetOutput& output) {
  if (!output.wanted()) return std::nullopt;
  return "this build of zentarile-cli cannot write PDF or PNG files";
}

std::optional<std::string> writeGroupFiles(const std::vector<ComparedPerson>&,
                                           std::span<const FieldId>,
                                           const GroupSheetOutput& output) {
  if (!output.wanted()) return std::nullopt;
  return "this build of zentarile-cli cannot write PDF or PNG files";
}

}  // namespace zentarile::cli
