/*
 * Turns a figure value and its format name into the text a sheet cell shows. An invalid or
 * non-finite value gives an empty text. Text formats and non-double values use the value's own
 * text. Known numeric formats give fixed decimals, a percentage or an hours-based duration, with
 * '.' swapped for the given decimal point, and any other format goes through chartview's
 * NumberFormat.
 */
#include "report/figure_text.h"

#include "chartview/number_format.h"

#include <cmath>

namespace report {

namespace {

QString Fixed(double value, int decimals, QChar decimalPoint) {
  QString text = QString::number(value, 'f', decimals);
  if (text.startsWith(QLatin1Char('-')) && text.toDouble() == 0) text.remove(0, 1);  // no "-0.00"
  return text.replace(QLatin1Char('.'), decimalPoint);
}

// "[h]:mm" and "[h]:mm:ss": whole hours, then minutes (and seconds), rounded
// to the last unit shown.
QString Duration(double days, bool seconds) {
  const qint64 unit = seconds ? 1 : 60;
  // Rounds to the last unit shown: 1.5 days without seconds is 2160 minutes, printed as 36:00; 0.5
  // days with seconds is 43200 s, printed as 12:00:00.
  qint64 total = std::llround(std::fabs(days) * 86400 / double(unit));
  const qint64 perMinute = seconds ? 60 : 1;
  // The sign is judged after rounding, so -0.0001 days (0.144 minutes) prints as 0:00 with no
  // minus.
  QString text = days < 0 && total > 0 ? QStringLiteral("-") : QString();
  text += QString::number(total / (60 * perMinute));
  text += QLatin1Char(':') + QString::number(total / perMinute % 60).rightJustified(2, QLatin1Char('0'));
  if (seconds) text += QLatin1Char(':') + QString::number(total % 60).rightJustified(2, QLatin1Char('0'));
  return text;
}

}  // namespace

QString FigureText(const QString& format, const statistics::FigureValue& value, QChar decimalPoint) {
  using namespace statistics::figure_format;
  if (!value.isValid()) return QString();
  if (format == kText || value.typeId() != QMetaType::Double) return value.toString();
  const double number = value.toDouble();
  if (!std::isfinite(number)) return QString();
  if (format == kValue) return Fixed(number, 2, decimalPoint);
  if (format == kCount) return Fixed(number, 0, decimalPoint);
  if (format == kShare) return Fixed(number * 100, 1, decimalPoint) + QLatin1Char('%');
  if (format == kDuration || format == kInterval) return Duration(number, format == kInterval);
  return chartview::NumberFormat(format, decimalPoint).Text(number);
}

}  // namespace report
