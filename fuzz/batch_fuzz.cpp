// The batch command over arbitrary input: it ends, writes one row per
// accepted record and exactly one line per rejected one, and no message
// carries a raw control character to the terminal. The same input read from
// a pipe, its first line taken as zentarile-cli takes it to choose the
// program (Dispatch.h), gives exactly the same output.
#include <unistd.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <thread>

#include "cli/Batch.h"
#include "cli/Dispatch.h"
#include "cli/HandedInput.h"
#include "core/Csv.h"

namespace {

void check(bool condition) {
  if (!condition) __builtin_trap();
}

std::size_t lines(const std::string& text) {
  std::size_t n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream out, err;
  const zentarile::cli::BatchStats stats = zentarile::cli::runBatch(in, out, err);
  check(lines(out.str()) == 1 + stats.accepted);
  check(lines(err.str()) == stats.rejected);
  check(zentarile::isValidUtf8(err.str()));
  for (char c : err.str()) {
    const auto b = static_cast<unsigned char>(c);
    check(c == '\n' || (b >= 0x20 && b != 0x7F));
  }

  // Through a pipe, written by another thread as a program would.
  int fds[2];
  check(::pipe(fds) == 0);
  std::thread writer([&] {
    std::size_t done = 0;
    while (done < size) {
      const ssize_t n = ::write(fds[1], data + done, size - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    ::close(fds[1]);
  });
  std::optional<zentarile::cli::HandedInput> input =
      zentarile::cli::openBeginning("/dev/fd/" + std::to_string(fds[0]));
  check(input.has_value());
  std::ostringstream pipedOut, pipedErr;
  {
    zentarile::cli::HandedInputBuffer buffer(*input);
    std::istream piped(&buffer);
    zentarile::cli::runBatch(piped, pipedOut, pipedErr);
  }
  writer.join();
  ::close(fds[0]);
  check(pipedOut.str() == out.str());
  check(pipedErr.str() == err.str());
  return 0;
}
