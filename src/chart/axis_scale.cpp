#include "chart/axis_scale.h"

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

// Values this close to a multiple of the step count as on it (floating
// point leaves 20.4 / 0.2 at 101.99999999999999).
constexpr double kOnStep = 1e-9;
// An end of the data closer to the axis end than this part of the data's
// extent counts as touching it.
constexpr double kNearBorder = 1.0 / 20;
// The narrowest extent, as a part of the extent's largest magnitude.
constexpr double kNarrowestExtent = 1e-12;
// More multiples of a step than a double tells apart: the value is one.
constexpr double kWholeMultiples = 4503599627370496.0;  // 2^52
// Step 7 needs a few larger steps at most; this many can never be needed.
constexpr int kMostLargerSteps = 64;

double FloorToStep(double v, double step) {
  const double q = v / step;
  if (!(std::abs(q) < kWholeMultiples)) return v;
  const double r = std::round(q);
  return (std::abs(q - r) < kOnStep ? r : std::floor(q)) * step;
}

double CeilToStep(double v, double step) {
  const double q = v / step;
  if (!(std::abs(q) < kWholeMultiples)) return v;
  const double r = std::round(q);
  return (std::abs(q - r) < kOnStep ? r : std::ceil(q)) * step;
}

// A value within the axes' range: beyond ±kLargestAxisValue it is taken
// as that, below kSmallestAxisValue in magnitude as zero.
double AxisValue(double v) {
  if (!(std::abs(v) >= kSmallestAxisValue)) return 0;
  return std::clamp(v, -kLargestAxisValue, kLargestAxisValue);
}

// 1, 2 or 5 times a power of ten, at least `distance`.
double NiceStep(double distance) {
  const double magnitude = std::pow(10.0, std::floor(std::log10(distance)));
  const double normalized = distance / magnitude;
  if (normalized <= 1 + kOnStep) return magnitude;
  if (normalized <= 2 + kOnStep) return 2 * magnitude;
  if (normalized <= 5 + kOnStep) return 5 * magnitude;
  return 10 * magnitude;
}

// The next step of the 1, 2, 5 series.
double LargerStep(double step) {
  const double magnitude = std::pow(10.0, std::floor(std::log10(step) + kOnStep));
  const double normalized = std::round(step / magnitude);
  if (normalized < 2) return 2 * magnitude;
  if (normalized < 5) return 5 * magnitude;
  return 10 * magnitude;
}

// The round times under a day, in days.
constexpr double kTimeSteps[] = {1.0 / 86400, 2.0 / 86400, 5.0 / 86400, 10.0 / 86400, 15.0 / 86400, 30.0 / 86400,
                                 1.0 / 1440,  2.0 / 1440,  5.0 / 1440,  10.0 / 1440,  15.0 / 1440,  30.0 / 1440,
                                 1.0 / 24,    2.0 / 24,    3.0 / 24,    6.0 / 24,     12.0 / 24};

// The smallest round time at least `distance`; from a day up, NiceStep.
double NiceTimeStep(double distance) {
  for (double step : kTimeSteps)
    if (step >= distance * (1 - kOnStep)) return step;
  return NiceStep(distance);
}

// The next larger round time; from a day up, LargerStep.
double LargerTimeStep(double step) {
  for (double next : kTimeSteps)
    if (next > step * (1 + kOnStep)) return next;
  return step < 1 ? 1 : LargerStep(step);
}

}  // namespace

