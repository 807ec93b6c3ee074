// The extent of a chart's values: only points with both values count, each
// value axis has its own, and a chart without points has none.
#include "chart/value_extents.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

chart::Series SeriesOf(std::vector<double> x, std::vector<double> y, chart::AxisSide axis) {
  chart::Series s;
  s.x = chart::ValueColumn::Owning(std::move(x));
  s.y = chart::ValueColumn::Owning(std::move(y));
  s.axis = axis;
  return s;
}

}  // namespace

TEST(ValueExtents, PointsMissingAValueAreLeftOutAndEachAxisHasItsOwn) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  chart::ChartDescription chart;
  chart.series.push_back(SeriesOf({1, 2, 3, 50}, {10, nan, -5, 7}, chart::AxisSide::Primary));
  chart.series.push_back(SeriesOf({nan, 0.5, 4}, {1000, 60, 40}, chart::AxisSide::Secondary));
  chart.series.push_back(SeriesOf({-100, -200}, {1}, chart::AxisSide::Primary));  // a second x beyond the y values
  const chart::Extents e = chart::MeasureExtents(chart);
  EXPECT_EQ(e.xMinimum, -100);
  EXPECT_EQ(e.xMaximum, 50);
  EXPECT_EQ(e.yMinimum[0], -5);
  EXPECT_EQ(e.yMaximum[0], 10);
  EXPECT_EQ(e.yMinimum[1], 40) << "the point without a time does not count";
  EXPECT_EQ(e.yMaximum[1], 60);

  const chart::Extents none = chart::MeasureExtents(chart::ChartDescription());
  EXPECT_GT(none.xMinimum, none.xMaximum);
  EXPECT_GT(none.yMinimum[1], none.yMaximum[1]);
}
