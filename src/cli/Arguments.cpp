#include "Arguments.h"

#include "Csv.h"

namespace zentarile::cli {

const CLI::Validator kUtf8Text(
    [](std::string& text) {
      return isValidUtf8(text) ? std::string() : std::string("not valid UTF-8 text");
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

}  // namespace zentarile::cli
