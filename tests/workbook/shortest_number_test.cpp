// The numbers of cells and chart caches are written as std::to_chars writes
// them, byte for byte, whatever path finds the digits.
#include "workbook/ooxml/shortest_number.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

std::string Shortest(double value) {
  char out[32];
  return std::string(out, workbook::ooxml::WriteShortest(out, value));
}

std::string General(double value) {
  char out[32];
  return std::string(out, std::to_chars(out, out + sizeof out, value).ptr);
}

TEST(ShortestNumber, WritesWhatToCharsWrites) {
  for (double v : {0.0,       -0.0,        1.0,     -1.0,
                   100.0,     123000000.0, 1e14,    999999999999999.0,
                   1e15,      1e16,        0.1,     0.0001,
                   1e-5,      1e-7,        1.5e-7,  9.999e-8,
                   12345.678, -0.25,       46023.5, 46023.0 + 61.0 / 86400,
                   1e300,     5e-324})
    EXPECT_EQ(Shortest(v), General(v)) << General(v);

  std::mt19937_64 random(11);
  for (int n = 0; n < 300000; ++n) {
    // Values as the export rounds them: eight significant digits at every magnitude.
    const double digits = double(random() % 100000000);
    const double rounded = digits / std::pow(10.0, int(random() % 30) - 8) * (random() % 2 ? 1 : -1);
    ASSERT_EQ(Shortest(rounded), General(rounded)) << General(rounded);
    // Sample times of whole seconds, and any double at all.
    const double time = double(random() % 3000000) + double(random() % 86400) / 86400;
    ASSERT_EQ(Shortest(time), General(time)) << General(time);
    const std::uint64_t bits = random();
    double any;
    std::memcpy(&any, &bits, sizeof any);
    if (std::isfinite(any)) {
      ASSERT_EQ(Shortest(any), General(any)) << General(any);
    }
  }
}

}  // namespace
