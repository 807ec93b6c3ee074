/*
 * Converts between text and double through a copy of the given locale, so the caller's locale
 * stays unchanged.
 */
#include "dialogs/locale_numbers.h"

#include <cmath>

namespace dialogs {

std::optional<double> ParseLocaleNumber(const QLocale& locale, const QString& text) {
  QLocale strict = locale;
  // With grouping rejected, text such as "1,000" in a dot-decimal locale is refused instead of
  // read as a thousand.
  strict.setNumberOptions(QLocale::RejectGroupSeparator);
  bool isNumber = false;
  const double value = strict.toDouble(text.trimmed(), &isNumber);
  if (!isNumber || !std::isfinite(value)) return std::nullopt;
  return value;
}

QString FormatLocaleNumber(const QLocale& locale, double value) {
  QLocale plain = locale;
  plain.setNumberOptions(QLocale::OmitGroupSeparator);
  return plain.toString(value, 'g', 15);
}

}  // namespace dialogs
