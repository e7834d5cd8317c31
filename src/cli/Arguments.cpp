/*
 * Supplies the checks and shared sheet options of the command line. Each check leaves its text
 * unchanged and returns an empty string to accept it or a message to refuse it. emptyValuesKept()
 * has to run before CLI11 parses, so that an empty value reaches those checks as an argument of
 * its own.
 */
#include "cli/Arguments.h"

#include "core/Csv.h"
#include "core/TerminalText.h"

namespace zentarile::cli {

const CLI::Validator kUtf8Text(
    [](std::string& text) {
      if (!isValidUtf8(text)) return std::string("not valid UTF-8 text");
      // A byte order mark is itself well-formed UTF-8, so the test above lets it through.
      if (text.starts_with(kByteOrderMark)) return std::string(kLeadingByteOrderMarkProblem);
      return std::string();
    },
    "TEXT");

const CLI::Validator kNotEmpty(
    [](std::string& text) { return text.empty() ? std::string("needs a value") : std::string(); },
    "");

const CLI::Validator kVisibleName(
    [](std::string& name) {
      if (name.empty()) return std::string("needs a value");
      // Bytes that are no UTF-8 are refused as such, not read as characters.
      if (!isValidUtf8(name)) return std::string("not valid UTF-8 text");
      if (!showsNothing(name)) return std::string();
      return std::string("shows nothing: only spaces or invisible characters");
    },
    "NAME");

// Options and subcommands must already be registered on `app`. With a `chart` command, {"chart",
// "--zone=", "12:30"} becomes {"chart", "--zone", "", "12:30"}.
std::vector<std::string> emptyValuesKept(CLI::App& app, const std::vector<std::string>& args) {
  std::vector<std::string> kept;
  CLI::App* level = &app;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    kept.push_back(arg);
    // What follows "--" is positional, so even a later "--zone=" is copied untouched.
    if (arg == "--") {
      kept.insert(kept.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
      break;
    }
    if (arg.starts_with("-") && arg.size() > 1) {
      const std::size_t equals = arg.find('=');
      const CLI::Option* option = level->get_option_no_throw(arg.substr(0, equals));
      // A flag takes no value (its type still counts one item), nor does an unknown option.
      if (!option || option->get_items_expected_min() == 0) continue;
      if (equals == std::string::npos) {
        // Skipping the value keeps one that equals a command name from changing `level`.
        if (i + 1 < args.size()) kept.push_back(args[++i]);  // its value, whatever it looks like
      } else if (equals + 1 == arg.size()) {
        kept.back().pop_back();
        kept.emplace_back();
      }
      continue;
    }
    // The empty filter yields all registered subcommands; the overload without arguments lists
    // only parsed ones.
    for (CLI::App* command : level->get_subcommands({})) {
      if (command->get_name() == arg) {
        level = command;
        break;
      }
    }
  }
  return kept;
}

const CLI::Validator kFileName(
    [](std::string& name) {
      if (name.empty()) return std::string("needs a file name");
      // Qt names files in UTF-8 only: other bytes would name another file.
      if (!isValidUtf8(name)) return std::string("the file name is not valid UTF-8");
      return std::string();
    },
    "FILE");

// CLI11 writes to `pdf` and `png` while parsing, so both must outlive that; `sheet` only goes into
// the help.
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
