#include "files/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>

namespace zentarile::files {
namespace {

constexpr int kSymlinkDepth = 32;
constexpr int kNameAttempts = 100;

QByteArray encoded(const QString& path) {
  return QFile::encodeName(path);
}

// The file a name stands for once its links are followed; the name itself
// when it is no link. A dangling link names the file it would point to.
QString followLinks(QString path) {
  for (int depth = 0; depth < kSymlinkDepth; ++depth) {
    const QFileInfo info(path);
    if (!info.isSymLink()) return path;
    path = info.symLinkTarget();
  }
  return path;
}

}  // namespace

// Qt's writers see the file through this device; writes go to writeAll().
class OutputFile::Device : public QIODevice {
 public:
  explicit Device(OutputFile& file) : file_(file) { QIODevice::open(WriteOnly | Unbuffered); }
  bool isSequential() const override { return true; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    return file_.writeAll(data, static_cast<std::size_t>(size)) ? size : -1;
  }

 private:
  OutputFile& file_;
};

OutputFile::OutputFile(QString fileName) : fileName_(std::move(fileName)) {}

OutputFile::~OutputFile() {
  discard();
}

void OutputFile::discard() {
  stream_.reset();
  buffer_.reset();
  device_.reset();
  if (fd_ >= 0 && ownsFd_) ::close(fd_);
  fd_ = -1;
  if (!temporaryPath_.isEmpty()) ::unlink(encoded(temporaryPath_).constData());
  temporaryPath_.clear();
}

bool OutputFile::setError(const QString& reason) {
  if (error_.isEmpty())
    error_ =
        QCoreApplication::translate("OutputFile", "cannot write '%1': %2").arg(fileName_, reason);
  return false;
}

bool OutputFile::setSystemError(int error) {
  return setError(systemReason(error));
}

bool OutputFile::open() {
  if (fileName_.isEmpty())
    return setError(QCoreApplication::translate("OutputFile", "the file name is empty"));
  if (fileName_ == QLatin1String("-")) {
    fd_ = STDOUT_FILENO;
    return true;
  }
  targetPath_ = followLinks(fileName_);
  struct stat existing {};
  const bool exists = ::stat(encoded(targetPath_).constData(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode))
    return setError(QCoreApplication::translate("OutputFile", "it is a folder"));
  if (exists && S_ISSOCK(existing.st_mode))
    return setError(QCoreApplication::translate("OutputFile", "it is a socket, not a file"));
  if (exists && !S_ISREG(existing.st_mode)) {
    // A device or a FIFO: nothing to replace, so written into, when we may.
    fd_ = ::open(encoded(targetPath_).constData(), O_WRONLY | O_CLOEXEC);
    if (fd_ < 0) return setSystemError(errno);
    ownsFd_ = true;
    return true;
  }
  if (exists) {
    // What the shell's '>' could not write, a new file must not replace either.
    if (::faccessat(AT_FDCWD, encoded(targetPath_).constData(), W_OK, AT_EACCESS) != 0)
      return setSystemError(errno);
    // A replacement would be ours, not its owner's; only root can give it back.
    if (existing.st_uid != ::geteuid() && ::geteuid() != 0)
      return setError(QCoreApplication::translate(
          "OutputFile", "the file belongs to another user, and a new one would be yours"));
    // A new file would keep this name only; the other names would keep the old text.
    if (existing.st_nlink > 1)
      return setError(QCoreApplication::translate(
          "OutputFile", "the file has other names (hard links), which a new file would not keep"));
  }
  // A name of our own beside the target; O_EXCL makes it ours alone, and the
  // mode 0666 lets the umask decide, as for any new file.
  const QFileInfo target(targetPath_);
  for (int attempt = 0; attempt < kNameAttempts && fd_ < 0; ++attempt) {
    const QString candidate = target.dir().filePath(
        QStringLiteral(".%1.%2.part")
            .arg(target.fileName())
            .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
    fd_ = ::open(encoded(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
      temporaryPath_ = candidate;
    } else if (errno != EEXIST) {
      return setSystemError(errno);
    }
  }
  if (fd_ < 0) return setSystemError(EEXIST);
  ownsFd_ = true;
  if (exists) {
    // The replacement is the same file to its owner and its readers.
    if (::fchmod(fd_, existing.st_mode & 07777) != 0) return setSystemError(errno);
    if (::fchown(fd_, existing.st_uid, existing.st_gid) != 0) {
      // Only root may give a file away; anyone else keeps the file as theirs.
    }
  }
  return true;
}

bool OutputFile::writeAll(const char* data, std::size_t size) {
  if (writeErrno_ != 0 || fd_ < 0) return false;
  while (size > 0) {
    const ssize_t n = ::write(fd_, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      writeErrno_ = errno;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

QIODevice& OutputFile::device() {
  if (!device_) device_ = std::make_unique<Device>(*this);
  return *device_;
}

std::ostream& OutputFile::stream() {
  if (!stream_) {
    buffer_ = std::make_unique<Buffer>(*this);
    stream_ = std::make_unique<std::ostream>(buffer_.get());
  }
  return *stream_;
}

void OutputFile::fail(const QString& reason) {
  setError(reason);
}

bool OutputFile::commit() {
  if (stream_) stream_->flush();
  if (fd_ < 0 && error_.isEmpty())
    setError(QCoreApplication::translate("OutputFile", "the file is not open"));
  if (writeErrno_ != 0) setSystemError(writeErrno_);
  if (error_.isEmpty() && !temporaryPath_.isEmpty()) {
    // The data must be on the disk before the name points at it.
    if (::fsync(fd_) != 0) setSystemError(errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && error_.isEmpty()) setSystemError(errno);
    if (error_.isEmpty()) {
      if (::rename(encoded(temporaryPath_).constData(), encoded(targetPath_).constData()) != 0) {
        setSystemError(errno);
      } else {
        temporaryPath_.clear();
      }
    }
  }
  discard();
  return error_.isEmpty();
}

QString systemReason(int error) {
  return QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace zentarile::files
