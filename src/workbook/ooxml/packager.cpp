// The packager: deflates the parts of the workbook and writes them into
// the zip as they are made (part_compressor.h, zip_stream.h), so the
// package is never held in memory. The zip is written beside the target
// and renamed over it at the end; a failed write removes it and leaves an
// earlier file as it was.
#include "fileio/file_output.h"
#include "fileio/unfinished_files.h"
#include "workbook/ooxml/package_layout.h"
#include "workbook/ooxml/part_compressor.h"
#include "workbook/ooxml/zip_stream.h"
#include "workbook/package_writer.h"
#include "workbook/workbook_error.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace workbook {

namespace {

FileWriteError WriteError(const QString& path, const QString& reason) {
  const QString file = QDir::toNativeSeparators(path);
  return FileWriteError(QString("Cannot write the workbook %1: %2").arg(file, reason), file, reason);
}

QString SystemReason(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// Deflating runs on both cores of a small machine and on up to four of a
// larger one.
unsigned DeflateThreads() { return std::clamp(std::thread::hardware_concurrency(), 1u, 4u); }

}  // namespace

void WritePackage(const Workbook& book, const QString& path) {
  std::vector<ooxml::PackagePart> parts = ooxml::PackageParts(book);

  const QString temporary = fileio::TemporaryNameBeside(path);
  const QByteArray temporaryName = QFile::encodeName(temporary);
  const fileio::UnfinishedFile unfinished(temporary);
  const int fd = ::open(temporaryName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) throw WriteError(path, SystemReason(errno));
  auto fail = [&](const QString& reason, bool open) {
    if (open) ::close(fd);
    ::unlink(temporaryName.constData());
    return WriteError(path, reason);
  };
  try {
    ooxml::ZipStream zip(fd, std::time(nullptr));
    ooxml::DeflateParts(parts, kPackageDeflateLevel, DeflateThreads(), zip);
    zip.Finish();
  } catch (const ooxml::ZipStreamError& e) {
    throw fail(e.Code() ? SystemReason(e.Code()) : QString::fromUtf8(e.what()), true);
  } catch (const std::exception& e) {
    throw fail(QString::fromUtf8(e.what()), true);
  }
  if (::close(fd) != 0) throw fail(SystemReason(errno), false);
  if (std::rename(temporaryName.constData(), QFile::encodeName(path).constData()) != 0)
    throw fail(SystemReason(errno), false);
}

}  // namespace workbook
