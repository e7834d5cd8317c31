// Checks on texts the command line hands on. A text that would change on its
// way (bytes that are not UTF-8 become U+FFFD in a card or a file name) or an
// empty file name is refused with a usage error, never passed on altered.
//
//   cmd->add_option("--name", name)->check(kUtf8Text);
//   cmd->add_option("--pdf", pdf)->check(kFileName);
//   // zentarile-cli chart 06.08.2008 --pdf ""
//   // zentarile-cli: --pdf: needs a file name
#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace zentarile::cli {

// Well-formed UTF-8.
extern const CLI::Validator kUtf8Text;
// A file name: not empty, and UTF-8 ("-" is standard output where allowed).
extern const CLI::Validator kFileName;

// The options --pdf FILE and --png FILE that write `sheet` ("chart sheet",
// "comparison sheet") as files besides the text, '-' meaning standard output.
void addSheetFileOptions(CLI::App* command, std::string& pdf, std::string& png,
                         const std::string& sheet);

}  // namespace zentarile::cli
