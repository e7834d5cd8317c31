#include "cli/Input.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace zentarile::cli {

std::istream* openInput(Context& context, const std::string& name, InputFile& file) {
  if (context.handed && context.handed->name == name) {
    // Taken once: a second reader of the same name would find it drained.
    file.handed = std::make_unique<HandedInputBuffer>(*context.handed);
    context.handed.reset();
    file.handedStream = std::make_unique<std::istream>(file.handed.get());
    return file.handedStream.get();
  }
  if (name == "-") return &context.in;
  std::error_code ec;
  // A folder opens as a stream that fails only on the first read: say it now.
  if (std::filesystem::is_directory(name, ec)) {
    context.fail(2, "cannot read '" + name + "': it is a directory");
    return nullptr;
  }
  file.file.open(name, std::ios::binary);
  if (!file.file) {
    context.fail(2, "cannot read '" + name + "': " + std::strerror(errno));
    return nullptr;
  }
  return &file.file;
}

}  // namespace zentarile::cli
