// Value texts of the export: every finite double gives a fixed-point text
// with twelve decimals that reads back within eight significant digits, and
// the number-text parser takes any text without harm.
#include "export/number_text.h"
#include "workbook/number_text.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

using namespace export_;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size >= sizeof(double)) {
    double value;
    std::memcpy(&value, data, sizeof value);
    if (std::isfinite(value)) {
      const QString text = ValueText(value);
      const qsizetype point = text.indexOf(QLatin1Char('.'));
      if (point < 1 || text.size() - point - 1 != 12) __builtin_trap();
      const auto back = ParseNumberText(text, QLatin1Char(','));
      const auto sheet = workbook::ParseFullStopNumber(text);
      if (!back || !sheet || *back != *sheet) __builtin_trap();
      if (std::fabs(*back - value) > std::fabs(value) * 1e-7 + 1e-12) __builtin_trap();
    }
  }
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  for (QChar separator : {QLatin1Char(','), QLatin1Char('.')}) {
    const auto number = ParseNumberText(text, separator);
    if (number && !std::isfinite(*number)) __builtin_trap();
  }
  return 0;
}
