// The sample of a curve nearest to a time, for the preview's read-out.
#pragma once

#include "chart/chart_description.h"

#include <optional>
#include <utility>

namespace chartview {

// Whether the series' times never decrease and none is missing, so that
// the sample nearest in time can be found by halving.
bool TimesAscend(const chart::Series& s);

// The earliest and the latest time of the series' samples that have a
// value; nothing when none has one.
std::optional<std::pair<double, double>> TimeSpan(const chart::Series& s);

// The value of the series' sample nearest to `t` in time that has a value
// (the earlier one of two as near); nothing when no sample has one.
// `timesAscend`: what TimesAscend says of the series.
std::optional<double> ValueNearestInTime(const chart::Series& s, double t, bool timesAscend);

}  // namespace chartview
