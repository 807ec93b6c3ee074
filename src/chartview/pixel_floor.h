// std::floor as the pixel arithmetic needs it, many times per curve:
// without SSE4.1 the library's floor is a dozen instructions, a truncating
// conversion is one. NaN and values beyond 1e15 go to std::floor.
#pragma once

#include <cmath>

namespace chartview {

inline double PixelFloor(double v) {
  if (!(std::abs(v) < 1e15)) return std::floor(v);
  const double t = double(static_cast<long long>(v));
  return t > v ? t - 1 : t;
}

inline double PixelCeil(double v) { return -PixelFloor(-v); }

}  // namespace chartview
