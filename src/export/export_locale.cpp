#include "export/export_locale.h"

#include <QRegularExpression>

ExportLocale ExportLocale::From(const QLocale& locale) {
  ExportLocale result;
  result.locale = locale;
  const QString point = locale.decimalPoint();
  result.decimalSeparator = point.isEmpty() ? QChar('.') : point.front();

  QString date = locale.dateFormat(QLocale::ShortFormat);
  if (!date.contains(QStringLiteral("yyyy"))) date.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
  result.shortDateFormat = date;

  QString time = locale.timeFormat(QLocale::LongFormat);
  time.remove(QRegularExpression(QStringLiteral("\\s*\\bt+\\b")));  // the time zone
  result.longTimeFormat = time.trimmed();
  return result;
}
