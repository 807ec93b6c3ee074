// The range and step of a chart axis: what the user fixed, and for the rest
// the same automatic choice LibreOffice makes when it shows the workbook.
#pragma once

#include "chart/chart_description.h"

namespace chart {

struct Scale {
  double minimum = 0, maximum = 1, step = 0.1;
};

// The largest magnitude an axis takes, and the smallest that counts as
// more than zero.
inline constexpr double kLargestAxisValue = 1e300;
inline constexpr double kSmallestAxisValue = 1e-300;

// The automatic rule, as LibreOffice applies it to the value axes of an XY
// chart (found by printing workbooks of varied data with LibreOffice and
// reading the axes of its PDF):
//
//  1. Start from the data's extent; a fixed minimum or maximum replaces its
//     end. Without data the extent is 0..0.
//  2. An automatic end that would cross the fixed other end is moved onto it.
//     An empty extent (minimum = maximum) with both ends automatic is widened
//     to zero: 20..20 gives 0..20, -5..-5 gives -5..0, 0..0 gives 0..1; with
//     one automatic end, that end moves one unit (or to zero) away.
//  3. Wide values to zero (both ends automatic): positive values whose
//     minimum is at most 5/6 of the maximum start at zero (14..26 gives
//     0..26); negative values whose maximum is at least 5/6 of the minimum
//     end at zero.
//  4. Narrow values toward zero: an automatic minimum above zero moves down
//     by half the extent, not below zero (95..99 gives 93..99); an automatic
//     maximum below zero moves up the same way.
//  5. The step (when automatic) is a tenth of the extent rounded up to
//     1, 2 or 5 times a power of ten.
//  6. Automatic ends are rounded outward to whole steps; an end is moved
//     out by one more step when the data come closer to it than 1/20 of
//     the range of steps 3 and 4, unless it is zero (-5..3 gives -6..4,
//     0..19.05 gives 0..22, 0..19 gives 0..20, 0..9.5 gives 0..10, and
//     13.6..19.7, whose range reaches zero, 0..22).
//  7. With an automatic step, more than 10 intervals take the next larger
//     step (1, 2, 5, 10, ...) and steps 6 and 7 are done again.
//
// Extreme numbers (a value or a limit near the largest double, a span near
// the smallest) are brought into the range where every step above is exact
// enough to end: data ends, fixed ends and fixed steps beyond ±1e300 are
// taken as ±1e300 (the curve then leaves the plot at its edge), magnitudes
// below 1e-300 count as zero, and an extent narrower than 1e-12 of its
// largest magnitude is widened to that (the automatic end moves, or the
// maximum when both are fixed). A fixed step above 1e300 is taken as 1e300;
// one too small for the extent leaves the ends where they are (and the axis
// without ticks, see TickValues). Step 7 ends after at most 64 larger steps.
//
// The x axis (the sample times as day counts) follows steps 1, 2 and 5 to
// 7 without the moves toward zero. Its interval limit depends on its labels:
// 5 when they show the time of day (50 hours of samples get a step of one
// day, 20 days a step of five days), 10 when they show dates only, and 3
// when such a date-only axis would need steps shorter than a day.
//
// `dataMinimum` > `dataMaximum` (or NaN) means there are no values.
//
// With `timeSteps` (an axis of day counts), an automatic step under a day
// is a round time instead of 1, 2 or 5 times a power of ten: 1, 2, 5, 10,
// 15 or 30 seconds or minutes, or 1, 2, 3, 6 or 12 hours; the ends, rounded
// to whole steps, then fall on round times too (0.02 days would put the
// ticks at 11:31:12, 12:00:00, 12:28:48; half an hour puts them at 11:30,
// 12:00, 12:30).
struct ScaleRules {
  int maxIntervals = 10;
  bool towardZero = true;  // steps 3 and 4
  bool timeSteps = false;
};
Scale AutomaticScale(const Axis& axis, double dataMinimum, double dataMaximum, const ScaleRules& rules = {});

// The tick values from the scale's minimum to its maximum: the multiples of
// the step inside the range (both ends included when they are multiples),
// or every `every`-th of them from the first. At most `limit` ticks; an
// empty list when there would be more, or when the ends or the step are
// not finite.
std::vector<double> TickValues(const Scale& scale, int limit = 2000, double every = 1);

}  // namespace chart
