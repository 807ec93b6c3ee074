#include "export/device_statistics.h"

#include "logfile/limit_values.h"

namespace {

const QString kEventOn = QStringLiteral("(Есть)");
const QString kEventOff = QStringLiteral("(Нет)");
const QString kCelsius = QStringLiteral("°C");
const QString kSeparator = QStringLiteral(" - ");

// The data channel's kind from the first kept data line: an event channel
// writes "(Есть)"/"(Нет)", a temperature channel "°C" (after channel 1's
// own "°C" when channel 1 is present).
ChannelKind DataChannelKind(const ExportFileContent& file, const DeviceColumns& columns) {
  if (columns.dataLineIndices.isEmpty()) return ChannelKind::Other;
  const QString& line = file.dataLines[columns.dataLineIndices.first()].text;
  if (line.contains(kEventOn) || line.contains(kEventOff)) return ChannelKind::Event;
  QString values = line.mid(line.indexOf(kSeparator) + kSeparator.size());
  if (file.channel1Present) {
    const qsizetype first = values.indexOf(kCelsius);
    if (first >= 0) values.remove(first, kCelsius.size());
  }
  return values.contains(kCelsius) ? ChannelKind::Temperature : ChannelKind::Other;
}

}  // namespace

ChannelLimits TemperatureLimits(const DeviceLimitLines& lines) {
  return {LimitLineValue(lines.upperTemperature), LimitLineValue(lines.lowerTemperature)};
}

ChannelLimits DataChannelLimits(const DeviceLimitLines& lines) {
  return {LimitLineValue(lines.upperData), LimitLineValue(lines.lowerData)};
}

QList<ChannelReport> DeviceChannelReports(const ExportedDevice& device, const ExportFileContent& file,
                                          const DeviceColumns& columns, bool daily) {
  QList<ChannelReport> reports;
  auto report = [&](int channel, const QString& curveName, ChannelKind kind, const ChannelSamples& samples,
                    const ChannelLimits& limits, const QString& excursionLine) {
    ChannelFigures figures = ComputeChannelFigures(samples, kind, limits, daily);
    reports.append({device.row, device.fileName, device.label, curveName, channel, kind, std::move(figures.whole),
                    ExcursionLineCount(excursionLine), std::move(figures.days)});
  };
  ChannelSamples samples;
  samples.times.assign(columns.times.begin(), columns.times.end());
  if (device.channel1) {
    samples.values.assign(columns.channel1Values.begin(), columns.channel1Values.end());
    const ChannelLimits limits = TemperatureLimits(file.limitLines);
    report(1, device.curveName1, ChannelKind::Temperature, samples, limits, file.limitLines.temperatureExcursions);
  }
  if (device.channel2) {
    const ChannelKind kind = DataChannelKind(file, columns);
    samples.values.assign(columns.channel2Values.begin(), columns.channel2Values.end());
    if (kind == ChannelKind::Event)
      for (int index : columns.dataLineIndices) samples.eventOn.push_back(file.dataLines[index].text.contains(kEventOn));
    const ChannelLimits limits = device.relative ? ChannelLimits{} : DataChannelLimits(file.limitLines);
    report(2, device.curveName2, kind, samples, limits, file.limitLines.dataExcursions);
  }
  return reports;
}
