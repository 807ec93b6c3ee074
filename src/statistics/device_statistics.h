// Statistics: per-channel and per-day figures of the exported samples.
// The statistics rows of one exported device: one per exported channel,
// with the logger's own limits and excursion count from its file.
#pragma once

#include "statistics/channel_statistics.h"

#include <QList>
#include <QString>
#include <optional>
#include <vector>

namespace statistics {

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
  QString logger;                       // the logger's line of the file's header: type and serial
  // The values are per cent of the channel's maximum ("Относительный, %"):
  // the logger's limits are in another unit and are not evaluated.
  bool relative = false;
};

struct ExportedDevice {
  int row = 1;                     // the device's row of the table
  QString fileName;                // without directory
  QString label;                   // the device's label
  QString curveName1, curveName2;  // the curve names of the two channels
  bool channel1 = false;           // present in the file and switched on
  bool channel2 = false;
  bool relative = false;  // channel 2 in per cent of its maximum
  QString logger;         // the logger's line of the file's header
};

// What a device's file says of its channels.
struct DeviceFileFacts {
  ChannelLimits temperatureLimits, dataLimits;               // the logger's own limits
  std::optional<int> temperatureExcursions, dataExcursions;  // as the logger counted them
  ChannelKind dataKind = ChannelKind::Other;                 // of the data channel
  QString dataUnit;  // of the data channel's values, as its data lines write it (empty when none)
};

// The device's kept samples: their times, one value per time of each
// exported channel, and for an event channel whether each is "Есть".
struct DeviceSamples {
  const std::vector<double>& times;
  const std::vector<double>& channel1;
  const std::vector<double>& channel2;
  const std::vector<bool>& eventOn;
};

// In relative mode the data channel's values are no longer in the unit of
// its limits, so they are left out for it. With `daily` each report also
// gets its days, from the same pass.
QList<ChannelReport> DeviceChannelReports(const ExportedDevice& device, const DeviceFileFacts& file,
                                          const DeviceSamples& samples, bool daily = false);

}  // namespace statistics
