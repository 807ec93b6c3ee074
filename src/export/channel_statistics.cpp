#include "export/channel_statistics.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kKelvinOffset = 273.15;

// Duration that sample i stands for: until the next sample. A step back in
// time (the logger's clock set back) stands for no time.
double Interval(const std::vector<double>& times, std::size_t i) {
  return i + 1 < times.size() ? std::max(times[i + 1] - times[i], 0.0) : 0.0;
}

void AddValueStatistics(const ChannelSamples& s, ChannelStatistics& out) {
  const std::size_t n = s.values.size();
  std::size_t minAt = 0, maxAt = 0;
  double largest = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double v = s.values[i];
    if (v < s.values[minAt]) minAt = i;
    if (v > s.values[maxAt]) maxAt = i;
    largest = std::max(largest, std::abs(v));
  }
  out.minimum = s.values[minAt];
  out.minimumTime = s.times[minAt];
  out.maximum = s.values[maxAt];
  out.maximumTime = s.times[maxAt];

  // Welford's running mean and sum of squared deviations, of the values
  // scaled by a power of two to below 1 in magnitude: the sums cannot
  // overflow even for values near the largest double, and the scaling is
  // exact.
  int exponent = 0;
  if (largest > 0) std::frexp(largest, &exponent);
  double mean = 0, squares = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double v = std::ldexp(s.values[i], -exponent);
    const double delta = v - mean;
    mean += delta / double(i + 1);
    squares += delta * (v - mean);
  }
  out.mean = std::clamp(std::ldexp(mean, exponent), *out.minimum, *out.maximum);
  if (n > 1) {
    // Larger than any double only when the values span nearly the whole range.
    const double deviation = std::ldexp(std::sqrt(std::max(0.0, squares / double(n - 1))), exponent);
    if (std::isfinite(deviation)) out.standardDeviation = deviation;
  }
}

void AddLimitStatistics(const ChannelSamples& s, ChannelStatistics& out) {
  const ChannelLimits& limits = out.limits;
  if (!limits.upper && !limits.lower) return;
  double above = 0, below = 0;
  int runs = 0;
  int previousSide = 0;  // +1 above, -1 below, 0 inside
  for (std::size_t i = 0; i < s.values.size(); ++i) {
    const double v = s.values[i];
    const int side = limits.upper && v > *limits.upper ? 1 : limits.lower && v < *limits.lower ? -1 : 0;
    if (side > 0) above += Interval(s.times, i);
    if (side < 0) below += Interval(s.times, i);
    if (side != 0 && side != previousSide) ++runs;
    previousSide = side;
  }
  if (limits.upper) out.timeAbove = above;
  if (limits.lower) out.timeBelow = below;
  out.excursions = runs;
}

void AddEventShares(const ChannelSamples& s, ChannelStatistics& out) {
  double on = 0, total = 0;
  for (std::size_t i = 0; i < s.times.size(); ++i) {
    const double interval = Interval(s.times, i);
    total += interval;
    if (i < s.eventOn.size() && s.eventOn[i]) on += interval;
  }
  if (total <= 0) return;
  out.shareOn = on / total;
  out.shareOff = 1 - on / total;
}

}  // namespace

std::optional<double> MeanKineticTemperature(const std::vector<double>& celsius) {
  if (celsius.empty()) return std::nullopt;
  const double activation = kMktActivationEnergy / kMktGasConstant;  // kelvin
  // The exponents -ΔH/(R·T) are around -30; the largest is factored out so
  // that the sum of the exponentials neither underflows nor loses digits.
  std::vector<double> exponents;
  exponents.reserve(celsius.size());
  for (double t : celsius) {
    const double kelvin = t + kKelvinOffset;
    if (!(kelvin > 0)) return std::nullopt;
    exponents.push_back(-activation / kelvin);
  }
  const double largest = *std::max_element(exponents.begin(), exponents.end());
  double sum = 0;
  for (double e : exponents) sum += std::exp(e - largest);
  const double logMean = largest + std::log(sum / double(exponents.size()));
  const double mkt = activation / -logMean - kKelvinOffset;
  if (!std::isfinite(mkt)) return std::nullopt;  // temperatures near the largest double
  return mkt;
}

ChannelStatistics ComputeChannelStatistics(const ChannelSamples& samples, ChannelKind kind,
                                           const ChannelLimits& limits) {
  ChannelStatistics out;
  out.samples = int(samples.times.size());
  if (kind != ChannelKind::Event) out.limits = limits;
  if (samples.times.empty()) return out;
  out.firstTime = samples.times.front();
  out.lastTime = samples.times.back();
  if (kind == ChannelKind::Event) {
    AddEventShares(samples, out);
    return out;
  }
  AddValueStatistics(samples, out);
  AddLimitStatistics(samples, out);
  if (kind == ChannelKind::Temperature) out.meanKineticTemperature = MeanKineticTemperature(samples.values);
  return out;
}
