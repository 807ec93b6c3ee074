#include "export/export_file.h"

#include "export/visualised_range.h"
#include "export/export_lines.h"
#include "logfile/sampletime.h"

#include <algorithm>
#include <string_view>

namespace export_ {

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

// The pass over the header, one line at a time.
class ExportHeaderScan {
public:
  // True when the line is the data header.
  bool TakeHeaderLine(const QString& line) {
    if (!headerPartOver_ && line.startsWith(kOneChannelDevice)) header_.channel2Present = false;
    if (line.startsWith(kLabel)) headerPartOver_ = true;
    if (line.startsWith(kDataHeader) || line.startsWith(kTemperatureDataHeader)) {
      headerPartOver_ = true;
      return true;
    }
    if (line.startsWith(kDataChannel) && line.contains(kAbsent)) header_.channel2Present = false;
    if (line.startsWith(kTemperatureChannel) && line.contains(kAbsent)) header_.channel1Present = false;
    for (const LimitLineKind& kind : kLimitLineKinds)
      if (line.startsWith(QStringView(kind.marker))) header_.limitLines.*kind.field = line;
    return false;
  }
  ExportFileHeader Result() { return std::move(header_); }

private:
  ExportFileHeader header_;
  bool headerPartOver_ = false;  // a label line or a data header has been met
};

// Positions in a line's bytes or characters alike (see sampletime.cpp).
inline unsigned Unit(QStringView s, qsizetype i) { return s[i].unicode(); }
inline unsigned Unit(std::string_view s, std::size_t i) { return static_cast<unsigned char>(s[i]); }
inline QStringView Sub(QStringView s, std::size_t from, std::size_t n = std::string_view::npos) {
  return s.mid(qsizetype(from), n == std::string_view::npos ? -1 : qsizetype(n));
}
inline std::string_view Sub(std::string_view s, std::size_t from, std::size_t n = std::string_view::npos) {
  return s.substr(from, n);
}
inline qsizetype Find(QStringView s, QStringView what, qsizetype from = 0) { return s.indexOf(what, from); }
inline qsizetype Find(std::string_view s, std::string_view what, std::size_t from = 0) {
  const std::size_t at = s.find(what, from);
  return at == std::string_view::npos ? -1 : qsizetype(at);
}

template <typename Text>
Text Trimmed(Text text) {
  std::size_t begin = 0, end = std::size_t(text.size());
  while (begin < end && Unit(text, begin) <= ' ') ++begin;
  while (end > begin && Unit(text, end - 1) <= ' ') --end;
  return Sub(text, begin, end - begin);
}

bool IsDigit(unsigned c) { return c >= '0' && c <= '9'; }

template <typename Text>
DataLineFields<Text> SplitFields(Text text, Text separator, Text blank, bool channel1Present) {
  DataLineFields<Text> fields;
  const qsizetype at = Find(text, separator);
  fields.time = Trimmed(at < 0 ? text : Sub(text, 0, std::size_t(at)));
  const Text values = at < 0 ? Text() : Trimmed(Sub(text, std::size_t(at) + 2));
  Text rest = values;
  if (channel1Present) {
    const qsizetype gap = Find(values, blank);
    fields.channel1 = gap < 0 ? Text() : Trimmed(Sub(values, 0, std::size_t(gap) + 1));
    rest = gap < 0 ? Text() : Sub(values, std::size_t(gap));
  }
  std::size_t skip = 0;
  const std::size_t size = std::size_t(rest.size());
  while (skip < size && !IsDigit(Unit(rest, skip)) &&
         !(Unit(rest, skip) == '-' && skip + 1 < size && IsDigit(Unit(rest, skip + 1))))
    ++skip;
  rest = Sub(rest, skip);
  if (!rest.empty()) {
    const qsizetype gap = Find(rest, blank);
    fields.hasChannel2 = true;
    fields.channel2 = gap < 0 ? Text() : Trimmed(Sub(rest, 0, std::size_t(gap)));
  }
  return fields;
}

}  // namespace

ExportFileHeader ScanExportHeader(const QStringList& lines) {
  ExportHeaderScan scan;
  for (const QString& line : lines)
    if (scan.TakeHeaderLine(line)) break;
  return scan.Result();
}

ExportFileHeader ReadExportHeader(ExportLines& lines) {
  ExportHeaderScan scan;
  while (lines.Next())
    if (scan.TakeHeaderLine(lines.Text())) break;
  return scan.Result();
}

bool IsBlankDataLine(std::string_view bytes) {
  return std::find_if(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) > ' '; }) ==
         bytes.end();
}

bool HasDataLine(ExportLines& lines) {
  while (lines.Next())
    if (!IsBlankDataLine(lines.Bytes())) return true;
  return false;
}

qint64 CountDataLinesInRange(ExportLines& lines, const VisualisedRange& range) {
  qint64 count = 0;
  while (lines.Next()) {
    const std::string_view line = lines.Bytes();
    if (IsBlankDataLine(line)) continue;
    const auto time = TryParseSampleTimeBytes(Sub(line, 0, line.find(" - ")));
    if (time && range.Contains(*time)) ++count;
  }
  return count;
}

DataLineFields<std::string_view> SplitDataLine(std::string_view line, bool channel1Present) {
  return SplitFields<std::string_view>(line, " - ", " ", channel1Present);
}

DataLineFields<QStringView> SplitDataLine(QStringView line, bool channel1Present) {
  return SplitFields<QStringView>(line, u" - ", u" ", channel1Present);
}

}  // namespace export_
