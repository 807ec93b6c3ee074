// The days of a channel's figures, worked out by hand.
#include "statistics/channel_statistics.h"
#include "statistics/daily_journal.h"
#include "statistics/figure_formats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <iterator>

using namespace statistics;

namespace {

constexpr double kHour = 1.0 / 24;
constexpr double kDay = 45000;  // a midnight

ChannelSamples At(std::vector<double> times, std::vector<double> values, std::vector<bool> on = {}) {
  return {std::move(times), std::move(values), std::move(on)};
}

}  // namespace

TEST(DailyFigures, DayCrossingTheUpperLimitTwiceAndTimeCutAtMidnight) {
  // 22:00 5, 23:30 9 (above until 00:30 the next day), 00:30 7,
  // 12:00 10 (above for an hour), 13:00 6 (the last sample: no time).
  const ChannelSamples s =
      At({kDay - 2 * kHour, kDay - 0.5 * kHour, kDay + 0.5 * kHour, kDay + 12 * kHour, kDay + 13 * kHour},
         {5, 9, 7, 10, 6});
  const ChannelFigures f = ComputeChannelFigures(s, ChannelKind::Temperature, {8.0, 4.0}, true);
  ASSERT_EQ(f.days.size(), 2u);

  const ChannelStatistics& before = f.days[0].figures;
  EXPECT_EQ(f.days[0].day, kDay - 1);
  EXPECT_EQ(before.samples, 2);
  EXPECT_EQ(*before.minimum, 5);
  EXPECT_EQ(*before.maximum, 9);
  EXPECT_NEAR(*before.timeAbove, 0.5 * kHour, 1e-9) << "23:30 to midnight";
  EXPECT_EQ(*before.timeBelow, 0);

  const ChannelStatistics& day = f.days[1].figures;
  EXPECT_EQ(f.days[1].day, kDay);
  EXPECT_EQ(day.samples, 3);
  EXPECT_EQ(*day.minimum, 6);
  EXPECT_NEAR(*day.minimumTime, kDay + 13 * kHour, 1e-9);
  EXPECT_EQ(*day.maximum, 10);
  EXPECT_NEAR(*day.maximumTime, kDay + 12 * kHour, 1e-9);
  EXPECT_DOUBLE_EQ(*day.mean, 23.0 / 3);
  EXPECT_NEAR(*day.timeAbove, 1.5 * kHour, 1e-9) << "midnight to 00:30, then 12:00 to 13:00";
  EXPECT_EQ(*day.excursions, 1) << "a day counts the runs of its own samples";

  // The days add up to the whole range.
  EXPECT_NEAR(*f.whole.timeAbove, *before.timeAbove + *day.timeAbove, 1e-12);
  EXPECT_EQ(f.whole.samples, before.samples + day.samples);
  EXPECT_EQ(*f.whole.excursions, 2);
  EXPECT_DOUBLE_EQ(*f.whole.meanKineticTemperature,
                   *ComputeChannelStatistics(s, ChannelKind::Temperature, {}).meanKineticTemperature);
}

TEST(DailyFigures, DayWithOneSampleGetsItsTimeUntilMidnightAndTheNextDayTheRest) {
  // 23:00 20, the next day 10:00 30 (above 25), the day after 01:00 20.
  const ChannelSamples s = At({kDay + 23 * kHour, kDay + 1 + 10 * kHour, kDay + 2 + kHour}, {20, 30, 20});
  const ChannelFigures f = ComputeChannelFigures(s, ChannelKind::Other, {25.0, std::nullopt}, true);
  ASSERT_EQ(f.days.size(), 3u);
  const ChannelStatistics& single = f.days[1].figures;
  EXPECT_EQ(single.samples, 1);
  EXPECT_EQ(*single.minimum, 30);
  EXPECT_EQ(*single.maximum, 30);
  EXPECT_EQ(*single.mean, 30);
  EXPECT_FALSE(single.standardDeviation) << "one sample has none";
  EXPECT_FALSE(single.interval);
  EXPECT_NEAR(*single.timeAbove, 14 * kHour, 1e-9) << "10:00 to midnight";
  EXPECT_FALSE(single.timeBelow) << "no lower limit";
  EXPECT_NEAR(*f.days[2].figures.timeAbove, 1 * kHour, 1e-9) << "midnight to 01:00 belongs to the next day";
  EXPECT_EQ(*f.days[0].figures.timeAbove, 0);
  EXPECT_NEAR(*f.whole.timeAbove, 15 * kHour, 1e-9);
}

