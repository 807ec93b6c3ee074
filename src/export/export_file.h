// Export: the steps of one export and the sheets it fills.
// What the export reads from a device's file: which channels the file has
// and its limit lines, and how many of its data lines (logfile/data_line.h)
// lie in the visualised range. The load-time scans are separate; this pass
// only looks for the device line of a one-channel device, the data
// headers, the two channel descriptions and the limit lines.
#pragma once

#include <QString>
#include <QStringList>

namespace logfile {
class LogFileLines;
}

namespace export_ {

struct VisualisedRange;

// The logger's limit lines of the header, as the file writes them; empty
// when the file has none (a later line of a kind replaces an earlier one).
struct DeviceLimitLines {
  QString upperTemperature, lowerTemperature, temperatureExcursions;
  QString upperData, lowerData, dataExcursions;
};

struct ExportFileHeader {
  bool channel1Present = true;
  bool channel2Present = true;
  DeviceLimitLines limitLines;
  QString loggerLine;  // the first line, "Устройство - ...": the logger's type and serial
};

// The header of a file given as its lines.
ExportFileHeader ScanExportHeader(const QStringList& lines);

// The pass up to and including the data header, which leaves `lines` on it.
ExportFileHeader ReadExportHeader(logfile::LogFileLines& lines);

// From where `lines` stands: whether a data line follows.
bool HasDataLine(logfile::LogFileLines& lines);

// From where `lines` stands: the data lines whose sample time lies in
// `range`, counted from the bytes without decoding or keeping a line. A line
// whose time is not a date and time is not counted (the export's own pass
// names it).
qint64 CountDataLinesInRange(logfile::LogFileLines& lines, const VisualisedRange& range);

}  // namespace export_
