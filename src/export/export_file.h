// What the export reads from a device's file: which channels the file has,
// its limit lines, and where each data line keeps its sample time and
// channel values. The load-time scans are separate; this pass only looks
// for the device line of a one-channel device, the data headers, the two
// channel descriptions and the limit lines.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <string_view>

namespace export_ {

class ExportLines;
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
};

// The header of a file given as its lines.
ExportFileHeader ScanExportHeader(const QStringList& lines);

// The pass up to and including the data header, which leaves `lines` on it.
ExportFileHeader ReadExportHeader(ExportLines& lines);

// A data line (after the data header) holds no sample when all of it is
// blanks or control characters.
bool IsBlankDataLine(std::string_view bytes);

// From where `lines` stands: whether a data line follows.
bool HasDataLine(ExportLines& lines);

// From where `lines` stands: the data lines whose sample time lies in
// `range`, counted from the bytes without decoding or keeping a line. A line
// whose time is not a date and time is not counted (the export's own pass
// names it).
qint64 CountDataLinesInRange(ExportLines& lines, const VisualisedRange& range);

// The fields of a data line: its sample time before the first " - ", then
// the channel values after it, channel 1 first; the channel-2 value is the
// first number after channel 1. Over the line's bytes (whose ASCII bytes are
// the characters they stand for in either encoding of the logger files) or
// its decoded text, with the same result.
template <typename Text>
struct DataLineFields {
  Text time;      // blanks around it removed
  Text channel1;  // empty when the file has no channel 1 or the line no blank after the value
  Text channel2;  // valid only with hasChannel2
  bool hasChannel2 = false;
};
DataLineFields<std::string_view> SplitDataLine(std::string_view line, bool channel1Present);
DataLineFields<QStringView> SplitDataLine(QStringView line, bool channel1Present);

}  // namespace export_
