// The batch command over arbitrary input: it ends, writes one row per
// accepted record and exactly one line per rejected one, and no message
// carries a raw control character to the terminal.
#include <cstdint>
#include <sstream>
#include <string>

#include "cli/Batch.h"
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
  return 0;
}
