// What the export reads from a device's file: which channels the file has
// and its data lines. The load-time scans are separate; this pass only looks
// for the device line of a one-channel device, the data headers and the two
// channel descriptions.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class LogFileLines;

struct ExportDataLine {
  QString text;
  int lineNumber = 0;  // 1-based line of the file, for messages
};

struct ExportFileContent {
  bool channel1Present = true;
  bool channel2Present = true;
  QList<ExportDataLine> dataLines;  // non-blank lines after the data header, in file order
};

// The pass over the file's lines.
ExportFileContent ScanExportLines(const QStringList& lines);

// Reads the file (Windows-1251 or UTF-8) and runs the pass. Raises
// LogFileError when the file cannot be read.
ExportFileContent ReadExportFile(const QString& path);
ExportFileContent ReadExportFile(LogFileLines& lines);
