/*
 * Implements the chart description's helpers: building a column that owns its numbers, and
 * checking for a secondary-axis series or a time x axis.
 */
#include "chart/chart_description.h"

#include "chart/number_format.h"

namespace chart {

ValueColumn ValueColumn::Owning(std::vector<double> values) {
  // The vector is moved into shared storage, so `first` stays valid for as long as any copy of the
  // column holds `owner`.
  auto owned = std::make_shared<std::vector<double>>(std::move(values));
  ValueColumn c;
  c.first = owned->data();
  c.stride = sizeof(double);
  c.count = owned->size();
  c.owner = owned;
  return c;
}

bool ChartDescription::HasSecondary() const {
  for (const Series& s : series)
    if (s.axis == AxisSide::Secondary) return true;
  return false;
}

bool ChartDescription::TimeAxis() const {
  // An x axis with a step-following date format counts as a time axis even when its number format
  // is not a date.
  return !x.dateTimeFormat.isEmpty() || NumberFormat(x.numberFormat).IsDateTime();
}

}  // namespace chart
