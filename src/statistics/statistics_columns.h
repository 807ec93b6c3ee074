// Statistics: per-channel and per-day figures of the exported samples.
// The figures of one exported channel as the "Статистика" sheet and the
// printed report's summary table show them: a header, a number format and
// the value in a channel's row each, and the notes on how they are counted.
#pragma once

#include "statistics/device_statistics.h"
#include "statistics/figure_formats.h"

#include <functional>
#include <vector>

namespace statistics {

struct StatisticsColumn {
  const char* header;
  const QString& format;
  std::function<FigureValue(const ChannelReport&)> value;
};
const std::vector<StatisticsColumn>& StatisticsColumns();

// The column of that header; raises std::out_of_range when there is none.
const StatisticsColumn& StatisticsColumnOf(const char* header);

// The notes under the table: how the figures are counted.
const std::vector<const char*>& StatisticsNotes();

}  // namespace statistics
