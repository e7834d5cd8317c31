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

const CLI::Validator kNotEmpty(
    [](std::string& text) { return text.empty() ? std::string("needs a value") : std::string(); },
    "");

namespace {

// Characters that take no room and show nothing: spaces, controls, the
// invisible formatting characters and the direction controls.
bool showsNothing(std::uint32_t c) {
  return c <= 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD || c == 0x034F || c == 0x061C ||
         c == 0x115F || c == 0x1160 || c == 0x1680 || c == 0x180E || (c >= 0x2000 && c <= 0x200F) ||
         (c >= 0x2028 && c <= 0x202F) || (c >= 0x205F && c <= 0x206F) || c == 0x3000 ||
         c == 0x3164 || c == 0xFEFF || c == 0xFFA0 || (c >= 0xFE00 && c <= 0xFE0F) ||
         (c >= 0xFFF0 && c <= 0xFFF8) || (c >= 0xE0000 && c <= 0xE0FFF);
}

}  // namespace

const CLI::Validator kVisibleName(
    [](std::string& name) {
      if (name.empty()) return std::string("needs a value");
      // Bytes that are no UTF-8 are refused as such, not read as characters.
      if (!isValidUtf8(name)) return std::string("not valid UTF-8 text");
      for (std::size_t i = 0; i < name.size();) {
        std::uint32_t c = static_cast<unsigned char>(name[i]);
        const std::size_t length = decodeUtf8(name, i, c);
        if (!showsNothing(c)) return std::string();
        i += length > 0 ? length : 1;
      }
      return std::string("shows nothing: only spaces or invisible characters");
    },
    "NAME");

std::vector<std::string> emptyValuesKept(CLI::App& app, const std::vector<std::string>& args) {
  std::vector<std::string> kept;
  CLI::App* level = &app;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    kept.push_back(arg);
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
        if (i + 1 < args.size()) kept.push_back(args[++i]);  // its value, whatever it looks like
      } else if (equals + 1 == arg.size()) {
        kept.back().pop_back();
        kept.emplace_back();
      }
      continue;
    }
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
