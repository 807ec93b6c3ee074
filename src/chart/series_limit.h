// The chart description and the rules both pictures share.
// How many series one chart may hold, and how many a chart's series take in
// the workbook's chart part: a series whose markers LibreOffice would draw
// in the wrong colour is written twice there.
#pragma once

#include "chart/chart_description.h"

#include <vector>

namespace chart {

// Series on one chart, as Excel documents its limit.
inline constexpr int kMaxChartSeries = 255;

// LibreOffice draws a series' markers in its line's colour. A marker drawn
// in strokes only (X, star, plus) whose colour differs from the line's is
// therefore written once more, as a series of markers alone.
bool WrittenWithMarkerCopy(const Series& series);

// The series the workbook's chart part holds for these: one each, two for
// one written with a marker copy.
int WrittenSeriesCount(const std::vector<Series>& series);

}  // namespace chart
