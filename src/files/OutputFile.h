// One file the program writes: an export, a chart sheet, a CSV. It appears
// under its name only whole, or the old file stays as it was.
//
//   OutputFile file("/home/anna/karta.pdf");
//   if (file.open()) {
//     QPdfWriter pdf(&file.device());     // a Qt writer ...
//     file.stream() << text;              // ... or text through a std::ostream
//   }
//   if (!file.commit()) fail(file.errorString());
//   // "cannot write '/home/anna/karta.pdf': No space left on device"
//
// What the name is decides how it is written:
// - a regular file, or none yet: a temporary file with a unique name is
//   written beside it, synced, and renamed over it only when every write
//   succeeded; an existing file keeps its permissions (and owner, where we
//   may), a new one gets the user's umask. Any failure, and an OutputFile
//   destroyed without commit(), removes the temporary file and leaves the old
//   one untouched;
// - a symbolic link: the file it points to is replaced, the link stays;
// - a regular file the user could not write with the shell's '>' is refused
//   ("Permission denied"), and so is one that belongs to another user (the
//   new file would be the writer's) or has other names (hard links, which
//   would keep the old text): the file stays untouched;
// - a device or a FIFO (/dev/null, a named pipe, a disk): written straight
//   into, as there is nothing to replace, when the user may write it; a
//   socket is refused;
// - "-": standard output, written straight into;
// - a folder, or an empty name: refused at open().
// Every write is checked against the system: the first failure is kept, later
// writes are dropped, and commit() reports it with the system's reason.
#pragma once

#include <QIODevice>
#include <QString>
#include <memory>
#include <ostream>

#include "core/BlockBuffer.h"

namespace zentarile::files {

class OutputFile {
 public:
  explicit OutputFile(QString fileName);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  bool open();
  // The open file as a Qt device (for QPdfWriter and the like).
  QIODevice& device();
  // The same file as a buffered std::ostream; commit() flushes it.
  std::ostream& stream();
  // Finishes the file; false, with the reason, when anything failed.
  bool commit();
  // Records a failure of the writer itself (a PDF or image writer that gave
  // up): commit() then fails and nothing replaces the old file.
  void fail(const QString& reason);

  // "cannot write 'NAME': reason", after open() or commit() failed.
  QString errorString() const { return error_; }

 private:
  // Writes all bytes to the descriptor, or keeps the first failure.
  bool writeAll(const char* data, std::size_t size);
  bool setError(const QString& reason);
  bool setSystemError(int error);
  void discard();

  class Device;
  class Buffer : public BlockBuffer {
   public:
    explicit Buffer(OutputFile& file) : file_(file) {}

   protected:
    bool writeBlock(const char* data, std::size_t size) override {
      return file_.writeAll(data, size);
    }

   private:
    OutputFile& file_;
  };

  QString fileName_;
  int fd_ = -1;
  bool ownsFd_ = false;    // false for standard output
  QString temporaryPath_;  // empty when written straight into
  QString targetPath_;     // the file the temporary one replaces
  int writeErrno_ = 0;     // the first failed write
  std::unique_ptr<Device> device_;
  std::unique_ptr<Buffer> buffer_;
  std::unique_ptr<std::ostream> stream_;
  QString error_;
};

// The system's words for an errno value ("No space left on device").
QString systemReason(int error);

}  // namespace zentarile::files
