// The label viewer's scan: the file from its first line as decoded text.
#include "logfile/logfile.h"

#include "logfile/logfilelines.h"

QStringList LabelTextScan(const QString& path) {
  LogFileLines lines(path);
  QStringList collected;
  while (lines.Next() && !lines.Text().startsWith(QStringLiteral("Значения измеренных величин:")))
    collected << lines.Text();
  return collected;
}
