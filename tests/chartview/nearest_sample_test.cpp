// The read-out's nearest sample: found by halving when the times ascend,
// the same answer as looking at every sample; and a curve's time span.
#include "chartview/nearest_sample.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace chartview;

namespace {

const double gap = std::nan("");  // a sample without a value

chart::Series SeriesOf(std::vector<double> x, std::vector<double> y) {
  chart::Series s;
  s.x = chart::ValueColumn::Owning(std::move(x));
  s.y = chart::ValueColumn::Owning(std::move(y));
  return s;
}

}  // namespace

TEST(NearestSample, HalvingFindsWhatTheFullScanFinds) {
  // Times with a repeated one, values with gaps at the start, inside and at the end.
  const chart::Series s = SeriesOf({1, 2, 3, 3, 4, 6, 7, 9, 10}, {gap, 20, 30, 31, gap, gap, 70, 90, gap});
  ASSERT_TRUE(TimesAscend(s));
  EXPECT_EQ(TimeSpan(s), std::make_pair(2.0, 9.0)) << "from the first to the last sample with a value";
  struct Case {
    double t;
    double expected;
  };
  const Case cases[] = {
      {-5, 20}, {1, 20},   {2, 20},   {2.5, 20}, {2.6, 30}, {3, 30},  {4.9, 30},
      {5, 30},  {5.1, 70}, {6.5, 70}, {8, 70},   {8.1, 90}, {10, 90}, {99, 90},
  };
  for (const Case& c : cases) {
    const auto halving = ValueNearestInTime(s, c.t, true), scan = ValueNearestInTime(s, c.t, false);
    ASSERT_TRUE(halving && scan) << c.t;
    EXPECT_EQ(*halving, c.expected) << "t = " << c.t;
    EXPECT_EQ(*scan, c.expected) << "t = " << c.t;
  }
}

TEST(NearestSample, TimesThatDoNotAscendAreScannedAndNoValueGivesNothing) {
  EXPECT_FALSE(TimesAscend(SeriesOf({1, 3, 2}, {1, 3, 2})));
  EXPECT_FALSE(TimesAscend(SeriesOf({1, gap, 3}, {1, 2, 3})));
  const chart::Series backwards = SeriesOf({5, 1, 3}, {50, 10, 30});
  EXPECT_EQ(*ValueNearestInTime(backwards, 2.9, false), 30);
  EXPECT_EQ(TimeSpan(backwards), std::make_pair(1.0, 5.0));
  EXPECT_FALSE(TimeSpan(SeriesOf({1, 2}, {gap, gap})));
  EXPECT_FALSE(ValueNearestInTime(SeriesOf({1, 2}, {gap, gap}), 1.5, true));
  EXPECT_FALSE(ValueNearestInTime(SeriesOf({}, {}), 1.5, true));
}
