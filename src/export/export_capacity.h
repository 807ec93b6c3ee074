// What one workbook can hold, checked before any sample is read: a device's
// block of the data sheet must end on the sheet's last row, and the combined
// chart may hold at most the series Excel allows on one chart. An export
// that would pass either is refused at once, with no file written.
#pragma once

#include "export/export_error.h"
#include "export/export_file.h"

#include <QHash>
#include <QList>
#include <QString>

class Workspace;

namespace export_ {

struct ExportRequest;
struct VisualisedRange;

// Rows of a sheet, and the sample rows of a device's block below its two
// header rows.
inline constexpr int kSheetRows = 1048576;
inline constexpr int kSampleRowsPerBlock = kSheetRows - 2;
// Series on one chart, as Excel documents its limit.
inline constexpr int kMaxChartSeries = 255;

// An export refused before the work because the workbook cannot hold it.
class ExportRefused : public ExportError {
public:
  using ExportError::ExportError;
};

// Which of a device's channels the export writes and draws, from its file's
// header and the row's channel switches.
struct ExportedChannels {
  bool exported = false;       // the device gets a block: some channel is present and not switched off
  bool channel1Shown = false;  // present in the file and switched on: a series of the chart
  bool channel2Shown = false;
};
ExportedChannels ExportedChannelsOf(const Workspace& workspace, int row, const ExportFileHeader& header);

// The devices' samples in range that the check counted, by row of the table.
using CountedSamples = QHash<int, qint64>;

// Reads each selected device's file header, and counts the lines in range
// of a file large enough to pass the sheet's last row (only such a file can
// pass it; the count must be known before the work, so it is a pass of its
// own, and the work sizes its columns by it). Raises ExportRefused
// naming the device, its sample count and the limit, or the chart's series
// count and how many devices fit; LogFileError for a file it cannot read.
// The chart's count takes one series per shown channel and, with limit
// lines, the lines LimitLinesOf gives for every shown channel with a limit
// (a channel without samples in range counted too).
CountedSamples CheckExportFits(const Workspace& workspace, const ExportRequest& request, const VisualisedRange& range);

}  // namespace export_
