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

QString ClaimOutputBaseName(const QString& baseName) {
  for (int n = 1;; ++n) {
    const QString candidate = n == 1 ? baseName : baseName + QLatin1Char('-') + QString::number(n);
    const QString workbook = candidate + QStringLiteral(".xlsx");
    int fd;
    do {
      fd = ::open(QFile::encodeName(workbook).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd >= 0) {
      ::close(fd);
      return candidate;
    }
    if (errno != EEXIST || n == 10000)
      throw ExportError(QStringLiteral("Не удалось сохранить книгу %1: %2")
                            .arg(QDir::toNativeSeparators(workbook), SystemReason(errno)));
  }
}
