#include "export/output_name.h"

#include "export/export_error.h"
#include "fileio/claimed_names.h"
#include "logfile/system_reason.h"

#include <QDir>
#include <vector>

namespace export_ {

QString OutputBaseName(const QString& saveDirectory, const QDateTime& started) {
  QString directory = saveDirectory;
  if (!directory.isEmpty() && !directory.endsWith('/') && !directory.endsWith(QDir::separator())) directory += '/';
  return directory + QStringLiteral("Tervika-") + started.toString(QStringLiteral("ddMMyy_HHmmss"));
}

QString PrintedReportPath(const QString& baseName) { return baseName + QStringLiteral("-отчёт.pdf"); }

QString ClaimOutputBaseName(const QString& baseName, bool pdfCopy, bool report) {
  struct OutputFile {
    QString ending;
    const char* cannotCreate;
  };
  std::vector<OutputFile> files = {{QStringLiteral(".xlsx"), "Не удалось сохранить книгу %1: %2"}};
  if (pdfCopy) files.push_back({QStringLiteral(".pdf"), "Не удалось сохранить копию графика в формате PDF %1: %2"});
  if (report) files.push_back({PrintedReportPath(QString()), "Не удалось сохранить отчёт %1: %2"});
  QStringList endings;
  for (const OutputFile& file : files) endings << file.ending;
  try {
    return fileio::ClaimBaseName(baseName, endings);
  } catch (const fileio::NameClaimError& e) {
    throw ExportError(QString::fromUtf8(files[std::size_t(e.Ending())].cannotCreate)
                          .arg(QDir::toNativeSeparators(e.File()), logfile::SystemReason(e.Code())));
  }
}

}  // namespace export_
