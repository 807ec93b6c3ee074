/*
 * Tests how ComputeChannelStatistics and MeanKineticTemperature summarise one channel's samples:
 * the count, the first and last time, the extremes and when they occur, the mean and deviation,
 * the time spent beyond the limits and how many runs go beyond them, the mean kinetic temperature,
 * and for event channels the share of time in each state. Times are serial days, so Hourly spaces
 * its samples kHour apart from serial 45000. Limits are given as {upper, lower}. Each test builds
 * samples by hand and checks only the fields it is about.
 */
#include "export/channel_statistics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Times are in days, so one hour is a twenty-fourth of a day.
constexpr double kHour = 1.0 / 24;

// The values are moved into the struct only after the loop, because the loop reads values.size()
// to make one time per value.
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
  // 5+9+5+1+5+10+9+5+0 = 49 over 9 samples.
  EXPECT_DOUBLE_EQ(*r.mean, 49.0 / 9);
  // The samples at 1 h (9), 5 h (10) and 6 h (9) are above 8, and each counts for the hour up to
  // the next sample.
  EXPECT_NEAR(*r.timeAbove, 3 * kHour, 1e-9);
  EXPECT_NEAR(*r.timeBelow, 1 * kHour, 1e-9) << "the last sample adds no time";
  // There are four runs: above at 1 h, below at 3 h, above at 5–6 h, below at 8 h. The last run
  // counts even though it adds no time.
  EXPECT_EQ(*r.excursions, 4);
  EXPECT_FALSE(r.meanKineticTemperature) << "only for temperatures";
}

TEST(ChannelStatistics, UnevenIntervalsAndRunsThatJumpFromAboveToBelow) {
  ChannelSamples s;
  s.times = {0, 0.5, 0.75, 2.0};  // half a day, a quarter, a day and a quarter
  s.values = {10, -10, 10, 0};
  // Upper 5, lower −5: 10 is above and −10 below, so each change of sample here starts a new run
  // without passing back through the band.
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
  // Excursions are counted only when a limit exists, so the one-sample case gives 0 and the others
  // give none. {1, 3} has mean 2 and squared deviations 1 + 1 = 2; dividing by n − 1 = 1 gives √2.
  // A single sample gives no deviation at all.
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
    // Time above is reported exactly when an upper limit is set.
    EXPECT_EQ(r.timeAbove.has_value(), c.limits.upper.has_value());
    EXPECT_FALSE(r.timeBelow) << "no lower limit, no time below it";
  }
}

TEST(ChannelStatistics, NoSamplesGivesOnlyTheCountAndTheLimits) {
  // With no samples, only the count and the limits passed in come back, even for a temperature
  // channel.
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
  // This recomputes the formula from the comment above directly, with 273.15 as the kelvin offset.
  const double expected = 10000.0 / -std::log((std::exp(-10000 / 293.15) + std::exp(-10000 / 303.15)) / 2) - 273.15;
  EXPECT_NEAR(*mkt, expected, 1e-9);
  EXPECT_NEAR(*mkt, 26.26, 0.005);
  EXPECT_NEAR(*MeanKineticTemperature({25, 25, 25}), 25, 1e-9) << "equal samples give their own temperature";
  // A sample below −273.15 °C gives no result.
  EXPECT_FALSE(MeanKineticTemperature({-300}));
  // The statistics of a temperature channel carry the same value, even with no limits.
  const ChannelStatistics r = ComputeChannelStatistics(Hourly({20, 30}), ChannelKind::Temperature, {});
  EXPECT_NEAR(*r.meanKineticTemperature, expected, 1e-9);
}

TEST(ChannelStatistics, EventChannelGetsTheShareOfTimeInEachState) {
  ChannelSamples s;
  s.times = {0, 1, 4, 5};  // "Есть" for 1 day, "Нет" for 3 days, "Есть" for 1 day, then the end
  s.values = {1, 0, 1, 1};
  s.eventOn = {true, false, true, true};
  // On for 1 + 1 of the 5 days and off for 3 gives 0.4 and 0.6; the last sample, at day 5, adds no
  // time. The limits passed in are dropped for an event channel.
  const ChannelStatistics r = ComputeChannelStatistics(s, ChannelKind::Event, {1.0, 0.0});
  EXPECT_DOUBLE_EQ(*r.shareOn, 0.4);
  EXPECT_DOUBLE_EQ(*r.shareOff, 0.6);
  EXPECT_FALSE(r.minimum) << "an event channel gets no value statistics";
  EXPECT_FALSE(r.limits.upper);
  EXPECT_FALSE(r.excursions);
}
