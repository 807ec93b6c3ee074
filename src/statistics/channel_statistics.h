// Statistics: per-channel and per-day figures of the exported samples.
// Statistics of one exported channel over the visualised range, computed
// from the values the data sheet holds (after corrections and smoothing).
// Times are day counts (days since 30.12.1899, time of day as the fraction);
// durations are days too.
#pragma once

#include <cstdint>

#include <map>
#include <optional>
#include <vector>

namespace statistics {

// The logger's own limits of a channel, as its file gives them.
struct ChannelLimits {
  std::optional<double> upper;
  std::optional<double> lower;
};

// How a channel is summed up: temperatures also get the mean kinetic
// temperature; event channels ("Есть"/"Нет") get the share of time in each
// state instead of the value statistics.
enum class ChannelKind { Temperature, Other, Event };

struct ChannelSamples {
  std::vector<double> times;   // as the file lists them: ascending unless the logger's clock was set back
  std::vector<double> values;  // one per time
  std::vector<bool> eventOn;   // event channels: one per time, true for "Есть"
};

struct ChannelStatistics {
  int samples = 0;
  double firstTime = 0, lastTime = 0;
  // The logger's sample interval: the most common step between two
  // samples, to the second. Empty with fewer than two samples.
  std::optional<double> interval;
  // Value statistics (not for event channels, and only with samples).
  std::optional<double> minimum, minimumTime, maximum, maximumTime, mean;
  // Sample standard deviation: needs two samples; empty when it exceeds the
  // largest double (values spanning nearly the whole range of doubles).
  std::optional<double> standardDeviation;
  std::optional<double> meanKineticTemperature;  // temperature channels, in °C
  // Limits: each sample counts for the interval until the next sample (the
  // last sample for none, a sample followed by an earlier time for none).
  // Empty without the limit.
  ChannelLimits limits;
  std::optional<double> timeAbove, timeBelow;
  std::optional<int> excursions;  // runs of consecutive samples outside a limit
  // Event channels: share of the covered time in each state (0..1); empty
  // when the samples cover no time.
  std::optional<double> shareOn, shareOff;
};

// The figures of one calendar day: its samples, and of the time each sample
// stands for the part that falls inside the day.
struct DayStatistics {
  double day = 0;  // day count of the day's midnight
  ChannelStatistics figures;
};

// The whole range and, when asked, each calendar day with samples, in
// order of the days.
struct ChannelFigures {
  ChannelStatistics whole;
  std::vector<DayStatistics> days;
};

// Activation energy and gas constant of the mean kinetic temperature.
inline constexpr double kMktActivationEnergy = 83144;  // J/mol
inline constexpr double kMktGasConstant = 8.3144;      // J/(mol·K)

// Where a sample stands: above (+1), below (-1) or inside (0) the limits,
// and its event state.
struct SampleState {
  int side = 0;
  bool on = false;
};

// The statistics of a channel built up one sample at a time, so that the
// whole range and every day are summed by the same rules. A sample adds its
// value; the time it stands for is credited to its state apart, as the
// caller divides it (until the next sample, cut at midnight for a day).
class RunningChannelStatistics {
public:
  RunningChannelStatistics(ChannelKind kind, const ChannelLimits& limits);
  SampleState Add(double time, double value, bool eventOn);
  void Cover(const SampleState& state, std::int64_t seconds);
  ChannelStatistics Result() const;

private:
  ChannelKind kind_;
  ChannelLimits limits_;
  int samples_ = 0;
  double firstTime_ = 0, lastTime_ = 0;
  std::map<long long, int> steps_;  // step in seconds -> how often
  double minimum_ = 0, minimumTime_ = 0, maximum_ = 0, maximumTime_ = 0;
  // Welford's running mean and sum of squared deviations, of the values
  // divided by 2^scale_: below 1 in magnitude, so that neither can overflow.
  double mean_ = 0, squares_ = 0;
  int scale_ = -1100;                             // below any double's exponent until the first value
  double largestExponent_ = 0, exponentSum_ = 0;  // mean kinetic temperature, see MeanKineticTemperature
  bool kelvinValid_ = true;
  // Covered time in whole seconds, so that every duration written is an exact second.
  std::int64_t above_ = 0, below_ = 0, on_ = 0, covered_ = 0;
  int runs_ = 0, previousSide_ = 0;
};

ChannelStatistics ComputeChannelStatistics(const ChannelSamples& samples, ChannelKind kind,
                                           const ChannelLimits& limits);

// The same pass, with the days when `daily`.
ChannelFigures ComputeChannelFigures(const ChannelSamples& samples, ChannelKind kind, const ChannelLimits& limits,
                                     bool daily);

// Mean kinetic temperature in °C of equally weighted samples in °C:
// Tk = (ΔH/R) / -ln(mean of exp(-ΔH / (R·Ti))), temperatures in kelvin.
// Empty without samples or when a sample is at or below absolute zero.
std::optional<double> MeanKineticTemperature(const std::vector<double>& celsius);

}  // namespace statistics
