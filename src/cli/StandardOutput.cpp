#include "cli/StandardOutput.h"

#include <unistd.h>

#include <cerrno>

namespace zentarile::cli {

bool StandardOutput::writeBlock(const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd_, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      error_ = errno;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace zentarile::cli
