// The automatic axes against what LibreOffice shows for the same data, and
// the number texts of the axis labels.
#include "chartview/axis_scale.h"
#include "chartview/number_format.h"

#include <gtest/gtest.h>

using namespace chartview;

namespace {

// A value-axis case: the data's extent, the expected scale, and a note shown on failure.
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
    {20, 20, 0, 25, 5, "one value: widened to zero"},
    {-5, -5, -6, 0, 1, ""},
    {0, 0, 0, 1, 0.1, "only zeros"},
    {0.001, 0.009, 0, 0.01, 0.001, ""},
};

// Every row uses a default Axis and default rules; the note in `where` tells which row failed.
TEST(AxisScale, ValueAxesAsLibreOfficeScalesThem) {
  for (const ScaleCase& c : kValueAxisCases) {
    const Scale s = AutomaticScale(Axis(), c.dataMin, c.dataMax);
    const std::string where = std::to_string(c.dataMin) + ".." + std::to_string(c.dataMax) + " " + c.why;
    EXPECT_NEAR(s.minimum, c.min, 1e-9) << where;
    EXPECT_NEAR(s.maximum, c.max, 1e-9) << where;
    EXPECT_NEAR(s.step, c.step, 1e-12) << where;
  }
}

TEST(AxisScale, TimeAxisSteps) {
  // Sample times from 01.12.2026 00:00:01 (day 46357), labels with the time of day.
  ScaleRules timeOfDay;
  // At most five intervals and no pull toward zero, so the time axis stays near day 46357. For
  // example, 50 hours with a one-day step give 46356 to 46360, which is four intervals.
  timeOfDay.maxIntervals = 5;
  timeOfDay.towardZero = false;
  const double start = 46357 + 1.0 / 86400;
  const struct {
    double days, min, max, step;
  } cases[] = {
      {49.0 / 1440, 46356.99, 46357.04, 0.01},  // 50 minutes
      {49.0 / 144, 46356.9, 46357.4, 0.1},      // 50 samples of 10 minutes
      {149.0 / 144, 46356.5, 46358.5, 0.5},
      {49.0 / 24, 46356, 46360, 1},             // 50 hours
      {499.0 / 24, 46355, 46380, 5},            // 500 hours
      {99, 46350, 46500, 50},                   // 100 days
  };
  for (const auto& c : cases) {
    // All cases share one start, a second after midnight; only the span changes.
    const Scale s = AutomaticScale(Axis(), start, start + c.days, timeOfDay);
    EXPECT_NEAR(s.minimum, c.min, 1e-7) << c.days;
    EXPECT_NEAR(s.maximum, c.max, 1e-7) << c.days;
    EXPECT_NEAR(s.step, c.step, 1e-9) << c.days;
  }
}

TEST(AxisScale, FixedLimitsAndSteps) {
  Axis fixed;
  fixed.minimumAuto = fixed.maximumAuto = false;
  // With both ends fixed only the step is automatic: 10 to 40 in steps of 5, with ticks at 10, 15
  // and so on up to 40, both ends included.
  fixed.minimum = 10, fixed.maximum = 40;
  Scale s = AutomaticScale(fixed, 14, 26);
  EXPECT_EQ(s.minimum, 10);
  EXPECT_EQ(s.maximum, 40);
  EXPECT_EQ(s.step, 5);
  EXPECT_EQ(TickValues(s), (std::vector<double>{10, 15, 20, 25, 30, 35, 40}));

  Axis stepOnly;
  stepOnly.stepAuto = false;
  stepOnly.step = 3;
  s = AutomaticScale(stepOnly, 14, 26);  // wide: from zero, no limit on intervals
  // The scale starts from zero, and the top is expected at 27, the first multiple of the fixed
  // step 3 at or above 26.
  EXPECT_EQ(s.minimum, 0);
  EXPECT_EQ(s.maximum, 27);
  EXPECT_EQ(s.step, 3);

  Axis onlyMax;
  onlyMax.maximumAuto = false;
  onlyMax.maximum = 10;
  s = AutomaticScale(onlyMax, 20, 30);  // every value above the fixed maximum
  // The minimum is expected below the fixed maximum, which keeps the span positive though none of
  // the data can show.
  EXPECT_LT(s.minimum, 10);
  EXPECT_EQ(s.maximum, 10);
}

TEST(NumberFormat, GeneralAndDateTimeLabels) {
  EXPECT_EQ(NumberFormat().Text(21.6), "21.6");
  // The second argument sets the decimal separator.
  EXPECT_EQ(NumberFormat("General", QLatin1Char(',')).Text(-0.25), "-0,25");
  // Six digits stay plain, with no exponent.
  EXPECT_EQ(NumberFormat().Text(120000), "120000");
  const double noonFirstDecember = 46357.5;
  EXPECT_EQ(NumberFormat("dd.mm.yyyy").Text(noonFirstDecember), "01.12.2026");
  EXPECT_EQ(NumberFormat("dd.mm.yyyy hh:mm:ss").Text(noonFirstDecember + 61.0 / 86400), "01.12.2026 12:01:01");
  // 46357.99999999 is less than a thousandth of a second short of midnight, so the text rounds to
  // 0:00 on the 2nd; the single letters drop leading zeros.
  EXPECT_EQ(NumberFormat("d/m/yy h:mm").Text(46357.99999999), "2/12/26 0:00");
  EXPECT_EQ(NumberFormat("[$-419]dd\\ mmm").Text(46357), "01 12");  // mmm: the month's number here
  EXPECT_TRUE(NumberFormat("dd.mm.yyyy").IsDateTime());
  EXPECT_FALSE(NumberFormat("0.00").IsDateTime());
}

}  // namespace
