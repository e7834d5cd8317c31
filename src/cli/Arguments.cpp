#include "cli/Arguments.h"

#include "core/Csv.h"

namespace zentarile::cli {

const CLI::Validator kUtf8Text(
    [](std::string& text) {
      if (!isValidUtf8(text)) return std::string("not valid UTF-8 text");
      if (text.starts_with(kByteOrderMark)) return std::string(kLeadingByteOrderMarkProblem);
      return std::string();
    },
    "TEXT");

const CLI::Validator kFileName(
    [](std::string& name) {
      if (name.empty()) return std::string("needs a file name");
      // Qt names files in UTF-8 only: other bytes would name another file.
      if (!isValidUtf8(name)) return std::string("the file name is not valid UTF-8");
      return std::string();
    },
    "FILE");

void addSheetFileOptions(CLI::App* command, std::string& pdf, std::string& png,
                         const std::string& sheet) {
  command
      ->add_option("--pdf", pdf,
                   "Also write the " + sheet +
                       " (A4) as a PDF file ('-': standard output, instead of the text)")
      ->check(kFileName);
  command
      ->add_option(
          "--png", png,
          "Also write the " + sheet + " as a PNG image ('-': standard output, instead of the text)")
      ->check(kFileName);
}

}  // namespace zentarile::cli
