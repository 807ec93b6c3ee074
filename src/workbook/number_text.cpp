/*
 * Reads text as a number in one of two ways, and returns an empty optional for anything it cannot
 * read or that is not finite. ParseFullStopNumber accepts only a plain decimal form and hands the
 * narrowed characters to std::from_chars. ParseLocaleNumber leaves the work to QLocale.
 */
#include "workbook/number_text.h"

#include <charconv>
#include <cmath>
#include <string>

namespace workbook {

std::optional<double> ParseFullStopNumber(QStringView text) {
  text = text.trimmed();
  // std::from_chars does not accept a leading plus sign.
  if (text.startsWith('+')) text = text.mid(1);
  if (text.isEmpty()) return std::nullopt;
  // Numbers of any length: the largest double has 309 integer digits.
  char small[400];
  std::string large;
  char* buffer = small;
  // Text up to 400 characters uses the stack buffer; longer text gets a heap buffer.
  if (text.size() > qsizetype(sizeof small)) {
    large.resize(std::size_t(text.size()));
    buffer = large.data();
  }
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    // Every accepted character is ASCII, so narrowing to char loses nothing.
    const bool allowed = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E' || c == '+';
    if (!allowed) return std::nullopt;
    buffer[i] = char(c);
  }
  double value = 0;
  const auto [end, ec] = std::from_chars(buffer, buffer + text.size(), value);
  // The whole text must be consumed: "1e999" overflows and returns nothing.
  if (ec != std::errc() || end != buffer + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<double> ParseLocaleNumber(QStringView text, const QLocale& locale) {
  bool ok = false;
  const double value = locale.toDouble(text.trimmed(), &ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace workbook
