// The base name of an export's files: save directory + "Tervika-" + the
// local date and time the export started, "ddmmyy_hhmmss", no extension.
#pragma once

#include <QDateTime>
#include <QString>

QString OutputBaseName(const QString& saveDirectory, const QDateTime& started);

// The first save never replaces a file. The base name whose workbook
// ("<base>.xlsx") does not exist yet: `baseName` itself, else `baseName` +
// "-2", "-3" ... (two exports in the same second). The workbook's name is taken at once by
// creating it empty, so that a second export cannot take it meanwhile.
// Raises ExportError naming the file and the system's reason when it
// cannot be created.
QString ClaimOutputBaseName(const QString& baseName);
