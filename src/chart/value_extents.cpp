/*
 * Grows the x extent, and the y extent of each series' value axis, over the series' points; a
 * range still empty (minimum above maximum) starts at the first value it meets.
 */
#include "chart/value_extents.h"

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

void Widen(double& lo, double& hi, double v) {
  if (lo > hi)
    lo = hi = v;
  else
    lo = std::min(lo, v), hi = std::max(hi, v);
}

}  // namespace

void WidenExtents(Extents& e, const Series& s) {
  // Pairs past the end of the shorter column are ignored.
  const std::size_t n = std::min(s.x.count, s.y.count);
  const int a = int(s.axis);
  double xlo = e.xMinimum, xhi = e.xMaximum, ylo = e.yMinimum[a], yhi = e.yMaximum[a];
  for (std::size_t i = 0; i < n; ++i) {
    const double x = s.x[i], y = s.y[i];
    // A NaN in either coordinate leaves both extents unchanged, so the x extent never counts a
    // time that has no value.
    if (std::isnan(x) || std::isnan(y)) continue;
    Widen(xlo, xhi, x);
    Widen(ylo, yhi, y);
  }
  e.xMinimum = xlo, e.xMaximum = xhi, e.yMinimum[a] = ylo, e.yMaximum[a] = yhi;
}

Extents MeasureExtents(const ChartDescription& chart) {
  Extents e;
  for (const Series& s : chart.series) WidenExtents(e, s);
  return e;
}

}  // namespace chart
