#include "export/output_name.h"

#include <QDir>

QString OutputBaseName(const QString& saveDirectory, const QDateTime& started) {
  QString directory = saveDirectory;
  if (!directory.isEmpty() && !directory.endsWith('/') && !directory.endsWith(QDir::separator())) directory += '/';
  return directory + QStringLiteral("Tervika-") + started.toString(QStringLiteral("ddMMyy_HHmmss"));
}
