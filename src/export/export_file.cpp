/*
 * Reads what the export needs from a device file's header and counts its data lines.
 * ExportHeaderScan takes the header lines in order up to the data header. It records which
 * channels the file lacks, the first device line and the latest line of each limit kind.
 * ScanExportHeader feeds it a list of lines, while ReadExportHeader feeds it a file reader and
 * leaves the reader on the data header. HasDataLine and CountDataLinesInRange carry on from there,
 * looking at bytes only.
 */
#include "export/export_file.h"

#include "export/visualised_range.h"
#include "logfile/data_line.h"
#include "logfile/logfile_lines.h"
#include "logfile/sample_time.h"

#include <algorithm>
#include <string_view>

namespace export_ {

namespace {

const QString kDevice = QStringLiteral("Устройство");
const QString kOneChannelDevice = QStringLiteral("Устройство - 21");
const QString kLabel = QStringLiteral("Ярлык");
const QString kDataHeader = QStringLiteral("Значения измеренных величин:");
const QString kTemperatureDataHeader = QStringLiteral("Значения температуры");
const QString kDataChannel = QStringLiteral("Канал данных");
const QString kTemperatureChannel = QStringLiteral("Канал температуры");
const QString kAbsent = QStringLiteral("отсутствует");

struct LimitLineKind {
  const char16_t* marker;
  QString DeviceLimitLines::*field;
};
// Two spellings of the lower temperature limit, one with a double space, fill the same field.
const LimitLineKind kLimitLineKinds[] = {
    {u"Верхний температурный предел:", &DeviceLimitLines::upperTemperature},
    {u"Нижний температурный предел:", &DeviceLimitLines::lowerTemperature},
    {u"Нижний  температурный предел:", &DeviceLimitLines::lowerTemperature},
    {u"Выходы за температурные пределы", &DeviceLimitLines::temperatureExcursions},
    {u"Верхний предел канала данных:", &DeviceLimitLines::upperData},
    {u"Нижний предел канала данных:", &DeviceLimitLines::lowerData},
    {u"Выходы за пределы канала данных:", &DeviceLimitLines::dataExcursions},
};

// The pass over the header, one line at a time.
class ExportHeaderScan {
public:
  // True when the line is the data header.
  bool TakeHeaderLine(const QString& line) {
    // A one-channel device line clears channel 2 only before any label line or data header has
    // been met.
    if (!headerPartOver_ && line.startsWith(kOneChannelDevice)) header_.channel2Present = false;
    // Only the first line that starts with "Устройство" is kept, with its runs of white space
    // collapsed.
    if (header_.loggerLine.isEmpty() && line.startsWith(kDevice)) header_.loggerLine = line.simplified();
    if (line.startsWith(kLabel)) headerPartOver_ = true;
    // The data header ends the scan, so the channel and limit checks below are never applied to
    // it.
    if (line.startsWith(kDataHeader) || line.startsWith(kTemperatureDataHeader)) {
      headerPartOver_ = true;
      return true;
    }
    if (line.startsWith(kDataChannel) && line.contains(kAbsent)) header_.channel2Present = false;
    if (line.startsWith(kTemperatureChannel) && line.contains(kAbsent)) header_.channel1Present = false;
    // Limit lines are taken anywhere before the data header, including after the label line.
    for (const LimitLineKind& kind : kLimitLineKinds)
      if (line.startsWith(QStringView(kind.marker))) header_.limitLines.*kind.field = line;
    return false;
  }
  // The header is moved out, so Result is meant to be called once, after the scan.
  ExportFileHeader Result() { return std::move(header_); }

private:
  ExportFileHeader header_;
  bool headerPartOver_ = false;  // a label line or a data header has been met
};

}  // namespace

ExportFileHeader ScanExportHeader(const QStringList& lines) {
  ExportHeaderScan scan;
  // A list with no data header gives whatever its lines set, with both channels present by
  // default.
  for (const QString& line : lines)
    if (scan.TakeHeaderLine(line)) break;
  return scan.Result();
}

ExportFileHeader ReadExportHeader(logfile::LogFileLines& lines) {
  ExportHeaderScan scan;
  // Stopping on the data header makes the next Next() give the first line after it. Without a data
  // header the reader is left at the end of the file.
  while (lines.Next())
    if (scan.TakeHeaderLine(lines.Text())) break;
  return scan.Result();
}

bool HasDataLine(logfile::LogFileLines& lines) {
  while (lines.Next())
    if (!logfile::IsBlankDataLine(lines.Bytes())) return true;
  return false;
}

qint64 CountDataLinesInRange(logfile::LogFileLines& lines, const VisualisedRange& range) {
  qint64 count = 0;
  while (lines.Next()) {
    const std::string_view line = lines.Bytes();
    if (logfile::IsBlankDataLine(line)) continue;
    // The time is the text before " - ". With no separator, find gives npos and substr takes the
    // whole line. A line whose time does not parse, or lies outside the range, is skipped.
    const auto time = logfile::TryParseSampleTimeBytes(line.substr(0, line.find(" - ")));
    if (time && range.Contains(*time)) ++count;
  }
  return count;
}

}  // namespace export_
