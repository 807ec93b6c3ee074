// Statistics of one exported channel over the visualised range, computed
// from the values the data sheet holds (after corrections and smoothing).
// Times are day counts (days since 30.12.1899, time of day as the fraction);
// durations are days too.
#pragma once

#include <optional>
#include <vector>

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

// Activation energy and gas constant of the mean kinetic temperature.
inline constexpr double kMktActivationEnergy = 83144;  // J/mol
inline constexpr double kMktGasConstant = 8.3144;      // J/(mol·K)

ChannelStatistics ComputeChannelStatistics(const ChannelSamples& samples, ChannelKind kind,
                                           const ChannelLimits& limits);

// Mean kinetic temperature in °C of equally weighted samples in °C:
// Tk = (ΔH/R) / -ln(mean of exp(-ΔH / (R·Ti))), temperatures in kelvin.
// Empty without samples or when a sample is at or below absolute zero.
std::optional<double> MeanKineticTemperature(const std::vector<double>& celsius);
