// Checks on texts the command line hands on. A text that would change on its
// way (bytes that are not UTF-8 become U+FFFD in a card or a file name) or an
// empty file name is refused with a usage error, never passed on altered.
//
//   cmd->add_option("--name", name)->check(kUtf8Text);
//   cmd->add_option("--pdf", pdf)->check(kFileName);
//   // zentarile-cli chart 06.08.2008 --pdf ""
//   // zentarile-cli: --pdf: needs a file name
//   cmd->add_option("--zone", zone)->check(kNotEmpty);
//   // zentarile-cli chart 06.08.2008 --zone= 12:30
//   // zentarile-cli: --zone: needs a value
#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "core/BirthChart.h"

namespace zentarile::cli {

// The help of every option that marks a date as old style (core/OldStyle.h).
inline constexpr const char* kOldStyleHelp =
    "The date is of the old style (Julian), as Russian documents give it up to 31.01.1918; "
    "the chart is of its new-style day";
// The calendar an old-style flag asks for.
inline DateStyle dateStyle(bool oldStyle) {
  return oldStyle ? DateStyle::Old : DateStyle::New;
}

// Well-formed UTF-8.
extern const CLI::Validator kUtf8Text;
// Not empty: `--zone=` or `--store ""` is a mistake (an unset variable), never
// "the default"; leaving the option out is how the default is asked for.
extern const CLI::Validator kNotEmpty;
// A name a sheet or a list would show: not only spaces, invisible characters
// (U+200B) or direction controls (U+202E).
//   zentarile-cli chart 06.08.2008 --pdf a.pdf --name $'\u200b'
//   // zentarile-cli: --name: shows nothing: only spaces or invisible characters
extern const CLI::Validator kVisibleName;

// The command line as CLI11 should read it: `--zone=` (an option that takes a
// value, given an empty one) becomes `--zone ""`, so the option's own checks
// refuse or take the empty value. CLI11 alone would take the next argument as
// the value instead. `args` are the arguments after the program name.
std::vector<std::string> emptyValuesKept(CLI::App& app, const std::vector<std::string>& args);
// A file name: not empty, and UTF-8 ("-" is standard output where allowed).
extern const CLI::Validator kFileName;

// The options --pdf FILE and --png FILE that write `sheet` ("chart sheet",
// "comparison sheet") as files besides the text, '-' meaning standard output.
void addSheetFileOptions(CLI::App* command, std::string& pdf, std::string& png,
                         const std::string& sheet);

}  // namespace zentarile::cli
