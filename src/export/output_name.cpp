/*
 * Names the export's output files from the save directory and start time, and claims a free name
 * by creating each wanted file empty and exclusively. ClaimOutputBaseName tries the base name,
 * then base-2, base-3 and so on. When a file of a candidate already exists, the files already made
 * for that candidate are removed and the next number is tried.
 */
#include "export/output_name.h"

#include "export/export_error.h"
#include "logfile/system_reason.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace export_ {

QString OutputBaseName(const QString& saveDirectory, const QDateTime& started) {
  QString directory = saveDirectory;
  // A slash is added only when the directory has no separator at its end; an empty directory gives
  // a bare relative name.
  if (!directory.isEmpty() && !directory.endsWith('/') && !directory.endsWith(QDir::separator())) directory += '/';
  return directory + QStringLiteral("Tervika-") + started.toString(QStringLiteral("ddMMyy_HHmmss"));
}

namespace {

// Creates the file empty unless it exists: 0 when made, else errno.
int CreateNew(const QString& path) {
  int fd;
  do {
    // O_EXCL makes creation fail with EEXIST when the file exists, so a name taken in the meantime
    // is not reused; a call cut short by EINTR is retried.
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

QString PrintedReportPath(const QString& baseName) { return baseName + QStringLiteral("-отчёт.pdf"); }

QString ClaimOutputBaseName(const QString& baseName, bool pdfCopy, bool report) {
  struct OutputFile {
    bool wanted;
    QString (*path)(const QString& base);
    const char* cannotCreate;
  };
  const OutputFile files[] = {
      {true, [](const QString& base) { return base + QStringLiteral(".xlsx"); }, "Не удалось сохранить книгу %1: %2"},
      {pdfCopy, [](const QString& base) { return base + QStringLiteral(".pdf"); },
       "Не удалось сохранить копию графика в формате PDF %1: %2"},
      {report, PrintedReportPath, "Не удалось сохранить отчёт %1: %2"},
  };
  for (int n = 1;; ++n) {
    const QString candidate = n == 1 ? baseName : baseName + QLatin1Char('-') + QString::number(n);
    const bool last = n == 10000;
    QStringList claimed;
    for (const OutputFile& file : files) {
      if (!file.wanted) continue;
      const QString path = file.path(candidate);
      const int code = CreateNew(path);
      if (code == 0) {
        claimed << path;
        continue;
      }
      for (const QString& made : std::as_const(claimed)) QFile::remove(made);
      claimed.clear();
      // Any error other than EEXIST ends the export at once; at candidate 10000 an existing file
      // is reported too, which ends the loop.
      if (code != EEXIST || last) CannotCreate(QString::fromUtf8(file.cannotCreate), path, code);
      break;
    }
    if (!claimed.isEmpty()) return candidate;
  }
}

}  // namespace export_
