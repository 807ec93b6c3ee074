#include "statistics/channel_statistics.h"

#include <algorithm>
#include <cmath>

namespace statistics {

namespace {

constexpr double kKelvinOffset = 273.15;
constexpr double kActivation = kMktActivationEnergy / kMktGasConstant;  // kelvin
constexpr double kSecondsPerDay = 86400;
constexpr std::int64_t kSecondsPerDayInt = 86400;

// A sample time (days) as whole seconds since day zero: sample times are
// whole seconds, and every figure of time is computed from these integers.
std::int64_t WholeSeconds(double time) { return std::llround(time * kSecondsPerDay); }

std::int64_t DayOf(std::int64_t seconds) {
  const std::int64_t day = seconds / kSecondsPerDayInt;
  return seconds % kSecondsPerDayInt < 0 ? day - 1 : day;
}

double Days(std::int64_t seconds) { return double(seconds) / kSecondsPerDay; }

// The exponents -ΔH/(R·T) are around -30; the sum of their exponentials
// is kept relative to the largest so far, so that it neither underflows
// nor loses digits.
void AddExponent(double exponent, bool first, double& largest, double& sum) {
  if (first) {
    largest = exponent;
    sum = 1;
  } else if (exponent > largest) {
    sum = sum * std::exp(largest - exponent) + 1;
    largest = exponent;
  } else {
    sum += std::exp(exponent - largest);
  }
}

// Empty for temperatures near the largest double, whose result is beyond the doubles.
std::optional<double> KineticTemperature(double largest, double sum, int count) {
  const double celsius = kActivation / -(largest + std::log(sum / double(count))) - kKelvinOffset;
  if (!std::isfinite(celsius)) return std::nullopt;
  return celsius;
}

}  // namespace

RunningChannelStatistics::RunningChannelStatistics(ChannelKind kind, const ChannelLimits& limits)
    : kind_(kind), limits_(kind == ChannelKind::Event ? ChannelLimits{} : limits) {}

SampleState RunningChannelStatistics::Add(double time, double value, bool eventOn) {
  const bool first = samples_ == 0;
  if (first)
    firstTime_ = time;
  else if (time > lastTime_)
    ++steps_[std::llround((time - lastTime_) * kSecondsPerDay)];
  lastTime_ = time;
  ++samples_;
  if (kind_ == ChannelKind::Event) return {0, eventOn};

  if (first || value < minimum_) minimum_ = value, minimumTime_ = time;
  if (first || value > maximum_) maximum_ = value, maximumTime_ = time;
  int exponent = 0;
  std::frexp(value, &exponent);
  if (value != 0 && exponent > scale_) {
    // A value larger than any so far: the sums move to its scale (powers of two, exact but for underflow).
    mean_ = std::ldexp(mean_, scale_ - exponent);
    squares_ = std::ldexp(squares_, 2 * (scale_ - exponent));
    scale_ = exponent;
  }
  const double scaled = std::ldexp(value, -scale_);
  const double delta = scaled - mean_;
  mean_ += delta / double(samples_);
  squares_ += delta * (scaled - mean_);
  if (kind_ == ChannelKind::Temperature) {
    const double kelvin = value + kKelvinOffset;
    if (kelvin > 0)
      AddExponent(-kActivation / kelvin, first, largestExponent_, exponentSum_);
    else
      kelvinValid_ = false;
  }

  const int side = limits_.upper && value > *limits_.upper ? 1 : limits_.lower && value < *limits_.lower ? -1 : 0;
  if (side != 0 && side != previousSide_) ++runs_;
  previousSide_ = side;
  return {side, eventOn};
}

void RunningChannelStatistics::Cover(const SampleState& state, std::int64_t seconds) {
  covered_ += seconds;
  if (state.on) on_ += seconds;
  if (state.side > 0) above_ += seconds;
  if (state.side < 0) below_ += seconds;
}

ChannelStatistics RunningChannelStatistics::Result() const {
  ChannelStatistics out;
  out.samples = samples_;
  out.limits = limits_;
  if (samples_ == 0) return out;
  out.firstTime = firstTime_;
  out.lastTime = lastTime_;
  // The most common step; of equally common ones the shortest.
  const auto common =
      std::max_element(steps_.begin(), steps_.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  if (common != steps_.end()) out.interval = double(common->first) / kSecondsPerDay;
  if (kind_ == ChannelKind::Event) {
    if (covered_ > 0) {
      out.shareOn = double(on_) / double(covered_);
      out.shareOff = 1 - double(on_) / double(covered_);
    }
    return out;
  }
  out.minimum = minimum_;
  out.minimumTime = minimumTime_;
  out.maximum = maximum_;
  out.maximumTime = maximumTime_;
  out.mean = std::clamp(std::ldexp(mean_, scale_), minimum_, maximum_);
  if (samples_ > 1) {
    // Beyond the doubles only when the values span nearly their whole range: then left out.
    const double deviation = std::ldexp(std::sqrt(std::max(0.0, squares_ / double(samples_ - 1))), scale_);
    if (std::isfinite(deviation)) out.standardDeviation = deviation;
  }
  if (kind_ == ChannelKind::Temperature && kelvinValid_)
    out.meanKineticTemperature = KineticTemperature(largestExponent_, exponentSum_, samples_);
  if (limits_.upper) out.timeAbove = Days(above_);
  if (limits_.lower) out.timeBelow = Days(below_);
  if (limits_.upper || limits_.lower) out.excursions = runs_;
  return out;
}

std::optional<double> MeanKineticTemperature(const std::vector<double>& celsius) {
  if (celsius.empty()) return std::nullopt;
  double largest = 0, sum = 0;
  for (std::size_t i = 0; i < celsius.size(); ++i) {
    const double kelvin = celsius[i] + kKelvinOffset;
    if (!(kelvin > 0)) return std::nullopt;
    AddExponent(-kActivation / kelvin, i == 0, largest, sum);
  }
  return KineticTemperature(largest, sum, int(celsius.size()));
}

ChannelFigures ComputeChannelFigures(const ChannelSamples& samples, ChannelKind kind, const ChannelLimits& limits,
                                     bool daily) {
  RunningChannelStatistics whole(kind, limits);
  std::map<long long, RunningChannelStatistics> days;
  const std::size_t n = std::min(samples.times.size(), samples.values.size());
  SampleState previous;
  std::int64_t previousSecond = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double time = samples.times[i];
    const std::int64_t second = WholeSeconds(time);
    const bool on = i < samples.eventOn.size() && samples.eventOn[i];
    RunningChannelStatistics* today = nullptr;
    if (daily) today = &days.try_emplace(DayOf(second), kind, limits).first->second;
    if (i > 0) {
      // The previous sample stands for the time until this one.
      const std::int64_t from = previousSecond;
      // A step back in time (the logger's clock set back) stands for no time.
      whole.Cover(previous, std::max<std::int64_t>(second - from, 0));
      if (daily && second > from) {
        // Its day gets the part up to midnight, this sample's day the part
        // after its midnight; days between them have no samples.
        const std::int64_t fromDay = DayOf(from), toDay = DayOf(second);
        days.at(fromDay).Cover(previous, std::min(second, (fromDay + 1) * kSecondsPerDayInt) - from);
        if (toDay > fromDay) today->Cover(previous, second - toDay * kSecondsPerDayInt);
      }
    }
    previous = whole.Add(time, samples.values[i], on);
    if (today) today->Add(time, samples.values[i], on);
    previousSecond = second;
  }
  ChannelFigures out;
  out.whole = whole.Result();
  for (const auto& [day, figures] : days) out.days.push_back({double(day), figures.Result()});
  return out;
}

ChannelStatistics ComputeChannelStatistics(const ChannelSamples& samples, ChannelKind kind,
                                           const ChannelLimits& limits) {
  return ComputeChannelFigures(samples, kind, limits, false).whole;
}

}  // namespace statistics
