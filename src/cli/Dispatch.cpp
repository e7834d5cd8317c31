#include "cli/Dispatch.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace zentarile::cli {
namespace {

// The FILE of `batch`, or "-" for standard input: its one positional argument.
std::string batchFile(const std::vector<std::string>& args) {
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--") return i + 1 < args.size() ? args[i + 1] : "-";
    if (!args[i].starts_with("-") || args[i] == "-") return args[i];
  }
  return "-";
}

}  // namespace

bool namesZoneColumn(const std::string& file) {
  // Standard input cannot be read twice; its zones are refused line by line.
  if (file == "-") return false;
  std::ifstream in(file, std::ios::binary);
  std::string header;
  if (!std::getline(in, header)) return false;
  if (header.starts_with("\xEF\xBB\xBF")) header.erase(0, 3);
  if (!header.empty() && header.back() == '\r') header.pop_back();
  return header == "date,time,zone";
}

bool needsQtProgram(const std::vector<std::string>& args) {
  if (args.size() == 1 && args[0] == "--version") return false;
  if (args.empty() || (args[0] != "chart" && args[0] != "batch" && args[0] != "compare"))
    return true;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.starts_with("--pdf") || a.starts_with("--png")) return true;
    // Time zones are read from the system's database through Qt.
    if (a.starts_with("--zone")) return true;
    // Russian is all this program speaks; any other language is Qt's business
    // (and so is the message for a language that does not exist).
    if (a == "--lang" && (i + 1 == args.size() || args[i + 1] != "ru")) return true;
    if (a.starts_with("--lang=") && a != "--lang=ru") return true;
  }
  if (args[0] == "batch") return namesZoneColumn(batchFile(args));
  return false;
}

std::string execQtProgram(char** argv) {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "cannot find the program's own directory: " + ec.message();
  const std::string program = (self.parent_path() / kQtProgramName).string();
  argv[0] = const_cast<char*>(program.c_str());
  ::execv(program.c_str(), argv);
  return "cannot start '" + program + "': " + std::strerror(errno);
}

}  // namespace zentarile::cli
