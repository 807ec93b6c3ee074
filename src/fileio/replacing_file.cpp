/*
 * ReplacingFile owns a temporary file beside its target from construction until PutInPlace renames
 * it, or Fail or the destructor removes it. The flag done_ records that the temporary file is
 * settled. After a rename, a Fail or a failed open, the destructor therefore touches nothing.
 */
#include "fileio/replacing_file.h"

#include "fileio/file_output.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace fileio {

QString SystemText(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

ReplacingFile::ReplacingFile(const QString& target)
    : target_(target),
      temporary_(TemporaryNameBeside(target)),
      temporaryName_(QFile::encodeName(temporary_)),
      unfinished_(temporary_) {
  fd_ = ::open(temporaryName_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd_ < 0) {
    done_ = true;
    throw FileOutputError(target_, SystemText(errno));
  }
}

ReplacingFile::~ReplacingFile() {
  if (done_) return;
  if (fd_ >= 0) ::close(fd_);
  ::unlink(temporaryName_.constData());
}

void ReplacingFile::Fail(const QString& reason) {
  if (fd_ >= 0) ::close(fd_);
  // Set to -1 so a later Fail or the destructor does not close the descriptor again.
  fd_ = -1;
  ::unlink(temporaryName_.constData());
  done_ = true;
  throw FileOutputError(target_, reason);
}

void ReplacingFile::PutInPlace(bool flush) {
  if (flush && ::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS) Fail(SystemText(errno));
  const int closed = ::close(fd_);
  // Cleared before the result is checked, because a failed close still releases the descriptor and
  // Fail must not close it again.
  fd_ = -1;
  if (closed != 0) Fail(SystemText(errno));
  if (std::rename(temporaryName_.constData(), QFile::encodeName(target_).constData()) != 0) Fail(SystemText(errno));
  // Only after the rename is the destructor kept from unlinking, and by then the temporary name no
  // longer exists.
  done_ = true;
}

}  // namespace fileio
