// A std::streambuf that collects output in 64 KiB blocks and hands each
// block to writeBlock(), which the place the bytes go to implements (a file
// descriptor, a Qt device). Once a block cannot be written the stream fails
// and stays failed: rows after a gap would be worse than no rows.
//
//   class ToFd : public BlockBuffer {
//     bool writeBlock(const char* data, std::size_t size) override { ... }
//   };
//   ToFd buffer;
//   std::ostream out(&buffer);
//   out << "a,b\n";
//   if (!out.flush()) ...;  // the sink said no
//
// Derived classes call drain() in their destructor if unflushed output should
// still go out then.
#pragma once

#include <cstddef>
#include <memory>
#include <streambuf>

namespace zentarile {

class BlockBuffer : public std::streambuf {
 public:
  BlockBuffer();
  ~BlockBuffer() override;
  BlockBuffer(const BlockBuffer&) = delete;
  BlockBuffer& operator=(const BlockBuffer&) = delete;

 protected:
  // Writes all of `size` bytes, or returns false.
  virtual bool writeBlock(const char* data, std::size_t size) = 0;
  // Hands the buffered bytes on; false once anything failed.
  bool drain();

  int_type overflow(int_type c) override;
  int sync() override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;

 private:
  bool put(const char* data, std::size_t size);

  std::unique_ptr<char[]> block_;
  bool failed_ = false;
};

}  // namespace zentarile
