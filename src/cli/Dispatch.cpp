#include "cli/Dispatch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "cli/RecordLayout.h"

namespace zentarile::cli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Far more than a header naming every column, each quoted, takes.
constexpr std::size_t kMostHeaderBytes = 128;

// The commands that read a file of births, whose first line may name a zone column.
bool readsBirths(const std::string& command) {
  return command == "batch" || command == "group";
}

// The options of `batch` and `group` that take a value: their values are not the FILE.
bool takesValue(const std::string& option) {
  return option == "--zone" || option == "--near" || option == "--sign" || option == "--arrow";
}

// The FILE of `batch` or `group`, or "-" for standard input: its one positional argument.
std::string batchFile(const std::vector<std::string>& args) {
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--") return i + 1 < args.size() ? args[i + 1] : "-";
    if (takesValue(args[i])) {
      ++i;
      continue;
    }
    if (!args[i].starts_with("-") || args[i] == "-") return args[i];
  }
  return "-";
}

// Whether more bytes after `read` could still make a header line: column
// names (letters), quoted or not, between commas, and no line end yet.
bool mayBecomeHeader(const std::string& read) {
  std::string_view rest = read;
  if (kByteOrderMark.starts_with(rest)) return true;
  if (rest.starts_with(kByteOrderMark)) rest.remove_prefix(kByteOrderMark.size());
  if (rest.size() > kMostHeaderBytes) return false;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    const char c = rest[i];
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    // A CR only as the start of the line end.
    if (!letter && c != ',' && c != '"' && !(c == '\r' && i + 1 == rest.size())) return false;
  }
  return true;
}

bool needsQtForOptions(const std::vector<std::string>& args) {
  if (args.size() == 1 && args[0] == "--version") return false;
  if (args.empty() || (args[0] != "chart" && !readsBirths(args[0]) && args[0] != "compare"))
    return true;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--") break;
    if (a.starts_with("--pdf") || a.starts_with("--png")) return true;
    // Time zones are read from the system's database through Qt.
    if (a.starts_with("--zone")) return true;
    // Russian is all this program speaks; any other language is Qt's business
    // (and so is the message for a language that does not exist).
    if (a == "--lang" && (i + 1 == args.size() || args[i + 1] != "ru")) return true;
    if (a.starts_with("--lang=") && a != "--lang=ru") return true;
  }
  return false;
}

}  // namespace

std::optional<HandedInput> openBeginning(const std::string& name) {
  HandedInput input{name, 0, {}};
  if (name != "-") {
    // Not closed on exec: the descriptor is what the next program reads.
    input.fd = ::open(name.c_str(), O_RDONLY);
    if (input.fd < 0) return std::nullopt;
  }
  struct stat st;
  if (::fstat(input.fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    if (input.fd > 2) ::close(input.fd);
    return std::nullopt;
  }
  // A byte at a time: whatever follows the first line stays in the input for
  // the reader that comes next. The line is short, or not the header.
  char c;
  while (mayBecomeHeader(input.consumed)) {
    ssize_t got = ::read(input.fd, &c, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;  // the end, or an error the reader will meet again
    input.consumed += c;
    if (c == '\n') break;
  }
  return input;
}

bool namesZoneColumn(const std::string& beginning, const std::string& command) {
  const std::optional<RecordLayout> header = command == "group"
                                                 ? firstLineLayout(beginning, kGroupColumns)
                                                 : firstLineLayout(beginning, kBatchColumns);
  return header && header->has(kZoneColumn);
}

Route route(const std::vector<std::string>& args) {
  if (needsQtForOptions(args)) return {true, std::nullopt};
  const bool asksHelp = std::any_of(args.begin(), args.end(), [](const std::string& a) {
    return a == "--help" || a == "-h" || a == "--help-all";
  });
  // Help on batch is the same from either program, and reads no input.
  if (!readsBirths(args[0]) || asksHelp) return {false, std::nullopt};
  std::optional<HandedInput> input = openBeginning(batchFile(args));
  const bool zones = input && namesZoneColumn(input->consumed, args[0]);
  return {zones, std::move(input)};
}

bool needsQtProgram(const std::vector<std::string>& args) {
  const Route r = route(args);
  if (r.input && r.input->fd > 2) ::close(r.input->fd);
  return r.qtProgram;
}

std::string execQtProgram(char** argv, const std::optional<HandedInput>& input) {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "cannot find the program's own directory: " + ec.message();
  const std::string program = (self.parent_path() / kQtProgramName).string();
  if (input && !handOver(*input))
    return "cannot hand the input over: " + std::string(std::strerror(errno));
  argv[0] = const_cast<char*>(program.c_str());
  ::execv(program.c_str(), argv);
  return "cannot start '" + program + "': " + std::strerror(errno);
}

}  // namespace zentarile::cli
