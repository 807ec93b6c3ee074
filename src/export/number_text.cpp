#include "export/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace {

constexpr int kSignificantDigits = 8;
constexpr int kDecimals = 12;
// The longest value text: a sign, the integer digits of the largest double,
// the point and the decimals.
constexpr int kMaxIntegerDigits = std::numeric_limits<double>::max_exponent10 + 1;
constexpr int kMaxValueText = 1 + kMaxIntegerDigits + 1 + kDecimals;

bool IsBlank(QChar c) { return c.unicode() <= ' '; }

}  // namespace

QString ValueText(double value) {
  const bool negative = std::signbit(value);
  const double magnitude = std::fabs(value);
  char out[kMaxValueText];
  char* o = out;
  // The leading digit's place decides which limit rounds first: eight
  // significant digits, or twelve decimals for very small values.
  if (magnitude != 0 && std::floor(std::log10(magnitude)) >= kSignificantDigits - 1 - kDecimals) {
    // d.ddddddde+XX, correctly rounded to eight significant digits.
    char scientific[32];
    const auto result = std::to_chars(scientific, scientific + sizeof scientific, magnitude,
                                      std::chars_format::scientific, kSignificantDigits - 1);
    char digits[kSignificantDigits];
    int count = 0;
    const char* p = scientific;
    for (; *p != 'e'; ++p)
      if (*p != '.') digits[count++] = *p;
    int exponent = 0;
    std::from_chars(p + (p[1] == '+' ? 2 : 1), result.ptr, exponent);
    // The value is 0.d1d2...d8 * 10^point.
    const int point = exponent + 1;
    if (negative) *o++ = '-';
    if (point <= 0) *o++ = '0';
    for (int i = 0; i < point; ++i) *o++ = i < count ? digits[i] : '0';
    *o++ = '.';
    for (int i = point; i < point + kDecimals; ++i) *o++ = (i >= 0 && i < count) ? digits[i] : '0';
  } else {
    if (negative) *o++ = '-';
    o = std::to_chars(o, out + sizeof out, magnitude, std::chars_format::fixed, kDecimals).ptr;
    // A value that rounds to zero is written without its sign.
    if (negative && std::string_view(out + 1, std::size_t(o - out - 1)).find_first_not_of("0.") == std::string_view::npos)
      return QString::fromLatin1(out + 1, int(o - out - 1));
  }
  return QString::fromLatin1(out, int(o - out));
}

std::optional<double> ParseNumberText(QStringView text, QChar decimalSeparator) {
  qsizetype begin = 0, end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  if (begin == end) return std::nullopt;

  // Value texts fit the buffer on the stack; a longer number is still a number.
  char small[kMaxValueText + 16];
  std::string large;
  char* buffer = small;
  if (end - begin > qsizetype(sizeof small)) {
    large.resize(std::size_t(end - begin));
    buffer = large.data();
  }
  std::size_t length = 0;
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
