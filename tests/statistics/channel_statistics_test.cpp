#include "statistics/channel_statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace statistics;

namespace {

constexpr double kHour = 1.0 / 24;

ChannelSamples Hourly(std::vector<double> values, double start = 45000) {
  ChannelSamples s;
  for (std::size_t i = 0; i < values.size(); ++i) s.times.push_back(start + double(i) * kHour);
  s.values = std::move(values);
  return s;
}

}  // namespace

TEST(ChannelStatistics, ReadingsCrossingBothLimitsTwice) {
  // Limits 2..8. Hourly samples: above at 1 h (9) and 5-6 h (10, 9), below at
  // 3 h (1) and 8 h (0). Each sample counts until the next, the last for none.
  const ChannelSamples s = Hourly({5, 9, 5, 1, 5, 10, 9, 5, 0});
  const ChannelStatistics r = ComputeChannelStatistics(s, ChannelKind::Other, {8.0, 2.0});
  EXPECT_EQ(r.samples, 9);
  EXPECT_DOUBLE_EQ(r.firstTime, 45000);
  EXPECT_DOUBLE_EQ(r.lastTime, 45000 + 8 * kHour);
  EXPECT_DOUBLE_EQ(*r.minimum, 0);
  EXPECT_DOUBLE_EQ(*r.minimumTime, 45000 + 8 * kHour);
  EXPECT_DOUBLE_EQ(*r.maximum, 10);
  EXPECT_DOUBLE_EQ(*r.maximumTime, 45000 + 5 * kHour) << "the time of the maximum";
  EXPECT_DOUBLE_EQ(*r.mean, 49.0 / 9);
  EXPECT_NEAR(*r.timeAbove, 3 * kHour, 1e-9);
  EXPECT_NEAR(*r.timeBelow, 1 * kHour, 1e-9) << "the last sample adds no time";
  EXPECT_EQ(*r.excursions, 4);
  EXPECT_FALSE(r.meanKineticTemperature) << "only for temperatures";
}

TEST(ChannelStatistics, UnevenIntervalsAndRunsThatJumpFromAboveToBelow) {
  ChannelSamples s;
  s.times = {0, 0.5, 0.75, 2.0};  // half a day, a quarter, a day and a quarter
  s.values = {10, -10, 10, 0};
  const ChannelStatistics r = ComputeChannelStatistics(s, ChannelKind::Other, {5.0, -5.0});
  EXPECT_DOUBLE_EQ(*r.timeAbove, 0.5 + 1.25);
  EXPECT_DOUBLE_EQ(*r.timeBelow, 0.25);
  EXPECT_EQ(*r.excursions, 3) << "above, below and above again are three runs";
}

