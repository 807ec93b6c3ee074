// Export: the steps of one export and the sheets it fills.
// What one workbook can hold, checked before any sample is read: a device's
// block of the data sheet must end on the sheet's last row. An export that
// would pass it is refused at once, with no file written. (The chart has no
// such limit: the series past what one chart holds go on to the next.)
#pragma once

#include "export/export_error.h"
#include "export/export_file.h"

#include <QHash>
#include <QList>
#include <QString>

namespace workspace {
class Workspace;
}  // namespace workspace

namespace export_ {

struct VisualisedRange;

// Rows of a sheet, and the sample rows of a device's block below its two
// header rows.
inline constexpr int kSheetRows = 1048576;
inline constexpr int kSampleRowsPerBlock = kSheetRows - 2;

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
ExportedChannels ExportedChannelsOf(const workspace::Workspace& workspace, int row, const ExportFileHeader& header);

// The devices' samples in range that the check counted, by row of the table.
using CountedSamples = QHash<int, qint64>;

// Reads each selected device's file header, and counts the lines in range
// of a file large enough to pass the sheet's last row (only such a file can
// pass it; the count must be known before the work, so it is a pass of its
// own, and the work sizes its columns by it). Raises ExportRefused
// naming the device, its sample count and the limit; LogFileError for a
// file it cannot read.
CountedSamples CheckExportFits(const workspace::Workspace& workspace, const VisualisedRange& range);

}  // namespace export_
