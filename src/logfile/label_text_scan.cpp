/*
 * Collects a file's decoded lines from the first line onward. Collection stops before the first
 * line that starts with "Значения измеренных величин:". Without such a line, every line is
 * returned.
 */
#include "logfile/label_text_scan.h"

#include "logfile/logfile_lines.h"

namespace logfile {
namespace {

QStringList CollectUpToDataHeader(LogFileLines& lines) {
  QStringList collected;
  while (lines.Next() && !lines.Text().startsWith(QStringLiteral("Значения измеренных величин:")))
    collected << lines.Text();
  return collected;
}

}  // namespace

QStringList LabelTextScan(const QString& path) {
  LogFileLines lines(path);
  return CollectUpToDataHeader(lines);
}

QStringList LabelTextScan(const LoggerFileBytes& file) {
  LogFileLines lines(file);
  return CollectUpToDataHeader(lines);
}

}  // namespace logfile
