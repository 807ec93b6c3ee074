/*
 * Writes a byte array to a fresh temporary file beside the target and renames it onto the target
 * only after every write, the fsync and the close have succeeded. The temporary name is marked
 * unfinished for the whole call, so an ending signal removes it. Any failure unlinks it and raises
 * FileOutputError naming the target.
 */
#include "fileio/file_output.h"

#include "fileio/unfinished_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace fileio {

namespace {

QString Reason(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

}  // namespace

QString TemporaryNameBeside(const QString& target) {
  const QFileInfo info(target);
  // ".~" is followed by the first 12 hex characters of a random UUID, so two writers to the same
  // target do not pick the same temporary name.
  const QString suffix = QStringLiteral(".~") + QUuid::createUuid().toString(QUuid::Id128).left(12);
  // NAME_MAX limits bytes, so the name is measured in its encoded form.
  const bool fits = QFile::encodeName(info.fileName()).size() + suffix.size() <= NAME_MAX;
  return QDir(info.path()).filePath((fits ? info.fileName() : QString()) + suffix);
}

void WriteWholeFile(const QString& path, const QByteArray& bytes, const WriteCall& write) {
  const QString target = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
  const QString temporary = TemporaryNameBeside(target);
  const QByteArray temporaryName = QFile::encodeName(temporary);
  // The mark lasts until the function returns or throws, which covers the whole time the temporary
  // file can exist under this name.
  const UnfinishedFile unfinished(temporary);

  const int fd = ::open(temporaryName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) throw FileOutputError(target, Reason(errno));
  // Closes the descriptor only while it is open; after a failed close, `open` is false so it is
  // not closed twice.
  auto fail = [&](int code, bool open) {
    if (open) ::close(fd);
    ::unlink(temporaryName.constData());
    throw FileOutputError(target, Reason(code));
  };

  const char* data = bytes.constData();
  std::size_t left = std::size_t(bytes.size());
  while (left > 0) {
    // A short write is not an error: the loop advances by the count written and writes the rest.
    const ssize_t done = write ? write(fd, data, left) : ::write(fd, data, left);
    if (done < 0 && errno == EINTR) continue;
    if (done < 0) fail(errno, true);
    if (done == 0) fail(ENOSPC, true);  // no progress: the device takes nothing more
    data += done;
    left -= std::size_t(done);
  }
  // EINVAL and EROFS mean the file system cannot sync, and the data are then taken as flushed.
  if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) fail(errno, true);
  if (::close(fd) != 0) fail(errno, false);
  // The temporary file is in the target's folder, so rename replaces the target in one step on the
  // same file system.
  if (std::rename(temporaryName.constData(), QFile::encodeName(target).constData()) != 0) fail(errno, false);
}

}  // namespace fileio
