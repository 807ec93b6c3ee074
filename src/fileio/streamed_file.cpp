/*
 * A write-only sequential QIODevice that gathers bytes in a buffer of 256 KiB and passes each full
 * buffer to its ReplacingFile's descriptor. A failed write is kept in error_ instead of being
 * reported to the writer. PutInPlace writes the rest, closes the device, and then either fails,
 * removing the temporary file, or renames it onto the target.
 */
#include "fileio/streamed_file.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <unistd.h>

namespace fileio {

namespace {

constexpr qsizetype kBufferBytes = 256 * 1024;

}  // namespace

StreamedFile::StreamedFile(const QString& target, const WriteCall& write)
    : file_(QDir::toNativeSeparators(QFileInfo(target).absoluteFilePath())), write_(write) {
  buffer_.reserve(kBufferBytes);
  open(QIODevice::WriteOnly);
}

qint64 StreamedFile::writeData(const char* data, qint64 size) {
  buffer_.append(data, qsizetype(size));
  // The buffer can go past kBufferBytes by one call's size, and it is then written out whole.
  if (buffer_.size() >= kBufferBytes) WriteOut();
  return size;  // a failure is told when the file is put in place
}

void StreamedFile::WriteOut() {
  const char* data = buffer_.constData();
  std::size_t left = std::size_t(buffer_.size());
  // After the first error nothing more is written, and later buffers are dropped.
  while (left > 0 && error_ == 0) {
    const int fd = file_.Descriptor();
    const ssize_t done = write_ ? write_(fd, data, left) : ::write(fd, data, left);
    if (done < 0 && errno == EINTR) continue;
    if (done < 0) error_ = errno;
    if (done == 0) error_ = ENOSPC;  // no progress: the device takes nothing more
    if (done <= 0) break;
    data += done;
    left -= std::size_t(done);
  }
  buffer_.resize(0);  // keeps its room
}

void StreamedFile::PutInPlace() {
  WriteOut();
  // This closes only the QIODevice; the descriptor stays open until file_.PutInPlace or Fail.
  close();
  if (error_ != 0) file_.Fail(SystemText(error_));
  file_.PutInPlace(true);
}

}  // namespace fileio
