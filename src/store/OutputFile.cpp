#include "OutputFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>

namespace zentarile::store {
namespace {

// True when the name leads (through any links) to something that is written
// into rather than replaced.
bool isStream(const QString& fileName) {
  struct stat info {};
  if (::stat(QFile::encodeName(fileName).constData(), &info) != 0) return false;
  return S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode);
}

}  // namespace

OutputFile::OutputFile(QString fileName) : fileName_(std::move(fileName)) {}

// Destroying an unfinished QSaveFile removes its temporary file: the old file stays.
OutputFile::~OutputFile() = default;

bool OutputFile::setError(const QString& reason) {
  if (error_.isEmpty()) error_ = QStringLiteral("cannot write '%1': %2").arg(fileName_, reason);
  return false;
}

bool OutputFile::open() {
  if (fileName_.isEmpty()) return setError(QStringLiteral("the file name is empty"));
  if (fileName_ == QLatin1String("-")) {
    straight_ = std::make_unique<QFile>();
    if (!straight_->open(STDOUT_FILENO, QIODevice::WriteOnly))
      return setError(straight_->errorString());
    return true;
  }
  if (QFileInfo(fileName_).isDir()) return setError(QStringLiteral("it is a folder"));
  if (isStream(fileName_)) {
    straight_ = std::make_unique<QFile>(fileName_);
    // (The truncation that WriteOnly implies means nothing to a device or a pipe.)
    if (!straight_->open(QIODevice::WriteOnly | QIODevice::ExistingOnly))
      return setError(straight_->errorString());
    return true;
  }
  replacement_ = std::make_unique<QSaveFile>(fileName_);
  if (!replacement_->open(QIODevice::WriteOnly)) {
    const QString why = replacement_->errorString();
    replacement_.reset();
    return setError(why);
  }
  return true;
}

QIODevice& OutputFile::device() {
  if (replacement_) return *replacement_;
  return *straight_;
}

std::ostream& OutputFile::stream() {
  if (!stream_) {
    buffer_ = std::make_unique<DeviceBuffer>(device());
    stream_ = std::make_unique<std::ostream>(buffer_.get());
  }
  return *stream_;
}

void OutputFile::fail(const QString& reason) {
  setError(reason);
}

bool OutputFile::commit() {
  if (stream_ && !stream_->flush()) {
    // The device says why the stream stopped.
    setError(device().errorString());
  }
  if (replacement_) {
    if (!error_.isEmpty()) {
      replacement_.reset();
      return false;
    }
    const bool ok = replacement_->commit();
    const QString why = replacement_->errorString();
    replacement_.reset();
    return ok || setError(why);
  }
  if (!straight_) return setError(QStringLiteral("the file is not open"));
  const bool flushed = straight_->flush() && straight_->error() == QFileDevice::NoError;
  const QString why = straight_->errorString();
  straight_.reset();
  if (!flushed) return setError(why);
  return error_.isEmpty();
}

}  // namespace zentarile::store
