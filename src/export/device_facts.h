// What a device's file says of its channels, for their statistics: the
// limits and excursion counts of its limit lines, and the data channel's
// kind and unit as its first kept data line writes them.
#pragma once

#include "export/device_columns.h"
#include "export/export_file.h"
#include "statistics/device_statistics.h"

namespace export_ {

// `columns` must have been built with keepLineFacts.
statistics::DeviceFileFacts DeviceFileFactsOf(const ExportFileHeader& file, const DeviceColumns& columns);

// What a device's file says of its channel limits (empty without).
statistics::ChannelLimits TemperatureLimits(const DeviceLimitLines& lines);
statistics::ChannelLimits DataChannelLimits(const DeviceLimitLines& lines);

}  // namespace export_
