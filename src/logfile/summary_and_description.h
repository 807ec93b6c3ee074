// The format test, the load-time scan and the description scan in one pass
// over the file: what the batch command's --scan reports.
#pragma once

#include "logfile/panel_scan.h"
#include "logfile/summary_scan.h"

#include <QString>

namespace logfile {

struct LoggerFileFindings {
  bool isLoggerFile = false;  // as IsLoggerFile tells
  DeviceSummary summary;
  DeviceDescription description;
};
LoggerFileFindings ScanSummaryAndDescription(const QString& path);

}  // namespace logfile
