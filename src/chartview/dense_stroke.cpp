/*
 * Turns a polyline, already in device pixels, into filled pixel rectangles and connecting lines.
 * DenseColumnSpans merges consecutive points with equal x into one Column, and a NaN point ends
 * the current run. AddRun gives each column one rectangle covering its y range, stretched to meet
 * its neighbours.
 */
#include "chartview/dense_stroke.h"

#include "chartview/pixel_floor.h"

#include <algorithm>
#include <cmath>

namespace chartview {

namespace {

// The y values of the consecutive points sharing one x: the first and last in order, and their
// extremes.
struct Column {
  double x, first, last, lowest, highest;
};

// Pixels this far off the device are never shown; a span reaching beyond
// them ends there (a value far beyond a fixed axis end), within an int.
constexpr double kFarOffPixels = 1 << 24;

// The pixels whose centres lie in [from, to), at least one.
std::pair<int, int> PixelRange(double from, double to) {
  // Subtracting 0.5 compares pixel centres rather than pixel edges; the clamp keeps far-off values
  // within an int.
  const int first = int(PixelCeil(std::clamp(from, -kFarOffPixels, kFarOffPixels) - 0.5));
  const int end = std::max(first + 1, int(PixelCeil(std::clamp(to, -kFarOffPixels, kFarOffPixels) - 0.5)));
  return {first, end};
}

bool Adjacent(const Column& a, const Column& b) { return std::abs(b.x - a.x) <= 1.0; }

void AddRun(const std::vector<Column>& run, double half, std::vector<QRect>& spans, std::vector<QLineF>& jumps) {
  for (std::size_t k = 0; k < run.size(); ++k) {
    const Column& c = run[k];
    double lo = c.lowest, hi = c.highest;
    // Adjacent columns reach halfway to each other's facing values, so their rectangles overlap
    // and leave no gap.
    if (k > 0 && Adjacent(run[k - 1], c)) {
      const double join = (run[k - 1].last + c.first) / 2;
      lo = std::min(lo, join), hi = std::max(hi, join);
    } else if (k > 0) {
      // Columns more than a pixel apart are joined by a line instead.
      jumps.emplace_back(run[k - 1].x, run[k - 1].last, c.x, c.first);
    }
    if (k + 1 < run.size() && Adjacent(c, run[k + 1])) {
      const double join = (c.last + run[k + 1].first) / 2;
      lo = std::min(lo, join), hi = std::max(hi, join);
    }
    const auto [left, right] = PixelRange(c.x - half, c.x + half);
    const auto [top, bottom] = PixelRange(lo - half, hi + half);
    spans.emplace_back(left, top, right - left, bottom - top);
  }
}

}  // namespace

void DenseColumnSpans(const std::vector<QPointF>& points, double width, std::vector<QRect>& spans,
                      std::vector<QLineF>& jumps) {
  // Widths below one pixel still fill one pixel.
  const double half = std::max(width, 1.0) / 2;
  std::vector<Column> run;
  for (const QPointF& p : points) {
    if (std::isnan(p.x()) || std::isnan(p.y())) {
      AddRun(run, half, spans, jumps);
      run.clear();
      continue;
    }
    // With points (5,2), (5,7), (5,4), the column keeps first 2, last 4, lowest 2 and highest 7.
    if (!run.empty() && run.back().x == p.x()) {
      Column& c = run.back();
      c.last = p.y();
      c.lowest = std::min(c.lowest, p.y());
      c.highest = std::max(c.highest, p.y());
    } else {
      run.push_back({p.x(), p.y(), p.y(), p.y(), p.y()});
    }
  }
  AddRun(run, half, spans, jumps);
}

}  // namespace chartview
