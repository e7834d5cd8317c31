/*
 * Carries an open descriptor, the bytes already read from it and the input's name across exec in
 * one environment variable, then replays them as a stream. handOver() encodes and stores the value
 * before exec; takeHandedInput() decodes and removes it in the started program. HandedInputBuffer
 * serves the saved bytes first and then reads the descriptor in blocks.
 */
#include "cli/HandedInput.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ios>
#include <stdexcept>

namespace zentarile::cli {
namespace {

constexpr const char* kVariable = "ZENTARILE_HANDED_INPUT";
constexpr std::size_t kBlockBytes = 1 << 16;

// "FD,LENGTH,CONSUMED" then the name: lengths keep any byte of the name intact.
std::string encode(const HandedInput& input) {
  return std::to_string(input.fd) + ',' + std::to_string(input.consumed.size()) + ',' +
         input.consumed + input.name;
}

std::optional<HandedInput> decode(const std::string& text) {
  const std::size_t first = text.find(',');
  const std::size_t second = first == std::string::npos ? first : text.find(',', first + 1);
  if (second == std::string::npos) return std::nullopt;
  try {
    HandedInput input;
    input.fd = std::stoi(text.substr(0, first));
    const std::size_t length = std::stoul(text.substr(first + 1, second - first - 1));
    // The subtraction cannot wrap, since second is an index into text; a length that takes all the
    // rest leaves an empty name.
    if (input.fd < 0 || length > text.size() - second - 1) return std::nullopt;
    // In "3,15,date,time,zone\npeople.csv" second is 4, so consumed is the 15 bytes from index 5
    // and the name starts at 20.
    input.consumed = text.substr(second + 1, length);
    input.name = text.substr(second + 1 + length);
    return input;
  } catch (const std::logic_error&) {
    return std::nullopt;
  }
}

}  // namespace

bool handOver(const HandedInput& input) {
  return ::setenv(kVariable, encode(input).c_str(), 1) == 0;
}

std::optional<HandedInput> takeHandedInput() {
  const char* value = std::getenv(kVariable);
  if (!value) return std::nullopt;
  // Decoding must come before unsetenv, because value points into the environment. A malformed
  // value is removed too.
  std::optional<HandedInput> input = decode(value);
  ::unsetenv(kVariable);
  return input;
}

HandedInputBuffer::HandedInputBuffer(const HandedInput& input)
    : fd_(input.fd), consumed_(input.consumed), block_(kBlockBytes, '\0') {}

HandedInputBuffer::~HandedInputBuffer() {
  // Descriptors 0 to 2 stay open for the rest of the process.
  if (fd_ > 2) ::close(fd_);
}

HandedInputBuffer::int_type HandedInputBuffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  // The flag is set even when consumed_ is empty, and later calls go straight to the descriptor.
  if (!consumedServed_) {
    consumedServed_ = true;
    if (!consumed_.empty()) {
      setg(consumed_.data(), consumed_.data(), consumed_.data() + consumed_.size());
      return traits_type::to_int_type(*gptr());
    }
  }
  ssize_t got;
  do {
    got = ::read(fd_, block_.data(), block_.size());
  } while (got < 0 && errno == EINTR);
  // The istream turns this exception into badbit, as for a failed file read.
  if (got < 0) throw std::ios_base::failure("read error");
  if (got == 0) return traits_type::eof();
  setg(block_.data(), block_.data(), block_.data() + got);
  return traits_type::to_int_type(*gptr());
}

}  // namespace zentarile::cli
