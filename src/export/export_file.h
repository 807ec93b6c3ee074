// What the export reads from a device's file: which channels the file has
// and its data lines. The load-time scans are separate; this pass only looks
// for the device line of a one-channel device, the data headers, the two
// channel descriptions and the limit lines.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class LogFileLines;
struct VisualisedRange;

struct ExportDataLine {
  QString text;
  int lineNumber = 0;  // 1-based line of the file, for messages
};

// The logger's limit lines of the header, as the file writes them; empty
// when the file has none (a later line of a kind replaces an earlier one).
struct DeviceLimitLines {
  QString upperTemperature, lowerTemperature, temperatureExcursions;
  QString upperData, lowerData, dataExcursions;
};

struct ExportFileContent {
  bool channel1Present = true;
  bool channel2Present = true;
  DeviceLimitLines limitLines;
  QList<ExportDataLine> dataLines;  // non-blank lines after the data header, in file order
};

// The pass over the file's lines.
ExportFileContent ScanExportLines(const QStringList& lines);

// Reads the file (Windows-1251 or UTF-8) and runs the pass. Raises
// LogFileError when the file cannot be read.
ExportFileContent ReadExportFile(const QString& path);
ExportFileContent ReadExportFile(LogFileLines& lines);

// The pass up to and including the data header, which leaves `lines` on it:
// what the file says before its data (no data lines).
ExportFileContent ReadExportHeader(LogFileLines& lines);

// From where `lines` stands: the data lines whose sample time lies in
// `range`, counted from the bytes without decoding or keeping a line. A line
// whose time is not a date and time is not counted (the export's own pass
// names it).
qint64 CountDataLinesInRange(LogFileLines& lines, const VisualisedRange& range);
