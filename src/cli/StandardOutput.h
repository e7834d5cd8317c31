// Standard output as a stream that knows why it failed. A full disk,
// /dev/full or a closed pipe must not pass for success: the program checks
// the stream at the end and reports the system's reason.
//
//   StandardOutput stdoutBuffer;                     // fd 1
//   std::ostream out(&stdoutBuffer);
//   out << rows;
//   if (!out.flush()) report(stdoutBuffer.error());  // ENOSPC: "No space left on device"
#pragma once

#include "core/BlockBuffer.h"

namespace zentarile::cli {

class StandardOutput : public BlockBuffer {
 public:
  // When fd is a pipe, asks for a pipe of 1 MiB (the usual most an ordinary
  // user may have): with the default 64 KiB every block of a large output
  // filled the pipe and waited for the reader to empty it.
  explicit StandardOutput(int fd = 1);
  ~StandardOutput() override { drain(); }
  StandardOutput(const StandardOutput&) = delete;
  StandardOutput& operator=(const StandardOutput&) = delete;

  // The errno of the failed write; 0 while all went well.
  int error() const { return error_; }

 protected:
  bool writeBlock(const char* data, std::size_t size) override;

 private:
  int fd_;
  int error_ = 0;
};

}  // namespace zentarile::cli
