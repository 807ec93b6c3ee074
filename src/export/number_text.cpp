#include "export/number_text.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace {

constexpr int kSignificantDigits = 8;
constexpr int kDecimals = 12;

bool IsBlank(QChar c) { return c.unicode() <= ' '; }

// Lays out a digit string d1 d2 ... dn (the value is 0.d1d2...dn * 10^point)
// as fixed-point text with exactly kDecimals decimals.
QString FixedFromDigits(bool negative, const std::string& digits, int point) {
  std::string out;
  out.reserve(32);
  if (negative) out += '-';
  if (point <= 0) {
    out += '0';
  } else {
    for (int i = 0; i < point; ++i) out += i < int(digits.size()) ? digits[i] : '0';
  }
  out += '.';
  for (int i = 0; i < kDecimals; ++i) {
    const int index = point + i;
    out += (index >= 0 && index < int(digits.size())) ? digits[index] : '0';
  }
  return QString::fromLatin1(out.data(), int(out.size()));
}

}  // namespace

QString ValueText(double value) {
  char buffer[64];
  const bool negative = std::signbit(value);
  const double magnitude = std::fabs(value);
  // The leading digit's place decides which limit rounds first: eight
  // significant digits, or twelve decimals for very small values.
  if (magnitude != 0 && std::floor(std::log10(magnitude)) >= kSignificantDigits - 1 - kDecimals) {
    // d.ddddddde+XX, correctly rounded to eight significant digits.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                                kSignificantDigits - 1);
    *result.ptr = '\0';
    const char* e = std::strchr(buffer, 'e');
    std::string digits;
    for (const char* p = buffer; p != e; ++p)
      if (*p != '.') digits += *p;
    const int exponent = std::atoi(e + 1);
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    return FixedFromDigits(negative && !zero, digits, exponent + 1);
  }
  auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, kDecimals);
  std::string text(buffer, result.ptr);
  const bool zero = text.find_first_not_of("0.") == std::string::npos;
  if (negative && !zero) text.insert(text.begin(), '-');
  return QString::fromLatin1(text.data(), int(text.size()));
}

std::optional<double> ParseNumberText(QStringView text, QChar decimalSeparator) {
  qsizetype begin = 0, end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  if (begin == end || end - begin > 64) return std::nullopt;

  char buffer[72];
  int length = 0;
  bool digitSeen = false;
  for (qsizetype i = begin; i < end; ++i) {
    const QChar c = text[i];
    char ascii;
    if (c == QLatin1Char('.') || c == decimalSeparator) ascii = '.';
    else if (c.unicode() >= '0' && c.unicode() <= '9') ascii = char(c.unicode()), digitSeen = true;
    else if (c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('e') || c == QLatin1Char('E'))
      ascii = char(c.unicode());
    else return std::nullopt;
    buffer[length++] = ascii;
  }
  if (!digitSeen) return std::nullopt;
  const char* first = buffer;
  if (*first == '+') {
    ++first;
    if (first != buffer + length && *first == '-') return std::nullopt;
  }
  double value = 0;
  auto [ptr, ec] = std::from_chars(first, buffer + length, value, std::chars_format::general);
  if (ec != std::errc() || ptr != buffer + length || !std::isfinite(value)) return std::nullopt;
  return value;
}
