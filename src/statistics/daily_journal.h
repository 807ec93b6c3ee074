// Statistics: per-channel and per-day figures of the exported samples.
// The daily journal: per exported device its calendar days inside the
// visualised range, and per channel that day's figures (computed with the
// whole range's statistics, see DeviceChannelReports). The "Журнал" sheet
// and the printed report lay out the same columns.
#pragma once

#include "statistics/device_statistics.h"
#include "statistics/figure_formats.h"

#include <QList>
#include <functional>
#include <vector>

namespace statistics {

// A column of a channel's part of the journal.
struct JournalColumn {
  const char* header;
  const QString& format;
  std::function<FigureValue(const ChannelStatistics&)> value;
};

// Value channels: samples, extremes with their times of day, mean, time
// beyond the limits; event channels: samples and the share of each state.
const std::vector<JournalColumn>& JournalColumns(ChannelKind kind);

// One device: its channels' reports and the days any of them has.
struct JournalDevice {
  QString fileName, label;
  QList<const ChannelReport*> channels;
  std::vector<double> days;  // day counts of the midnights, ascending

  // The channel's figures of the day; null when it has no samples that day.
  const ChannelStatistics* Day(const ChannelReport& channel, double day) const;
};

// The reports grouped by device, in their order; `reports` must outlive the result.
QList<JournalDevice> JournalDevices(const QList<ChannelReport>& reports);

// Whether figures went beyond a limit: a sample outside it.
bool OutsideLimits(const ChannelStatistics& figures);

// The notes under the journal.
const std::vector<const char*>& JournalNotes();

}  // namespace statistics
