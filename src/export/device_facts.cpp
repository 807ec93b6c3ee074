#include "export/device_facts.h"

#include "logfile/limit_values.h"

namespace export_ {

using statistics::ChannelKind;
using statistics::ChannelLimits;

namespace {

const QString kEventOn = QStringLiteral("(Есть)");
const QString kEventOff = QStringLiteral("(Нет)");
const QString kCelsius = QStringLiteral("°C");
const QString kSeparator = QStringLiteral(" - ");

// The data channel's kind from the first kept data line: an event channel
// writes "(Есть)"/"(Нет)", a temperature channel "°C" (after channel 1's
// own "°C" when channel 1 is present).
ChannelKind DataChannelKind(const ExportFileHeader& file, const DeviceColumns& columns) {
  if (columns.times.empty()) return ChannelKind::Other;
  const QString& line = columns.firstKeptLine;
  if (line.contains(kEventOn) || line.contains(kEventOff)) return ChannelKind::Event;
  QString values = line.mid(line.indexOf(kSeparator) + kSeparator.size());
  if (file.channel1Present) {
    const qsizetype first = values.indexOf(kCelsius);
    if (first >= 0) values.remove(first, kCelsius.size());
  }
  return values.contains(kCelsius) ? ChannelKind::Temperature : ChannelKind::Other;
}

// The data channel's unit as its first kept data line writes it after the
// value ("51.7 %" gives "%"); empty when it writes none.
QString DataChannelUnit(const ExportFileHeader& file, const DeviceColumns& columns) {
  if (columns.times.empty()) return QString();
  const QString& line = columns.firstKeptLine;
  QStringList fields =
      line.mid(line.indexOf(kSeparator) + kSeparator.size()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (file.channel1Present) fields = fields.mid(2);  // channel 1's value and "°C"
  if (fields.size() < 2) return QString();
  const QChar first = fields[1].at(0);
  return first.isDigit() || first == QLatin1Char('-') ? QString() : fields[1];
}

}  // namespace

ChannelLimits TemperatureLimits(const DeviceLimitLines& lines) {
  return {LimitLineValue(lines.upperTemperature), LimitLineValue(lines.lowerTemperature)};
}

ChannelLimits DataChannelLimits(const DeviceLimitLines& lines) {
  return {LimitLineValue(lines.upperData), LimitLineValue(lines.lowerData)};
}

statistics::DeviceFileFacts DeviceFileFactsOf(const ExportFileHeader& file, const DeviceColumns& columns) {
  statistics::DeviceFileFacts facts;
  facts.temperatureLimits = TemperatureLimits(file.limitLines);
  facts.dataLimits = DataChannelLimits(file.limitLines);
  facts.temperatureExcursions = ExcursionLineCount(file.limitLines.temperatureExcursions);
  facts.dataExcursions = ExcursionLineCount(file.limitLines.dataExcursions);
  facts.dataKind = DataChannelKind(file, columns);
  facts.dataUnit = DataChannelUnit(file, columns);
  return facts;
}

}  // namespace export_
