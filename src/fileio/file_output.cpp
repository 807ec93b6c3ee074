#include "fileio/file_output.h"

#include "fileio/replacing_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <cerrno>
#include <climits>
#include <unistd.h>

namespace fileio {

QString TemporaryNameBeside(const QString& target) {
  const QFileInfo info(target);
  const QString suffix = QStringLiteral(".~") + QUuid::createUuid().toString(QUuid::Id128).left(12);
  const bool fits = QFile::encodeName(info.fileName()).size() + suffix.size() <= NAME_MAX;
  return QDir(info.path()).filePath((fits ? info.fileName() : QString()) + suffix);
}

void WriteWholeFile(const QString& path, const QByteArray& bytes, const WriteCall& write) {
  ReplacingFile file(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
  const int fd = file.Descriptor();
  const char* data = bytes.constData();
  std::size_t left = std::size_t(bytes.size());
  while (left > 0) {
    const ssize_t done = write ? write(fd, data, left) : ::write(fd, data, left);
    if (done < 0 && errno == EINTR) continue;
    if (done < 0) file.Fail(SystemText(errno));
    if (done == 0) file.Fail(SystemText(ENOSPC));  // no progress: the device takes nothing more
    data += done;
    left -= std::size_t(done);
  }
  file.PutInPlace(true);
}

}  // namespace fileio
