// The statistics rows of one exported device: one per exported channel,
// with the logger's own limits and excursion count from its file.
#pragma once

#include "export/channel_statistics.h"
#include "export/device_columns.h"
#include "export/export_file.h"

#include <QList>
#include <QString>
#include <optional>

struct ChannelReport {
  int row = 1;        // the device's row of the table
  QString fileName;   // without directory
  QString label;      // the device's label (grid column "Ярлык")
  QString curveName;  // the channel's curve name as the chart shows it
  int channel = 1;    // 1 or 2
  ChannelKind kind = ChannelKind::Temperature;
  ChannelStatistics statistics;
  std::optional<int> loggerExcursions;  // as the logger counted them, from the file
  std::vector<DayStatistics> days;      // the daily journal, when asked for
  QString unit;                         // of the values: "°C", "%", ... (empty when unknown)
};

struct ExportedDevice {
  int row = 1;                     // the device's row of the table
  QString fileName;                // without directory
  QString label;                   // the device's label
  QString curveName1, curveName2;  // the curve names of the two channels
  bool channel1 = false;           // present in the file and switched on
  bool channel2 = false;
  bool relative = false;  // channel 2 in per cent of its maximum
};

// `columns` must have been built with keepLineFacts. In relative mode the data
// channel's values are no longer in the unit of its limits, so they are left
// out for it. With `daily` each report also gets its days, from the same pass.
QList<ChannelReport> DeviceChannelReports(const ExportedDevice& device, const ExportFileHeader& file,
                                          const DeviceColumns& columns, bool daily = false);

// What a device's file says of its channel limits (empty without).
ChannelLimits TemperatureLimits(const DeviceLimitLines& lines);
ChannelLimits DataChannelLimits(const DeviceLimitLines& lines);
