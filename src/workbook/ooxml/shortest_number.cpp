#include "workbook/ooxml/shortest_number.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace workbook::ooxml {

namespace {

// The powers of ten a double holds exactly, as far as a decimal of fifteen
// digits needs them.
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
constexpr double kFifteenDigits = 1e15;

int DigitCount(int n) { return n >= 100 ? 3 : n >= 10 ? 2 : 1; }

}  // namespace

char* WriteShortest(char* out, double value) {
  const double magnitude = std::fabs(value);
  // A decimal D / 10^k with D below 10^15 whose nearest double is the value:
  // every other decimal of fifteen digits or fewer has another nearest
  // double, so D's digits without trailing zeros are the shortest that read
  // back as the value, the very digits the general search finds.
  if (magnitude >= 1e-7 && magnitude < kFifteenDigits) {
    for (int k = 0; k < 16; ++k) {
      const double scaled = magnitude * kPowersOfTen[k];
      if (scaled >= kFifteenDigits) break;
      if (scaled != std::floor(scaled) || scaled / kPowersOfTen[k] != magnitude) continue;
      char digits[16] = {};
      int n = int(std::to_chars(digits, digits + sizeof digits, std::uint64_t(scaled)).ptr - digits);
      int decimals = k;  // zeros after the point go (the product may be whole only at a larger k)
      while (decimals > 0 && digits[n - 1] == '0') --n, --decimals;
      int significant = n;
      while (significant > 1 && digits[significant - 1] == '0') --significant;
      const int point = n - decimals;  // the value is 0.d1d2... * 10^point
      // As printf's %f and %e would write them, the shorter, %f on a tie.
      const int exponent = point - 1;
      const int scientificLength = significant + (significant > 1 ? 1 : 0) + 2 +
                                   (DigitCount(std::abs(exponent)) < 2 ? 2 : DigitCount(std::abs(exponent)));
      const int fixedLength = decimals == 0 ? n : point > 0 ? n + 1 : 2 - point + n;
      char* o = out;
      if (value < 0) *o++ = '-';
      if (fixedLength <= scientificLength) {
        if (decimals == 0) {
          std::memcpy(o, digits, std::size_t(n));
          return o + n;
        }
        if (point > 0) {
          std::memcpy(o, digits, std::size_t(point));
          o += point;
          *o++ = '.';
          std::memcpy(o, digits + point, std::size_t(n - point));
          return o + (n - point);
        }
        *o++ = '0';
        *o++ = '.';
        std::memset(o, '0', std::size_t(-point));
        o += -point;
        std::memcpy(o, digits, std::size_t(n));
        return o + n;
      }
      *o++ = digits[0];
      if (significant > 1) {
        *o++ = '.';
        std::memcpy(o, digits + 1, std::size_t(significant - 1));
        o += significant - 1;
      }
      *o++ = 'e';
      *o++ = exponent < 0 ? '-' : '+';
      const int e = std::abs(exponent);
      if (e < 10) *o++ = '0';
      return std::to_chars(o, o + 4, e).ptr;
    }
  }
  return std::to_chars(out, out + 32, value).ptr;
}

}  // namespace workbook::ooxml