TEST(DailyFigures, EventChannelShareOfEachStatePerDay) {
  // "Есть" 00:00-18:00, "Нет" 18:00-06:00, "Есть" 06:00-12:00, then the end.
  const ChannelSamples s = At({kDay, kDay + 18 * kHour, kDay + 1 + 6 * kHour, kDay + 1 + 12 * kHour}, {1, 0, 1, 1},
                              {true, false, true, true});
  const ChannelFigures f = ComputeChannelFigures(s, ChannelKind::Event, {1.0, 0.0}, true);
  ASSERT_EQ(f.days.size(), 2u);
  EXPECT_DOUBLE_EQ(*f.days[0].figures.shareOn, 0.75);
  EXPECT_DOUBLE_EQ(*f.days[0].figures.shareOff, 0.25);
  EXPECT_DOUBLE_EQ(*f.days[1].figures.shareOn, 0.5) << "6 h of \"Нет\" after midnight, then 6 h of \"Есть\"";
  EXPECT_EQ(f.days[1].figures.samples, 2);
  EXPECT_FALSE(f.days[0].figures.minimum);
  EXPECT_DOUBLE_EQ(*f.whole.shareOn, 24.0 / 36);
}

TEST(DailyFigures, IntervalIsTheMostCommonStepAndGapsDoNotMakeDays) {
  // Quarter-hour steps with one gap of two days: no days for the gap.
  std::vector<double> times;
  times.reserve(9);
  for (int i = 0; i < 8; ++i) times.push_back(kDay + i * 0.25 * kHour);
  times.push_back(kDay + 3);
  const ChannelFigures f =
      ComputeChannelFigures(At(times, std::vector<double>(times.size(), 1.0)), ChannelKind::Other, {}, true);
  ASSERT_TRUE(f.whole.interval);
  EXPECT_NEAR(*f.whole.interval, 0.25 * kHour, 1e-12);
  ASSERT_EQ(f.days.size(), 2u);
  EXPECT_EQ(f.days[1].day, kDay + 3);
}

namespace {

// Whether a time value is the whole second it stands for, to within two ulps:
// a reader that shows hh:mm:ss cuts a value just under the second down to
// the second before.
bool IsWholeSecond(double days) {
  const double exact = std::round(days * 86400) / 86400;
  const double ulp = std::nextafter(exact, 1e300) - exact;
  return std::abs(days - exact) <= 2 * ulp;
}

}  // namespace

TEST(DailyFigures, TimesOfDayAndDurationsAreWholeSeconds) {
  // A year of samples at odd seconds of the day (23:40:00 among them), as
  // the reader makes them: the day plus the seconds of the day / 86400.
  ChannelSamples s;
  const int secondsOfDay[] = {85200, 3661, 45296, 71999, 1, 86399, 60, 50400};
  for (int day = 0; day < 365; ++day) {
    for (std::size_t i = 0; i < std::size(secondsOfDay); ++i) {
      s.times.push_back(double(46000 + day) + secondsOfDay[(i + day) % std::size(secondsOfDay)] / 86400.0);
      s.values.push_back(double((i * 7 + day) % 13));
    }
  }
  std::sort(s.times.begin(), s.times.end());
  const ChannelFigures f = ComputeChannelFigures(s, ChannelKind::Temperature, {9.0, 2.0}, true);
  ASSERT_EQ(f.days.size(), 365u);
  const auto& columns = JournalColumns(ChannelKind::Temperature);
  int checked = 0;
  for (const DayStatistics& day : f.days) {
    for (const JournalColumn& column : columns) {
      const FigureValue value = column.value(day.figures);
      if (&column.format != &figure_format::kTimeOfDay && &column.format != &figure_format::kDuration) continue;
      ASSERT_TRUE(value.isValid()) << column.header;
      EXPECT_TRUE(IsWholeSecond(value.toDouble()))
          << column.header << " of day " << day.day << ": " << std::setprecision(17) << value.toDouble();
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
  EXPECT_TRUE(IsWholeSecond(*f.whole.timeAbove));
  EXPECT_TRUE(IsWholeSecond(*f.whole.timeBelow));
}
