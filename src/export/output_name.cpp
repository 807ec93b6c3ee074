#include "export/output_name.h"

#include "export/export_error.h"
#include "logfile/system_reason.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

QString OutputBaseName(const QString& saveDirectory, const QDateTime& started) {
  QString directory = saveDirectory;
  if (!directory.isEmpty() && !directory.endsWith('/') && !directory.endsWith(QDir::separator())) directory += '/';
  return directory + QStringLiteral("Tervika-") + started.toString(QStringLiteral("ddMMyy_HHmmss"));
}

namespace {

// Creates the file empty unless it exists: 0 when made, else errno.
int CreateNew(const QString& path) {
  int fd;
  do {
    fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return errno;
  ::close(fd);
  return 0;
}

[[noreturn]] void CannotCreate(const QString& what, const QString& path, int code) {
  throw ExportError(what.arg(QDir::toNativeSeparators(path), SystemReason(code)));
}

}  // namespace

QString ClaimOutputBaseName(const QString& baseName, bool pdfCopy) {
  for (int n = 1;; ++n) {
    const QString candidate = n == 1 ? baseName : baseName + QLatin1Char('-') + QString::number(n);
    const QString workbook = candidate + QStringLiteral(".xlsx");
    const bool last = n == 10000;
    if (const int code = CreateNew(workbook)) {
      if (code != EEXIST || last) CannotCreate(QStringLiteral("Не удалось сохранить книгу %1: %2"), workbook, code);
      continue;
    }
    if (!pdfCopy) return candidate;
    const QString pdf = candidate + QStringLiteral(".pdf");
    const int code = CreateNew(pdf);
    if (code == 0) return candidate;
    QFile::remove(workbook);
    if (code != EEXIST || last) CannotCreate(QStringLiteral("Не удалось сохранить копию графика в формате PDF %1: %2"), pdf, code);
  }
}
