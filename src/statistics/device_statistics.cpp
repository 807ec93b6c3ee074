/*
 * Turns one exported device's sample columns into one ChannelReport per channel that is present
 * and switched on. Both channels share the times column. Each channel goes through one
 * ComputeChannelFigures pass, which gives the whole-range figures and, with `daily`, the days as
 * well. The kind, limits, unit and way of computing channel 2 follow from the file's data kind and
 * from the relative mode.
 */
#include "statistics/device_statistics.h"

namespace statistics {

namespace {

const QString kCelsius = QStringLiteral("°C");
const QString kEventUnit = QStringLiteral("есть/нет");

}  // namespace

QList<ChannelReport> DeviceChannelReports(const ExportedDevice& device, const DeviceFileFacts& file,
                                          const DeviceSamples& columns, bool daily) {
  QList<ChannelReport> reports;
  // `computed`: the kind the figures are computed as.
  auto report = [&](int channel, const QString& curveName, const QString& unit, ChannelKind kind, ChannelKind computed,
                    const ChannelSamples& samples, const ChannelLimits& limits, std::optional<int> excursions) {
    ChannelFigures figures = ComputeChannelFigures(samples, computed, limits, daily);
    // `kind` is what the report shows and which columns apply; `computed` only steers the figures.
    // The days are moved, since `figures` is not used again.
    reports.append({device.row, device.fileName, device.label, curveName, channel, kind, figures.whole, excursions,
                    std::move(figures.days), unit, device.logger, channel == 2 && device.relative});
  };
  // One ChannelSamples is reused: its values are swapped per channel. eventOn is filled only for
  // an event channel 2, so channel 1 reads every on flag as false.
  ChannelSamples samples;
  samples.times = columns.times;
  if (device.channel1) {
    samples.values = columns.channel1;
    report(1, device.curveName1, kCelsius, ChannelKind::Temperature, ChannelKind::Temperature, samples,
           file.temperatureLimits, file.temperatureExcursions);
  }
  if (device.channel2) {
    const ChannelKind kind = file.dataKind;
    samples.values = columns.channel2;
    if (kind == ChannelKind::Event) samples.eventOn = columns.eventOn;
    // Without limits a relative channel gets no time above or below and no excursions.
    const ChannelLimits limits = device.relative ? ChannelLimits{} : file.dataLimits;
    // Relative values are per cent of the maximum, not temperatures: no
    // mean kinetic temperature of them.
    const ChannelKind computed = device.relative && kind == ChannelKind::Temperature ? ChannelKind::Other : kind;
    // An event channel's unit wins over the relative "%", and a value channel otherwise takes the
    // file's unit, which may be empty.
    const QString unit = kind == ChannelKind::Event ? kEventUnit
                         : device.relative          ? QStringLiteral("%")
                                                    : file.dataUnit;
    report(2, device.curveName2, unit, kind, computed, samples, limits, file.dataExcursions);
  }
  return reports;
}

}  // namespace statistics
