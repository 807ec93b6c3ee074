#include "export/number_text.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace export_ {

namespace {

constexpr int kSignificantDigits = 8;
constexpr int kDecimals = 12;
// The longest value text: a sign, the integer digits of the largest double,
// the point and the decimals.
constexpr int kMaxIntegerDigits = std::numeric_limits<double>::max_exponent10 + 1;
constexpr int kMaxValueText = 1 + kMaxIntegerDigits + 1 + kDecimals;

// The units of a number text: UTF-16 characters, or the bytes of a line in
// either encoding of the logger files (a byte at or above 0x80 is no part of a
// number, and no decimal separator unless that separator is ASCII).
inline unsigned Unit(QStringView s, qsizetype i) { return s[i].unicode(); }
inline unsigned Unit(std::string_view s, std::size_t i) { return static_cast<unsigned char>(s[i]); }

// The powers of ten a double holds exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The value text without its sign's special case undone: writes it to `out`
// (kMaxValueText bytes) and returns its length.
std::size_t WriteValueText(double value, char* out) {
  const bool negative = std::signbit(value);
  const double magnitude = std::fabs(value);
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
    o = std::to_chars(o, out + kMaxValueText, magnitude, std::chars_format::fixed, kDecimals).ptr;
    // A value that rounds to zero is written without its sign.
    if (negative &&
        std::string_view(out + 1, std::size_t(o - out - 1)).find_first_not_of("0.") == std::string_view::npos) {
      std::memmove(out, out + 1, std::size_t(o - out - 1));
      --o;
    }
  }
  return std::size_t(o - out);
}

double ReadBackValueText(double value) {
  char text[kMaxValueText];
  const std::size_t length = WriteValueText(value, text);
  double back = 0;
  std::from_chars(text, text + length, back);
  return back;
}

// The usual value text, an optional minus, then at most fifteen digits with
// at most one decimal separator among them: the digits as an integer, which
// a double holds exactly, divided by the exact power of ten of the decimals
// is the correctly rounded value, the one from_chars gives. Nothing for any
// other text.
template <typename Text, typename Pos>
std::optional<double> PlainDecimal(Text text, Pos begin, Pos end, unsigned decimalSeparator) {
  const bool negative = Unit(text, begin) == '-';
  if (negative) ++begin;
  std::int64_t digits = 0;
  int count = 0, decimals = 0;
  bool separatorSeen = false;
  for (Pos i = begin; i < end; ++i) {
    const unsigned c = Unit(text, i);
    if (c >= '0' && c <= '9') {
      if (++count > 15) return std::nullopt;
      digits = digits * 10 + int(c - '0');
      decimals += separatorSeen;
    } else if ((c == '.' || c == decimalSeparator) && !separatorSeen) {
      separatorSeen = true;
    } else {
      return std::nullopt;
    }
  }
  if (count == 0) return std::nullopt;
  const double value = double(digits) / kExactPowersOfTen[decimals];
  return negative ? -value : value;
}

template <typename Text>
std::optional<double> ParseNumberUnits(Text text, unsigned decimalSeparator) {
  using Pos = decltype(text.size());
  Pos begin = 0, end = text.size();
  while (begin < end && Unit(text, begin) <= ' ') ++begin;
  while (end > begin && Unit(text, end - 1) <= ' ') --end;
  if (begin == end) return std::nullopt;
  if (const auto plain = PlainDecimal(text, begin, end, decimalSeparator)) return plain;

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
  for (Pos i = begin; i < end; ++i) {
    const unsigned c = Unit(text, i);
    char ascii;
    if (c == '.' || c == decimalSeparator)
      ascii = '.';
    else if (c >= '0' && c <= '9')
      ascii = char(c), digitSeen = true;
    else if (c == '+' || c == '-' || c == 'e' || c == 'E')
      ascii = char(c);
    else
      return std::nullopt;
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

}  // namespace

QString ValueText(double value) {
  char text[kMaxValueText];
  return QString::fromLatin1(text, qsizetype(WriteValueText(value, text)));
}

double RoundedValue(double value) {
  if (value == 0) return 0;  // "0.000000000000", without a sign
  const double magnitude = std::fabs(value);
  // Most values: the eight significant digits d1..d8 as the integer
  // D = magnitude * 10^k rounded (one rounding, so within 2^-27 of the
  // exact product below 10^8), and the value D / 10^k, which like the text
  // read back is the double nearest to the decimal. A product that lands on
  // the wrong side of 10^7 or 10^8 gives the same D / 10^k as the right
  // exponent would. What lies near a tie goes through the text.
  if (magnitude >= 1e-4 && magnitude < 1e15) {
    // The decimal exponent from the binary one: right or one too small.
    int binaryExponent = 0;
    std::frexp(magnitude, &binaryExponent);
    int exponent = int(std::floor((binaryExponent - 1) * 0.30102999566398120));
    for (int attempt = 0; attempt < 2; ++attempt) {
      const int k = 7 - exponent;
      const double scaled = k >= 0 ? magnitude * kExactPowersOfTen[k] : magnitude / kExactPowersOfTen[-k];
      if (scaled < 1e7) {
        --exponent;
        continue;
      }
      if (scaled >= 1e8) {
        ++exponent;
        continue;
      }
      const double whole = std::floor(scaled);
      const double fraction = scaled - whole;
      if (std::fabs(fraction - 0.5) < 1e-6) break;
      const double digits = fraction > 0.5 ? whole + 1 : whole;
      const double rounded = k >= 0 ? digits / kExactPowersOfTen[k] : digits * kExactPowersOfTen[-k];
      return value < 0 ? -rounded : rounded;
    }
  }
  return ReadBackValueText(value);
}

std::optional<double> ParseNumberText(QStringView text, QChar decimalSeparator) {
  return ParseNumberUnits(text, decimalSeparator.unicode());
}

std::optional<double> ParseNumberBytes(std::string_view bytes, QChar decimalSeparator) {
  const unsigned separator = decimalSeparator.unicode();
  return ParseNumberUnits(bytes, separator < 0x80 ? separator : unsigned('.'));
}

}  // namespace export_
