// One file the program writes: an export, a chart sheet, a CSV. It appears
// under its name only whole, or the old file stays as it was.
//
//   OutputFile file("/home/anna/karta.pdf");
//   if (!file.open()) return fail(file.errorString());
//   write(file.device());                 // a QPdfWriter, or bytes ...
//   file.stream() << text;                // ... or text through a std::ostream
//   if (!file.commit()) return fail(file.errorString());
//   // "cannot write '/home/anna/karta.pdf': No space left on device"
//
// What the name is decides how it is written:
// - a regular file, or none yet: a temporary file with a unique name is
//   written beside it, flushed and synced, and then renamed over it; an
//   existing file keeps its permissions, a new one gets the user's umask.
//   Any failure, and an OutputFile destroyed without commit(), removes the
//   temporary file and leaves the old one untouched;
// - a symbolic link: the file it points to is replaced, the link stays;
// - a character device or a FIFO (/dev/null, a named pipe): written straight
//   into, as there is nothing to replace;
// - "-": standard output, written straight into;
// - a folder, or an empty name: refused at open().
#pragma once

#include <QFile>
#include <QSaveFile>
#include <QString>
#include <memory>
#include <ostream>

#include "BlockBuffer.h"

namespace zentarile::store {

class OutputFile {
 public:
  explicit OutputFile(QString fileName);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  bool open();
  // The open file; every write error it meets is kept and reported by commit().
  QIODevice& device();
  // The same file as a buffered std::ostream; commit() flushes it.
  std::ostream& stream();
  // Finishes the file; false, with the reason, when any write failed.
  bool commit();
  // Records a failure of the writer itself (a PDF or image writer that gave
  // up): commit() then fails and nothing replaces the old file.
  void fail(const QString& reason);

  // "cannot write 'NAME': reason", after open() or commit() failed.
  QString errorString() const { return error_; }
  const QString& fileName() const { return fileName_; }

 private:
  bool setError(const QString& reason);

  // Hands the stream's bytes to the device in large blocks.
  class DeviceBuffer : public BlockBuffer {
   public:
    explicit DeviceBuffer(QIODevice& device) : device_(device) {}
    using BlockBuffer::drain;

   protected:
    bool writeBlock(const char* data, std::size_t size) override {
      return device_.write(data, static_cast<qint64>(size)) == static_cast<qint64>(size);
    }

   private:
    QIODevice& device_;
  };

  QString fileName_;
  std::unique_ptr<QSaveFile> replacement_;  // regular files
  std::unique_ptr<QFile> straight_;         // devices, FIFOs, standard output
  std::unique_ptr<DeviceBuffer> buffer_;    // behind stream(), made on first use
  std::unique_ptr<std::ostream> stream_;
  QString error_;
};

}  // namespace zentarile::store
