#include "cli/Input.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace zentarile::cli {

std::istream* openInput(Context& context, const std::string& name, std::ifstream& file) {
  if (name == "-") return &context.in;
  std::error_code ec;
  // A folder opens as a stream that fails only on the first read: say it now.
  if (std::filesystem::is_directory(name, ec)) {
    context.fail(2, "cannot read '" + name + "': it is a directory");
    return nullptr;
  }
  file.open(name, std::ios::binary);
  if (!file) {
    context.fail(2, "cannot read '" + name + "': " + std::strerror(errno));
    return nullptr;
  }
  return &file;
}

}  // namespace zentarile::cli
