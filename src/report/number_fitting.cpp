/*
 * Measures and shortens number texts through a caller-supplied width function, so the same rules
 * hold for any font or device. FittedNumber keeps a text that fits. Otherwise it tries the value's
 * shortest form, then exponent forms with six down to zero fraction digits, each using the text's
 * own decimal separator. Last, it cuts the text and adds an ellipsis.
 */
#include "report/number_fitting.h"

#include <QLocale>

namespace report {

namespace {

const QChar kEllipsis(0x2026);

// The number a figure's text stands for, with either decimal separator.
bool ParseNumber(const QString& text, double& value) {
  QString plain = text;
  // Commas become points so that "3,5" and "3.5" both parse in the C locale.
  plain.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  value = QLocale::c().toDouble(plain, &ok);
  return ok;
}

QChar DecimalPointOf(const QString& text) {
  return text.contains(QLatin1Char(',')) ? QLatin1Char(',') : QLatin1Char('.');
}

QString WithPoint(QString text, QChar point) { return text.replace(QLatin1Char('.'), point); }

}  // namespace

bool IsNumberText(const QString& text) {
  double value = 0;
  return ParseNumber(text, value);
}

double NumberColumnWidth(const std::function<double(const QString&)>& advance) {
  return advance(QStringLiteral("-0000000.00"));
}

QString FittedNumber(const QString& text, double width, const std::function<double(const QString&)>& advance) {
  if (advance(text) <= width) return text;
  double value = 0;
  if (ParseNumber(text, value)) {
    const QChar point = DecimalPointOf(text);
    const QString shortest = WithPoint(QLocale::c().toString(value, 'g', QLocale::FloatingPointShortest), point);
    if (advance(shortest) <= width) return shortest;
    for (int digits = 6; digits >= 0; --digits) {
      const QString exponent = WithPoint(QString::number(value, 'e', digits), point);
      if (advance(exponent) <= width) return exponent;
    }
  }
  // The longest start that fits with the ellipsis, found by halving.
  qsizetype fits = 0, tooLong = text.size();
  // fits is a prefix length that fits with the ellipsis and tooLong one that does not; the whole
  // text counts as too long because it already failed alone. If no prefix fits, only the ellipsis
  // is returned.
  while (tooLong - fits > 1) {
    const qsizetype middle = (fits + tooLong) / 2;
    if (advance(text.left(middle) + kEllipsis) <= width)
      fits = middle;
    else
      tooLong = middle;
  }
  return text.left(fits) + kEllipsis;
}

}  // namespace report
