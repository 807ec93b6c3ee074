#include "export/device_statistics.h"

#include "logfile/limit_values.h"

namespace {

const QString kEventOn = QStringLiteral("(Есть)");
const QString kEventOff = QStringLiteral("(Нет)");
const QString kCelsius = QStringLiteral("°C");
const QString kSeparator = QStringLiteral(" - ");
const QString kEventUnit = QStringLiteral("есть/нет");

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
  return {logfile::LimitLineValue(lines.upperTemperature), logfile::LimitLineValue(lines.lowerTemperature)};
}

ChannelLimits DataChannelLimits(const DeviceLimitLines& lines) {
  return {logfile::LimitLineValue(lines.upperData), logfile::LimitLineValue(lines.lowerData)};
}

QList<ChannelReport> DeviceChannelReports(const ExportedDevice& device, const ExportFileHeader& file,
                                          const DeviceColumns& columns, bool daily) {
  QList<ChannelReport> reports;
  // `computed`: the kind the figures are computed as.
  auto report = [&](int channel, const QString& curveName, const QString& unit, ChannelKind kind, ChannelKind computed,
                    const ChannelSamples& samples, const ChannelLimits& limits, const QString& excursionLine) {
    ChannelFigures figures = ComputeChannelFigures(samples, computed, limits, daily);
    reports.append({device.row, device.fileName, device.label, curveName, channel, kind, std::move(figures.whole),
                    logfile::ExcursionLineCount(excursionLine), std::move(figures.days), unit});
  };
  ChannelSamples samples;
  samples.times = columns.times;
  if (device.channel1) {
    samples.values = columns.channel1;
    const ChannelLimits limits = TemperatureLimits(file.limitLines);
    report(1, device.curveName1, kCelsius, ChannelKind::Temperature, ChannelKind::Temperature, samples, limits,
           file.limitLines.temperatureExcursions);
  }
  if (device.channel2) {
    const ChannelKind kind = DataChannelKind(file, columns);
    samples.values = columns.channel2;
    if (kind == ChannelKind::Event) samples.eventOn = columns.eventOn;
    const ChannelLimits limits = device.relative ? ChannelLimits{} : DataChannelLimits(file.limitLines);
    // Relative values are per cent of the maximum, not temperatures: no
    // mean kinetic temperature of them.
    const ChannelKind computed = device.relative && kind == ChannelKind::Temperature ? ChannelKind::Other : kind;
    const QString unit = kind == ChannelKind::Event ? kEventUnit
                         : device.relative          ? QStringLiteral("%")
                                                    : DataChannelUnit(file, columns);
    report(2, device.curveName2, unit, kind, computed, samples, limits, file.limitLines.dataExcursions);
  }
  return reports;
}
