#include "workspace/chart_value_checks.h"

#include <QFileInfo>
#include <cmath>

namespace workspace {

namespace {

QString Number(double value) { return QString::number(value, 'g', 15); }

}  // namespace

std::optional<QString> MarkerFault(const QString& field, int shape, int size) {
  if (shape < 0 || shape > kMarkerShapeCount)
    return QStringLiteral("%1: форма маркера %2 неизвестна; допустимы 0 (без маркера) и 1–%3.")
        .arg(field)
        .arg(shape)
        .arg(kMarkerShapeCount);
  if (shape != 0 && (size < kSmallestMarker || size > kLargestMarker))
    return QStringLiteral("%1: размер маркера %2 недопустим; допустим размер от %3 до %4.")
        .arg(field)
        .arg(size)
        .arg(kSmallestMarker)
        .arg(kLargestMarker);
  return std::nullopt;
}

std::optional<QString> AxisStepFault(const QString& field, double step) {
  if (std::isfinite(step) && step > 0) return std::nullopt;
  return QStringLiteral("%1: цена деления %2 недопустима; нужно число больше 0.").arg(field, Number(step));
}

std::optional<QString> AxisLimitsFault(const QString& field, double minimum, double maximum) {
  if (!std::isfinite(minimum) || !std::isfinite(maximum))
    return QStringLiteral("%1: пределы оси должны быть конечными числами (максимум %2, минимум %3).")
        .arg(field, Number(maximum), Number(minimum));
  if (!(maximum > minimum))
    return QStringLiteral("%1: максимальное значение оси (%2) должно быть больше минимального (%3).")
        .arg(field, Number(maximum), Number(minimum));
  return std::nullopt;
}

std::optional<QString> TimeStepFault(double days, const QString& shown) {
  if (std::isfinite(days) && days > 0) return std::nullopt;
  return QStringLiteral("Цена деления оси Время: %1 недопустима; нужно число больше 0.").arg(shown);
}

QString MarkerField(const Workspace& workspace, int index, int channel) {
  const QString path = workspace.HasDevice(index) ? workspace.devices[std::size_t(index)].path : QString();
  return QStringLiteral("Канал %1 — %2/%3").arg(channel).arg(index + 1).arg(QFileInfo(path).fileName());
}

QString ChannelDivisionField(int channel) { return QStringLiteral("Цена деления %1 канала").arg(channel); }

QString ChannelLimitsField(int channel) {
  return QStringLiteral("Максимальное и минимальное значение оси %1 канала").arg(channel);
}

QStringList GraphSettingsFaults(const GraphSettings& settings) {
  QStringList faults;
  auto add = [&faults](const std::optional<QString>& fault) {
    if (fault) faults << *fault;
  };
  const struct {
    int channel;
    double step;
    bool automatic;
    double minimum, maximum;
  } channels[] = {{1, settings.channel1Step, settings.channel1Auto, settings.channel1Min, settings.channel1Max},
                  {2, settings.channel2Step, settings.channel2Auto, settings.channel2Min, settings.channel2Max}};
  for (const auto& c : channels) {
    if (c.step != 0) add(AxisStepFault(ChannelDivisionField(c.channel), c.step));  // 0: automatic
    if (!c.automatic) add(AxisLimitsFault(ChannelLimitsField(c.channel), c.minimum, c.maximum));
  }
  if (!settings.timeAuto) add(TimeStepFault(settings.timeStep, Number(settings.timeStep) + QStringLiteral(" сут.")));
  return faults;
}

QStringList MarkerFaults(const Workspace& workspace, const QList<int>& indexes) {
  QStringList faults;
  for (int index : indexes) {
    if (!workspace.HasDevice(index)) continue;
    for (int channel : {1, 2}) {
      const Marker& m = workspace.devices[std::size_t(index)].Channel(channel).marker;
      if (const auto fault = MarkerFault(MarkerField(workspace, index, channel), m.shape, m.size)) faults << *fault;
    }
  }
  return faults;
}

}  // namespace workspace
