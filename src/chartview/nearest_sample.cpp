/*
 * Helpers for reading a series in the preview. TimesAscend checks whether the times allow a binary
 * search, TimeSpan finds the time range of the samples that have a value, and ValueNearestInTime
 * picks a value by a linear scan or a binary search. Each helper looks at only the first
 * min(x.count, y.count) samples, so a longer array's tail is ignored.
 */
#include "chartview/nearest_sample.h"

#include <algorithm>
#include <cmath>

namespace chartview {

bool TimesAscend(const chart::Series& s) {
  const std::size_t n = std::min(s.x.count, s.y.count);
  for (std::size_t i = 0; i < n; ++i)
    if (std::isnan(s.x[i]) || (i > 0 && s.x[i] < s.x[i - 1])) return false;
  return true;
}

std::optional<std::pair<double, double>> TimeSpan(const chart::Series& s) {
  const std::size_t n = std::min(s.x.count, s.y.count);
  std::optional<std::pair<double, double>> span;
  for (std::size_t i = 0; i < n; ++i) {
    const double x = s.x[i];
    if (std::isnan(x) || std::isnan(s.y[i])) continue;
    if (!span)
      span.emplace(x, x);
    else
      span->first = std::min(span->first, x), span->second = std::max(span->second, x);
  }
  return span;
}

std::optional<double> ValueNearestInTime(const chart::Series& s, double t, bool timesAscend) {
  const std::size_t n = std::min(s.x.count, s.y.count);
  if (!timesAscend) {
    std::optional<double> best;
    double distance = 0;
    for (std::size_t i = 0; i < n; ++i) {
      // A NaN time gives a NaN distance and is skipped together with NaN values. The strict <
      // keeps the earliest of several equally near samples.
      const double d = std::abs(s.x[i] - t);
      if (std::isnan(d) || std::isnan(s.y[i])) continue;
      if (!best || d < distance) best = s.y[i], distance = d;
    }
    return best;
  }
  // The first sample at or after `t`, then the nearest with a value on either side.
  std::size_t lo = 0, hi = n;
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    if (s.x[mid] < t)
      lo = mid + 1;
    else
      hi = mid;
  }
  // Both indices step outward over NaN values. Example: times 1, 2, 3 with value 1 NaN and t = 2
  // give lo = 1. before stays 1 because sample 0 has a value, and after moves to 2. Both
  // neighbours are 1 away, so sample 0's value is returned.
  std::size_t before = lo, after = lo;
  while (before > 0 && std::isnan(s.y[before - 1])) --before;
  while (after < n && std::isnan(s.y[after])) ++after;
  const bool hasBefore = before > 0, hasAfter = after < n;
  if (hasBefore) {
    // Of samples at the same time, the first with a value.
    std::size_t first = before - 1;
    for (std::size_t j = first; j > 0 && s.x[j - 1] == s.x[first]; --j)
      if (!std::isnan(s.y[j - 1])) first = j - 1;
    // The <= sends a tie to the earlier sample. Reaching after needs either no earlier sample or a
    // strictly nearer later one.
    if (!hasAfter || t - s.x[first] <= s.x[after] - t) return s.y[first];
  }
  if (hasAfter) return s.y[after];
  return std::nullopt;
}

}  // namespace chartview
