// The base name of an export's files: save directory + "Tervika-" + the
// local date and time the export started, "ddmmyy_hhmmss", no extension.
#pragma once

#include <QDateTime>
#include <QString>

namespace export_ {

QString OutputBaseName(const QString& saveDirectory, const QDateTime& started);

// The report's name beside the workbook: "<base>-отчёт.pdf".
QString PrintedReportPath(const QString& baseName);

// An export never replaces a file. The base name whose workbook
// ("<base>.xlsx") and, with `pdfCopy`, PDF copy ("<base>.pdf") and, with
// `report`, report ("<base>-отчёт.pdf") do not exist yet: `baseName`
// itself, else `baseName` + "-2", "-3" ... (two exports in the same second,
// or a file of that name left by someone else). All these names are taken
// at once by creating the files empty, so that a second export cannot take
// them meanwhile; the export replaces these placeholders with the finished
// files, or removes them. Raises ExportError naming the file and the
// system's reason when one cannot be created.
QString ClaimOutputBaseName(const QString& baseName, bool pdfCopy, bool report);

}  // namespace export_