TEST(ChannelStatistics, SmallAndFlatInputs) {
  struct Case {
    const char* name;
    std::vector<double> values;
    ChannelLimits limits;
    std::optional<double> deviation;
    std::optional<int> excursions;
  };
  const Case cases[] = {
      {"one sample", {3}, {5.0, std::nullopt}, std::nullopt, 0},
      {"all equal", {4, 4, 4, 4}, {}, 0.0, std::nullopt},
      {"two samples", {1, 3}, {}, std::sqrt(2.0), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ChannelStatistics r = ComputeChannelStatistics(Hourly(c.values), ChannelKind::Other, c.limits);
    ASSERT_EQ(r.standardDeviation.has_value(), c.deviation.has_value());
    if (c.deviation) EXPECT_NEAR(*r.standardDeviation, *c.deviation, 1e-12);
    EXPECT_EQ(r.excursions, c.excursions);
    EXPECT_EQ(r.timeAbove.has_value(), c.limits.upper.has_value());
    EXPECT_FALSE(r.timeBelow) << "no lower limit, no time below it";
  }
}

TEST(ChannelStatistics, NoSamplesGivesOnlyTheCountAndTheLimits) {
  const ChannelStatistics r = ComputeChannelStatistics({}, ChannelKind::Temperature, {8.0, 2.0});
  EXPECT_EQ(r.samples, 0);
  EXPECT_FALSE(r.minimum);
  EXPECT_FALSE(r.timeAbove);
  EXPECT_FALSE(r.meanKineticTemperature);
  EXPECT_EQ(*r.limits.upper, 8.0);
}

TEST(ChannelStatistics, MeanKineticTemperatureByTheFormula) {
  // ΔH/R = 83144 / 8.3144 = 10000 K. Samples 20 °C and 30 °C:
  // exp(-10000/293.15) = 1.5320e-15, exp(-10000/303.15) = 4.7200e-15;
  // their mean 3.1260e-15, -ln of it 33.399, 10000 / 33.399 = 299.41 K,
  // that is 26.26 °C, above the arithmetic mean 25.
  const auto mkt = MeanKineticTemperature({20, 30});
  ASSERT_TRUE(mkt);
  const double expected = 10000.0 / -std::log((std::exp(-10000 / 293.15) + std::exp(-10000 / 303.15)) / 2) - 273.15;
  EXPECT_NEAR(*mkt, expected, 1e-9);
  EXPECT_NEAR(*mkt, 26.26, 0.005);
  EXPECT_NEAR(*MeanKineticTemperature({25, 25, 25}), 25, 1e-9) << "equal samples give their own temperature";
  EXPECT_FALSE(MeanKineticTemperature({-300}));
  const ChannelStatistics r = ComputeChannelStatistics(Hourly({20, 30}), ChannelKind::Temperature, {});
  EXPECT_NEAR(*r.meanKineticTemperature, expected, 1e-9);
}

TEST(ChannelStatistics, EventChannelGetsTheShareOfTimeInEachState) {
  ChannelSamples s;
  s.times = {0, 1, 4, 5};  // "Есть" for 1 day, "Нет" for 3 days, "Есть" for 1 day, then the end
  s.values = {1, 0, 1, 1};
  s.eventOn = {true, false, true, true};
  const ChannelStatistics r = ComputeChannelStatistics(s, ChannelKind::Event, {1.0, 0.0});
  EXPECT_DOUBLE_EQ(*r.shareOn, 0.4);
  EXPECT_DOUBLE_EQ(*r.shareOff, 0.6);
  EXPECT_FALSE(r.minimum) << "an event channel gets no value statistics";
  EXPECT_FALSE(r.limits.upper);
  EXPECT_FALSE(r.excursions);
}

// Values near the largest doubles: mean and deviation stay finite and right
// where they can be represented at all.
TEST(ChannelStatistics, HugeValuesGiveFiniteFigures) {
  const double max = std::numeric_limits<double>::max();
  struct Case {
    const char* name;
    std::vector<double> values;
    double mean;
    std::optional<double> deviation;  // empty: beyond any double
  };
  const Case cases[] = {
      {"around 1e155", {1e155, 3e155}, 2e155, std::sqrt(2.0) * 1e155},
      {"around -1e155", {-1e155, -3e155, -2e155}, -2e155, 1e155},
      {"near the largest double", {max, max, max}, max, 0.0},
      {"near the most negative double", {-1.7e308, -1.6e308}, -1.65e308, std::sqrt(0.5) * 1e307},
      {"spanning the whole range", {-1.7e308, 1.7e308}, 0, std::nullopt},
      {"tiny", {1e-320, 3e-320}, 2e-320, std::sqrt(2.0) * 1e-320},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ChannelStatistics r = ComputeChannelStatistics(Hourly(c.values), ChannelKind::Temperature, {});
    ASSERT_TRUE(r.mean);
    EXPECT_TRUE(std::isfinite(*r.mean));
    EXPECT_NEAR(*r.mean, c.mean, std::abs(c.mean) * 1e-12 + 1e-322);
    ASSERT_EQ(r.standardDeviation.has_value(), c.deviation.has_value());
    if (c.deviation) EXPECT_NEAR(*r.standardDeviation, *c.deviation, *c.deviation * 1e-6 + 1e-322);
    if (r.meanKineticTemperature) EXPECT_TRUE(std::isfinite(*r.meanKineticTemperature));
  }
}

// The logger's clock set back: a sample followed by an earlier time stands
// for no time, so durations never go negative and shares stay within 0..1.
TEST(ChannelStatistics, TimeRunningBackwardsCountsOnlyForwardSteps) {
  ChannelSamples s;
  s.times = {10, 11, 9, 10, 12};  // forward 1, back 2, forward 1, forward 2
  s.values = {9, 9, 0, 9, 5};
  const ChannelStatistics r = ComputeChannelStatistics(s, ChannelKind::Other, {8.0, 1.0});
  EXPECT_DOUBLE_EQ(*r.timeAbove, 1 + 0 + 2) << "the step back adds nothing";
  EXPECT_DOUBLE_EQ(*r.timeBelow, 1);
  EXPECT_EQ(*r.excursions, 3);

  ChannelSamples events;
  events.times = {10, 12, 11, 11.5};  // on for 2 days, back 1 day, off for half a day
  events.values = {1, 0, 0, 1};
  events.eventOn = {true, false, false, true};
  const ChannelStatistics e = ComputeChannelStatistics(events, ChannelKind::Event, {});
  ASSERT_TRUE(e.shareOn);
  EXPECT_DOUBLE_EQ(*e.shareOn, 0.8);
  EXPECT_DOUBLE_EQ(*e.shareOff, 0.2);

  events.times = {12, 11, 10};  // only steps back: no time covered
  events.values = {1, 0, 1};
  events.eventOn = {true, false, true};
  const ChannelStatistics none = ComputeChannelStatistics(events, ChannelKind::Event, {});
  EXPECT_FALSE(none.shareOn);
  EXPECT_FALSE(none.shareOff);
}
