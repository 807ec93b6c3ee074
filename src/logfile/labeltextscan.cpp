// The format test and the label viewer's scan: both read the file from its
// first line as decoded text.
#include "logfile/logfile.h"

#include "logfile/logfilelines.h"

bool IsLoggerFile(const QString& path) {
  LogFileLines lines(path);
  return lines.Next() && lines.Text().startsWith(QStringLiteral("Устройство -"));
}

QStringList LabelTextScan(const QString& path) {
  LogFileLines lines(path);
  QStringList collected;
  while (lines.Next() && !lines.Text().startsWith(QStringLiteral("Значения измеренных величин:")))
    collected << lines.Text();
  return collected;
}
