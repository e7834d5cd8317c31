/*
 * Gathers stream output in one array and passes it on through put(), which remembers the first
 * failed write and refuses all later ones. A full array, a flush and a large piece each go by way
 * of drain().
 */
#include "core/BlockBuffer.h"

namespace zentarile {
namespace {

constexpr std::size_t kBlockBytes = 1 << 16;

}  // namespace

BlockBuffer::BlockBuffer() : block_(new char[kBlockBytes]) {
  setp(block_.get(), block_.get() + kBlockBytes);
}

BlockBuffer::~BlockBuffer() = default;

bool BlockBuffer::put(const char* data, std::size_t size) {
  if (failed_) return false;
  if (size > 0 && !writeBlock(data, size)) failed_ = true;
  return !failed_;
}

bool BlockBuffer::drain() {
  // Count before setp(), which moves pptr() back to the start. The area is emptied even when the
  // write then fails.
  const auto n = static_cast<std::size_t>(pptr() - pbase());
  setp(block_.get(), block_.get() + kBlockBytes);
  return put(block_.get(), n);
}

BlockBuffer::int_type BlockBuffer::overflow(int_type c) {
  if (!drain()) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int BlockBuffer::sync() {
  return drain() ? 0 : -1;
}

std::streamsize BlockBuffer::xsputn(const char* s, std::streamsize n) {
  if (n < epptr() - pptr()) return std::streambuf::xsputn(s, n);
  // A large piece (a long comment) goes straight on after what is buffered.
  if (!drain() || !put(s, static_cast<std::size_t>(n))) return 0;
  return n;
}

}  // namespace zentarile
