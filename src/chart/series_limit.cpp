/*
 * Counts the series a chart part holds: a series with an X, star or plus marker whose outline RGB
 * differs from its line's counts twice.
 */
#include "chart/series_limit.h"

namespace chart {

bool WrittenWithMarkerCopy(const Series& series) {
  const MarkerShape shape = series.marker.shape;
  if (shape != MarkerShape::X && shape != MarkerShape::Star && shape != MarkerShape::Plus) return false;
  return series.marker.foreground.rgb() != series.colour.rgb();
}

int WrittenSeriesCount(const std::vector<Series>& series) {
  int count = 0;
  for (const Series& s : series) count += WrittenWithMarkerCopy(s) ? 2 : 1;
  return count;
}

}  // namespace chart
