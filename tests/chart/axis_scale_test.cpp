// The automatic axes against what LibreOffice shows for the same data, and
// the number texts of the axis labels.
#include "chart/axis_scale.h"
#include "chart/number_format.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace chart;

namespace {

// One row of the value-axis table: the data's extent, the scale expected for it, and a note
// printed when the row fails.
struct ScaleCase {
  double dataMin, dataMax;
  double min, max, step;
  const char* why;
};

// Each row was read off LibreOffice's PDF of a workbook with these values.
const ScaleCase kValueAxisCases[] = {
    {14, 26, 0, 30, 5, "wide values start at zero"},
    {83.3, 100, 0, 120, 20, "minimum at 5/6 of the maximum: still wide"},
    {83.4, 100, 75, 105, 5, "just above 5/6: narrow, moved down by half the extent"},
    {95, 99, 93, 100, 1, "narrow toward zero; the data touch the top step"},
    {96, 99, 94.5, 99.5, 0.5, "half steps"},
    {20.5, 21.5, 20, 21.6, 0.2, "a top 1/16 of the range away stays"},
    {20.4, 21.5, 19.8, 21.6, 0.2, ""},
    {1000, 1001, 999.4, 1001.2, 0.2, ""},
    {1.01, 1.02, 1.004, 1.022, 0.002, "small steps"},
    {-100, -83, -120, 0, 20, "wide negative values end at zero"},
    {-100, -84, -105, -75, 5, "narrow negative values move up"},
    {-5, 3, -6, 4, 1, "ends on steps move out by one"},
    {-0.5, 0.5, -0.6, 0.6, 0.2, "more than 10 intervals take the next step"},
    {0, 9.5, 0, 10, 1, "10 intervals are allowed; zero never moves"},
    {0, 10.5, 0, 12, 2, ""},
    {0, 19, 0, 20, 2, "exactly 1/20 of the range from the end stays"},
    {0, 19.05, 0, 25, 5, "closer than 1/20 moves out, then 11 intervals"},
    {0, 41, 0, 45, 5, ""},
    {13.6, 19.7, 0, 25, 5, "touching measured against the range from zero"},
    {20, 20, 0, 25, 5, "one value: widened to zero"},
    {-5, -5, -6, 0, 1, ""},
    {0, 0, 0, 1, 0.1, "only zeros"},
    {0.001, 0.009, 0, 0.01, 0.001, ""},
};

// Each row runs through AutomaticScale with a default Axis and default rules. Ends are compared to
// 1e-9 and the step to 1e-12, so steps as small as 0.002 are still checked exactly.
TEST(AxisScale, ValueAxesAsLibreOfficeScalesThem) {
  for (const ScaleCase& c : kValueAxisCases) {
    const Scale s = AutomaticScale(Axis(), c.dataMin, c.dataMax);
    // The failure message names the row by its extent and note, because one test covers the whole
    // table.
    const std::string where = std::to_string(c.dataMin) + ".." + std::to_string(c.dataMax) + " " + c.why;
    EXPECT_NEAR(s.minimum, c.min, 1e-9) << where;
    EXPECT_NEAR(s.maximum, c.max, 1e-9) << where;
    EXPECT_NEAR(s.step, c.step, 1e-12) << where;
  }
}

TEST(AxisScale, TimeAxisSteps) {
  // Sample times from 01.12.2026 00:00:01 (day 46357), labels with the time of day.
  ScaleRules timeOfDay;
  // At most five intervals and no pull toward zero, so the scale stays around day 46357 instead of
  // starting at 0. For 50 minutes the expected step is 0.01 days, and 46356.99 to 46357.04 spans
  // 0.05 days, which is exactly five steps.
  timeOfDay.maxIntervals = 5;
  timeOfDay.towardZero = false;
  const double start = 46357 + 1.0 / 86400;
  const struct {
    double days, min, max, step;
  } cases[] = {
      {49.0 / 1440, 46356.99, 46357.04, 0.01},  // 50 minutes
      {49.0 / 144, 46356.9, 46357.4, 0.1},      // 50 samples of 10 minutes
      {149.0 / 144, 46356.5, 46358.5, 0.5},
      {49.0 / 24, 46356, 46360, 1},   // 50 hours
      {499.0 / 24, 46355, 46380, 5},  // 500 hours
      {99, 46350, 46500, 50},         // 100 days
  };
  for (const auto& c : cases) {
    // Every case starts at the same instant and only the span grows, so the expected step climbs
    // from 0.01 to 50 days.
    const Scale s = AutomaticScale(Axis(), start, start + c.days, timeOfDay);
    EXPECT_NEAR(s.minimum, c.min, 1e-7) << c.days;
    EXPECT_NEAR(s.maximum, c.max, 1e-7) << c.days;
    EXPECT_NEAR(s.step, c.step, 1e-9) << c.days;
  }
}

TEST(AxisScale, TimeStepsUnderADayAreRoundTimesAndTheEndsWholeSteps) {
  // From 01.12.2026 11:40:00 on, five intervals at most: a step of 0.02
  // days would put ticks at 11:31:12, 12:00:00, 12:28:48.
  ScaleRules rules;
  rules.maxIntervals = 5;
  rules.towardZero = false;
  // timeSteps is set on top of the five-interval limit; the cases expect steps of whole seconds,
  // minutes and hours, such as 30 s, 15 min or 6 h.
  rules.timeSteps = true;
  // 11:40 as a fraction of a day, 700 minutes out of 1440, added to day 46357.
  const double start = 46357 + (11 * 60 + 40) / 1440.0;
  const struct {
    double seconds, step;
  } cases[] = {
      {90, 30},          {20 * 60, 10 * 60},    {40 * 60, 15 * 60},     {2.4 * 3600, 3600}, {3 * 3600, 3600},
      {8 * 3600, 10800}, {13 * 3600, 6 * 3600}, {26 * 3600, 12 * 3600}, {2 * 86400, 86400}, {7 * 86400, 2 * 86400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    const Scale s = AutomaticScale(Axis(), start, start + c.seconds / 86400, rules);
    // Steps are compared in seconds. For example, 90 s of data with the expected 30 s step gives
    // three intervals.
    EXPECT_NEAR(s.step * 86400, c.step, 1e-6);
    for (double end : {s.minimum, s.maximum}) {
      // An end counts as whole when its day number divided by the step lies within 1e-6 of an
      // integer, so both ends sit on the step's grid and are not merely a step apart.
      const double steps = end / s.step;
      EXPECT_NEAR(steps, std::round(steps), 1e-6) << "an end on a whole step";
    }
    for (double tick : TickValues(s)) {
      const double seconds = tick * 86400;
      // Ticks are checked in seconds since day 0, about 4e9 for these dates, so the tolerance is
      // an absolute thousandth of a second.
      EXPECT_NEAR(seconds, std::round(seconds / (s.step * 86400)) * s.step * 86400, 1e-3) << "a tick on a round time";
    }
    // Round ends must still enclose the data: the minimum at or before 11:40, the maximum at or
    // after the last sample.
    EXPECT_LE(s.minimum, start);
    EXPECT_GE(s.maximum, start + c.seconds / 86400);
  }
}

TEST(AxisScale, FixedLimitsAndSteps) {
  Axis fixed;
  // Both ends are fixed and the step is left automatic: 10 to 40 gets a step of 5, six intervals,
  // with ticks at every step including both ends.
  fixed.minimumAuto = fixed.maximumAuto = false;
  fixed.minimum = 10, fixed.maximum = 40;
  Scale s = AutomaticScale(fixed, 14, 26);
  EXPECT_EQ(s.minimum, 10);
  EXPECT_EQ(s.maximum, 40);
  EXPECT_EQ(s.step, 5);
  EXPECT_EQ(TickValues(s), (std::vector<double>{10, 15, 20, 25, 30, 35, 40}));

  Axis stepOnly;
  // Only the step is fixed; the ends are still chosen around it.
  stepOnly.stepAuto = false;
  stepOnly.step = 3;
  // Wide: from zero, no limit on intervals; 26 is closer to 27 than 1/20
  // of the range from zero, so the top moves out a step.
  s = AutomaticScale(stepOnly, 14, 26);
  EXPECT_EQ(s.minimum, 0);
  EXPECT_EQ(s.maximum, 30);
  EXPECT_EQ(s.step, 3);

  Axis onlyMax;
  onlyMax.maximumAuto = false;
  onlyMax.maximum = 10;
  s = AutomaticScale(onlyMax, 20, 30);  // every value above the fixed maximum
  // The minimum must fall below the fixed maximum, so the scale keeps a positive span even though
  // it cannot show any of the data.
  EXPECT_LT(s.minimum, 10);
  EXPECT_EQ(s.maximum, 10);
}

// Values, limits and fixed ends at the edges of the doubles: every scale
// ends, has finite ends and a positive step, covers what it can of the data
// and gives a bounded, finite list of ticks.
TEST(AxisScale, ExtremeNumbersGiveFiniteScalesThatEnd) {
  // The largest finite double and the smallest subnormal, used below as data and as fixed ends.
  const double max = std::numeric_limits<double>::max(), tiny = std::numeric_limits<double>::denorm_min();
  Axis fixedEnds;
  fixedEnds.minimumAuto = fixedEnds.maximumAuto = false;
  // Fixed ends of -1e308 and 1e308 are each finite, but their difference, 2e308, is above the
  // largest double.
  fixedEnds.minimum = -1e308;
  fixedEnds.maximum = 1e308;
  Axis fixedTinyStep;
  fixedTinyStep.stepAuto = false;
  // A step of 1e-300 on data from -5e300 to 5e300 would need about 1e601 intervals.
  fixedTinyStep.step = 1e-300;
  Axis fixedHugeStep;
  fixedHugeStep.stepAuto = false;
  fixedHugeStep.step = max;
  Axis fixedTinyMaximum;
  fixedTinyMaximum.maximumAuto = false;
  // 1e-320 is below the smallest normal double, so this fixed maximum is a subnormal.
  fixedTinyMaximum.maximum = 1e-320;
  const struct {
    const char* why;
    Axis axis;
    double dataMin, dataMax;
    // Data past 1e300 only have to be covered up to 1e300 or down to -1e300, which leaves the
    // scale room to stay finite.
    double shownMin, shownMax;  // must lie inside the scale
  } cases[] = {
      {"a limit of 1.7e308 with ordinary values", Axis(), 20, 1.7e308, 20, 1e300},
      {"one sample of 1.7e308", Axis(), 1.7e308, 1.7e308, 0, 1e300},
      {"the largest double", Axis(), max, max, 0, 1e300},
      {"both ends of the doubles", Axis(), -max, max, -1e300, 1e300},
      {"the most negative double", Axis(), -max, -1, -1e300, -1},
      {"axis limits of plus and minus 1e308", fixedEnds, 0, 1, -1e300, 1e300},
      {"all zero and a limit of 1e-320", Axis(), 0, 1e-320, 0, 0},
      {"the smallest span", Axis(), 1, std::nextafter(1.0, 2.0), 1, 1},
      {"the smallest subnormal", Axis(), tiny, 2 * tiny, 0, 0},
      {"a fixed maximum of 1e-320", fixedTinyMaximum, 0, 0, 0, 0},
      {"a fixed step far too small", fixedTinyStep, -5e300, 5e300, -1e300, 1e300},
      {"a fixed step of the largest double", fixedHugeStep, 1, 2, 1, 2},
      {"a huge span near the largest doubles", Axis(), 1e300, max, 1e300, 1e300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Each case is tried with three interval limits, because the chosen step depends on the limit.
    for (int intervals : {3, 5, 10}) {
      ScaleRules rules;
      rules.maxIntervals = intervals;
      const Scale s = AutomaticScale(c.axis, c.dataMin, c.dataMax, rules);
      // ASSERT ends this case at a non-finite scale, so the comparisons below never run on
      // infinities or NaN.
      ASSERT_TRUE(std::isfinite(s.minimum) && std::isfinite(s.maximum) && std::isfinite(s.step));
      EXPECT_LT(s.minimum, s.maximum);
      EXPECT_TRUE(std::isfinite(s.maximum - s.minimum)) << "a span the painter can divide by";
      EXPECT_GT(s.step, 0);
      EXPECT_LE(s.minimum, c.shownMin);
      EXPECT_GE(s.maximum, c.shownMax);
      const std::vector<double> ticks = TickValues(s);
      // The tick list is held to 2000 entries whatever scale came out.
      EXPECT_LE(ticks.size(), 2000u);
      for (double t : ticks) EXPECT_TRUE(std::isfinite(t));
    }
  }
}

TEST(AxisScale, TicksOfAnyScaleAreBoundedAndFinite) {
  const double max = std::numeric_limits<double>::max(), inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Scales built by hand with infinite, NaN, huge and subnormal fields, passed straight to
  // TickValues without going through AutomaticScale.
  const Scale scales[] = {{-max, max, 1},     {-max, max, max}, {0, 1, 1e-300}, {0, inf, 1},
                          {-inf, 0, inf},     {0, 1, nan},      {nan, 1, 0.1},  {1e300, 1e300 + 1e285, 1e284},
                          {0, 1e-320, 1e-321}};
  for (const Scale& s : scales) {
    const std::vector<double> ticks = TickValues(s);
    EXPECT_LE(ticks.size(), 2000u) << s.minimum << ".." << s.maximum << " step " << s.step;
    for (double t : ticks) EXPECT_TRUE(std::isfinite(t));
  }
  // A span of 1 in steps of 1e-300 would need about 1e300 ticks. Past the limit the expected list
  // is empty rather than cut short.
  EXPECT_EQ(TickValues({0, 1, 1e-300}).size(), 0u) << "more ticks than the limit: none";
}

TEST(NumberFormat, GeneralAndDateTimeLabels) {
  EXPECT_EQ(NumberFormat().Text(21.6), "21.6");
  // The second argument sets the decimal separator, here a comma.
  EXPECT_EQ(NumberFormat("General", QLatin1Char(',')).Text(-0.25), "-0,25");
  // A General number of six digits is written out in full, without an exponent.
  EXPECT_EQ(NumberFormat().Text(120000), "120000");
  const double noonFirstDecember = 46357.5;
  EXPECT_EQ(NumberFormat("dd.mm.yyyy").Text(noonFirstDecember), "01.12.2026");
  // 61 seconds after noon, written out with seconds.
  EXPECT_EQ(NumberFormat("dd.mm.yyyy hh:mm:ss").Text(noonFirstDecember + 61.0 / 86400), "01.12.2026 12:01:01");
  // 46357.99999999 is less than a thousandth of a second before the next midnight, so the text
  // rounds to 0:00 on 2 December. d, m and h drop leading zeros, and yy keeps two digits.
  EXPECT_EQ(NumberFormat("d/m/yy h:mm").Text(46357.99999999), "2/12/26 0:00");
  EXPECT_EQ(NumberFormat("[$-419]dd\\ mmm").Text(46357), "01 12");  // mmm: the month's number here
  EXPECT_TRUE(NumberFormat("dd.mm.yyyy").IsDateTime());
  EXPECT_FALSE(NumberFormat("0.00").IsDateTime());
  // Day counts beyond the years 1..9999 are shown as numbers.
  EXPECT_EQ(NumberFormat("dd.mm.yyyy").Text(2958465), "31.12.9999");
  // 1e300 lies past the last day of year 9999, so the date format gives the number in exponent
  // form instead.
  EXPECT_EQ(NumberFormat("dd.mm.yyyy").Text(1e300), "1E+300");
  EXPECT_EQ(NumberFormat("dd.mm.yyyy hh:mm").Text(-1.7e308), "-1.7E+308");
}

}  // namespace
