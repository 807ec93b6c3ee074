// The extent of a chart's values on each axis: what the automatic scales
// and the time axis' label format are chosen from.
#pragma once

#include "chart/chart_description.h"

namespace chart {

// Minimum > maximum: no values.
struct Extents {
  double xMinimum = 1, xMaximum = 0;
  double yMinimum[2] = {1, 1}, yMaximum[2] = {0, 0};
};
Extents MeasureExtents(const ChartDescription& chart);
// Takes in the valid points (neither value missing) of one more series.
void WidenExtents(Extents& e, const Series& s);

}  // namespace chart