Scale AutomaticScale(const Axis& axis, double dataMinimum, double dataMaximum, const ScaleRules& rules) {
  const bool hasData = dataMinimum <= dataMaximum;
  const double inputMinimum = hasData ? AxisValue(dataMinimum) : 0, inputMaximum = hasData ? AxisValue(dataMaximum) : 0;
  double lo = axis.minimumAuto ? inputMinimum : AxisValue(axis.minimum);
  double hi = axis.maximumAuto ? inputMaximum : AxisValue(axis.maximum);
  const bool autoLo = axis.minimumAuto, autoHi = axis.maximumAuto;

  // Step 2: an automatic end beyond the fixed one, then an empty extent.
  if (lo > hi) {
    if (autoLo)
      lo = hi;
    else if (autoHi)
      hi = lo;
    else
      std::swap(lo, hi);
  }
  if (lo == hi) {
    if (autoLo && autoHi) {
      if (lo > 0)
        lo = 0;
      else if (hi < 0)
        hi = 0;
      else
        hi = 1;
    } else if (autoLo) {
      lo = hi > 0 ? 0 : hi - 1;
    } else if (autoHi) {
      hi = lo < 0 ? 0 : lo + 1;
    } else {
      hi = lo + 1;  // both fixed and equal: nothing sensible to show
    }
  }
  // An extent too narrow for steps that tell its ends apart.
  const double narrowest = std::max(std::abs(lo), std::abs(hi)) * kNarrowestExtent;
  if (hi - lo < narrowest) {
    if (autoLo && !autoHi)
      lo = hi - narrowest;
    else
      hi = lo + narrowest;
  }

  if (rules.towardZero) {
    // Step 3: wide values to zero.
    if (autoLo && autoHi) {
      if (lo > 0 && lo * 6 <= hi * 5)
        lo = 0;
      else if (hi < 0 && hi * 6 >= lo * 5)
        hi = 0;
    }
    // Step 4: narrow values toward zero.
    const double span = hi - lo;
    if (autoLo && lo > 0) lo = std::max(lo - span / 2, 0.0);
    if (autoHi && hi < 0) hi = std::min(hi + span / 2, 0.0);
  }

  // What counts as touching an end is measured against the range the axis
  // must show, zero included when step 3 brought it in (13.6..19.7 gives
  // 0..25, not 0..20).
  const double extent = hi - lo;
  Scale scale{lo, hi, 0};
  const bool autoStep = axis.stepAuto || !(axis.step > 0);
  const double wanted = (hi - lo) / std::max(rules.maxIntervals, 1);
  double step = !autoStep         ? std::min(axis.step, kLargestAxisValue)
                : rules.timeSteps ? NiceTimeStep(wanted)
                                  : NiceStep(wanted);
  for (int larger = 0;; ++larger) {
    // Step 6: round the automatic ends outward, one more step where the data touch them.
    double axisLo = autoLo ? FloorToStep(lo, step) : lo;
    double axisHi = autoHi ? CeilToStep(hi, step) : hi;
    if (hasData && autoLo && axisLo != 0 && (inputMinimum - axisLo) < extent * kNearBorder) axisLo -= step;
    if (hasData && autoHi && axisHi != 0 && (axisHi - inputMaximum) < extent * kNearBorder) axisHi += step;
    if (!(axisLo < axisHi)) {  // a step so large that both ends round onto one multiple
      if (autoHi)
        axisHi = axisLo + step;
      else
        axisLo = axisHi - step;
    }
    scale = {axisLo, axisHi, step};
    // Step 7: too many intervals for an automatic step.
    if (!autoStep || (axisHi - axisLo) / step <= rules.maxIntervals + kOnStep) break;
    if (larger == kMostLargerSteps || step >= kLargestAxisValue) break;  // as few intervals as can be
    step = rules.timeSteps ? LargerTimeStep(step) : LargerStep(step);
  }
  return scale;
}

std::vector<double> TickValues(const Scale& scale, int limit, double every) {
  std::vector<double> ticks;
  if (!(scale.step > 0) || !(scale.maximum > scale.minimum) || !(every >= 1)) return ticks;
  const double first = CeilToStep(scale.minimum, scale.step);
  const double count = std::floor((scale.maximum - first) / (scale.step * every) + kOnStep) + 1;
  if (!(count <= limit)) return ticks;  // too many, or ends and step beyond the doubles
  for (int i = 0; i < int(count); ++i) {
    double v = first + i * every * scale.step;
    if (std::abs(v) < scale.step * kOnStep) v = 0;  // no "-0" or 1e-17 labels
    ticks.push_back(v);
  }
  return ticks;
}

}  // namespace chart
