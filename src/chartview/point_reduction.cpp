#include "chartview/point_reduction.h"

#include <cmath>

namespace chartview {

void ReduceToPixelColumns(const std::vector<QPointF>& points, std::vector<QPointF>& out) {
  std::size_t i = 0;
  const std::size_t n = points.size();
  while (i < n) {
    const QPointF& start = points[i];
    if (std::isnan(start.y()) || std::isnan(start.x())) {
      out.push_back(start);
      ++i;
      continue;
    }
    // The run of points in the same pixel column.
    const double column = std::floor(start.x());
    std::size_t lowest = i, highest = i, last = i;
    std::size_t j = i + 1;
    for (; j < n; ++j) {
      const QPointF& p = points[j];
      if (std::isnan(p.y()) || std::isnan(p.x()) || std::floor(p.x()) != column) break;
      if (p.y() < points[lowest].y()) lowest = j;
      if (p.y() > points[highest].y()) highest = j;
      last = j;
    }
    // In drawing order, each once.
    std::size_t keep[4] = {i, std::min(lowest, highest), std::max(lowest, highest), last};
    std::size_t previous = n;
    for (std::size_t k : keep) {
      if (k == previous) continue;
      out.push_back(points[k]);
      previous = k;
    }
    i = j;
  }
}

}  // namespace chartview
