#include "cli/Dispatch.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace zentarile::cli {

bool needsQtProgram(const std::vector<std::string>& args) {
  if (args.size() == 1 && args[0] == "--version") return false;
  if (args.empty() || (args[0] != "chart" && args[0] != "batch" && args[0] != "compare"))
    return true;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.starts_with("--pdf") || a.starts_with("--png")) return true;
    // Russian is all this program speaks; any other language is Qt's business
    // (and so is the message for a language that does not exist).
    if (a == "--lang" && (i + 1 == args.size() || args[i + 1] != "ru")) return true;
    if (a.starts_with("--lang=") && a != "--lang=ru") return true;
  }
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
