// Reading the text files that the logger reader programs write: the format
// test, the load-time scan, the channel-panel scan and the label scan.
// Each scan is one forward pass over the file; nothing is cached here.
// Files are Windows-1251 or UTF-8 (logfile/encoding.h); CR LF, LF and CR
// line ends all work; lengths and positions count characters. Each file is
// opened once per scan, and only a regular file is read.
// See also logfile/sampletime.h (sample times, day counts) and
// logfile/logfilelines.h (decoded line reading for the export).
#pragma once

#include "errors/error.h"

#include <QString>
#include <QStringList>
#include <cstddef>

// A file that cannot be read, or a sample time that is not a date and time.
// what() is the user-facing Russian text (UTF-8), naming the file and, for a
// bad sample time, the line number and the text.
class LogFileError : public errors::Error {
public:
  using Error::Error;
};

// The bytes of a logger file already in memory, for the scans below; `name`
// stands for the file in messages. The bytes must outlive the call.
struct LoggerFileBytes {
  const char* data = nullptr;
  std::size_t size = 0;
  QString name;
};

// Result of LoggerFileScan.
struct DeviceSummary {
  QString label;                   // first line of six characters or more after "Ярлык"
  QString channel1Present = "OK";  // "OK" / "NO"
  QString channel2Present = "OK";  // "OK" / "NO"
  bool oneChannel = false;         // device line begins "Устройство - 21"
  QString firstTimeText = "null";
  QString lastTimeText;
  double earliest = 0;  // day counts since 30.12.1899; 0 = no data line
  double latest = 0;
  QString tag2;  // comparison tag of the data channel; "false" without channel 2
};

enum class DataChannelKind { None, Humidity, Event, Temperature };

// Result of DevicePanelScan.
struct DeviceDescription {
  QString channel1Line = "NO";
  QString channel2Line = "NO";
  QString upperTempLimit = "NO";  // "Верхний температурный предел:"
  QString lowerTempLimit = "NO";  // "Нижний температурный предел:"
  QString tempExcursions = "NO";  // "Выходы за температурные пределы"
  QString upperDataLimit = "NO";  // "Верхний предел канала данных:"
  QString lowerDataLimit = "NO";  // "Нижний предел канала данных:"
  QString dataExcursions = "NO";  // "Выходы за пределы канала данных:"
  bool channel1Absent = false;
  bool channel2Absent = false;
  QString firstDataLine;  // empty when there is none
  QString secondDataLine;
  DataChannelKind kind = DataChannelKind::None;
  QString channel2Caption = "NO";  // caption of the channel-2 panel, "NO" without a channel-2 line
};

// The first line begins with "Устройство -". A file that cannot be opened
// raises LogFileError.
bool IsLoggerFile(const QString& path);
bool IsLoggerFile(const LoggerFileBytes& file);

// Load-time scan. Raises LogFileError for an unreadable file or a bad sample time.
DeviceSummary LoggerFileScan(const QString& path);
DeviceSummary LoggerFileScan(const LoggerFileBytes& file);

// Description scan of the current device.
DeviceDescription DevicePanelScan(const QString& path);
DeviceDescription DevicePanelScan(const LoggerFileBytes& file);

// The format test, the load-time scan and the description scan in one pass
// over the file: what the batch command's --scan reports.
struct LoggerFileFindings {
  bool isLoggerFile = false;  // as IsLoggerFile tells
  DeviceSummary summary;
  DeviceDescription description;
};
LoggerFileFindings ScanSummaryAndDescription(const QString& path);

// Header lines for the label viewer: every line up to the data header.
QStringList LabelTextScan(const QString& path);
QStringList LabelTextScan(const LoggerFileBytes& file);
