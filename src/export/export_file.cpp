#include "export/export_file.h"

#include "export/visualised_range.h"
#include "logfile/logfilelines.h"
#include "logfile/sampletime.h"

#include <algorithm>
#include <string_view>

namespace {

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
const LimitLineKind kLimitLineKinds[] = {
    {u"Верхний температурный предел:", &DeviceLimitLines::upperTemperature},
    {u"Нижний температурный предел:", &DeviceLimitLines::lowerTemperature},
    {u"Нижний  температурный предел:", &DeviceLimitLines::lowerTemperature},
    {u"Выходы за температурные пределы", &DeviceLimitLines::temperatureExcursions},
    {u"Верхний предел канала данных:", &DeviceLimitLines::upperData},
    {u"Нижний предел канала данных:", &DeviceLimitLines::lowerData},
    {u"Выходы за пределы канала данных:", &DeviceLimitLines::dataExcursions},
};

bool IsBlankLine(const QString& line) {
  for (QChar c : line)
    if (c.unicode() > ' ') return false;
  return true;
}

// The pass, one line at a time.
class ExportLineScan {
public:
  void Take(const QString& line, int lineNumber) {
    if (inData_) {
      if (!IsBlankLine(line)) content_.dataLines.append({line, lineNumber});
      return;
    }
    TakeHeaderLine(line);
  }
  // A line before the data; true when it is the data header.
  bool TakeHeaderLine(const QString& line) {
    if (!headerPartOver_ && line.startsWith(kOneChannelDevice)) content_.channel2Present = false;
    if (line.startsWith(kLabel)) headerPartOver_ = true;
    if (line.startsWith(kDataHeader) || line.startsWith(kTemperatureDataHeader)) {
      headerPartOver_ = inData_ = true;
      return true;
    }
    if (line.startsWith(kDataChannel) && line.contains(kAbsent)) content_.channel2Present = false;
    if (line.startsWith(kTemperatureChannel) && line.contains(kAbsent)) content_.channel1Present = false;
    for (const LimitLineKind& kind : kLimitLineKinds)
      if (line.startsWith(QStringView(kind.marker))) content_.limitLines.*kind.field = line;
    return false;
  }
  ExportFileContent Result() { return std::move(content_); }

private:
  ExportFileContent content_;
  bool headerPartOver_ = false;  // a label line or a data header has been met
  bool inData_ = false;
};

}  // namespace

ExportFileContent ScanExportLines(const QStringList& lines) {
  ExportLineScan scan;
  int lineNumber = 0;
  for (const QString& line : lines) scan.Take(line, ++lineNumber);
  return scan.Result();
}

ExportFileContent ReadExportFile(const QString& path) {
  LogFileLines lines(path);
  return ReadExportFile(lines);
}

ExportFileContent ReadExportFile(LogFileLines& lines) {
  ExportLineScan scan;
  while (lines.Next()) scan.Take(lines.Text(), int(lines.LineNumber()));
  return scan.Result();
}

ExportFileContent ReadExportHeader(LogFileLines& lines) {
  ExportLineScan scan;
  while (lines.Next())
    if (scan.TakeHeaderLine(lines.Text())) break;
  return scan.Result();
}

qint64 CountDataLinesInRange(LogFileLines& lines, const VisualisedRange& range) {
  qint64 count = 0;
  while (lines.Next()) {
    const std::string_view line(lines.Bytes(), lines.ByteCount());
    const auto nonBlank = std::find_if(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) > ' '; });
    if (nonBlank == line.end()) continue;
    const auto time = TryParseSampleTimeBytes(line.substr(0, line.find(" - ")));
    if (time && range.Contains(*time)) ++count;
  }
  return count;
}
