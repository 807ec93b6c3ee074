/*
 * Checks the chart's values (marker shape and size, axis divisions, axis limits and the time-axis
 * division) and returns a Russian message or nullopt. Each message names the field, the refused
 * value and what is allowed. The single-value checks take a field name from MarkerField,
 * ChannelDivisionField or ChannelLimitsField, so the message tells the user where the value sits.
 * GraphSettingsFaults and MarkerFaults run those checks over a whole settings record or a set of
 * device rows. They collect every message, in order, into one list.
 */
#include "workspace/chart_value_checks.h"

#include <QFileInfo>
#include <cmath>

namespace workspace {

namespace {

// Uses 'g' form with 15 significant digits, so 0.1 prints as "0.1" without a binary rounding tail,
// and very large or very small values switch to exponent form.
QString Number(double value) { return QString::number(value, 'g', 15); }

}  // namespace

std::optional<QString> MarkerFault(const QString& field, int shape, int size) {
  // Shape 0 is accepted as "no marker". Shape 10, for example, is refused here before the size is
  // looked at.
  if (shape < 0 || shape > kMarkerShapeCount)
    return QStringLiteral("%1: форма маркера %2 неизвестна; допустимы 0 (без маркера) и 1–%3.")
        .arg(field)
        .arg(shape)
        .arg(kMarkerShapeCount);
  // The size counts only for a drawn shape, so shape 0 with size 0 passes. Shape 3 with size 1
  // fails against the range 2 to 72.
  if (shape != 0 && (size < kSmallestMarker || size > kLargestMarker))
    return QStringLiteral("%1: размер маркера %2 недопустим; допустим размер от %3 до %4.")
        .arg(field)
        .arg(size)
        .arg(kSmallestMarker)
        .arg(kLargestMarker);
  return std::nullopt;
}

std::optional<QString> AxisStepFault(const QString& field, double step) {
  // isfinite is what refuses +infinity, which would pass step > 0. NaN, 0 and negative steps fail
  // either test.
  if (std::isfinite(step) && step > 0) return std::nullopt;
  return QStringLiteral("%1: цена деления %2 недопустима; нужно число больше 0.").arg(field, Number(step));
}

std::optional<QString> AxisLimitsFault(const QString& field, double minimum, double maximum) {
  if (!std::isfinite(minimum) || !std::isfinite(maximum))
    return QStringLiteral("%1: пределы оси должны быть конечными числами (максимум %2, минимум %3).")
        .arg(field, Number(maximum), Number(minimum));
  // Equal limits are refused too: maximum 5 with minimum 5 produces the message.
  if (!(maximum > minimum))
    return QStringLiteral("%1: максимальное значение оси (%2) должно быть больше минимального (%3).")
        .arg(field, Number(maximum), Number(minimum));
  return std::nullopt;
}

std::optional<QString> TimeStepFault(double days, const QString& shown) {
  if (std::isfinite(days) && days > 0) return std::nullopt;
  // The message quotes `shown` rather than the day count, so the user sees the division in the
  // unit they typed it in.
  return QStringLiteral("Цена деления оси Время: %1 недопустима; нужно число больше 0.").arg(shown);
}

QString MarkerField(const Workspace& workspace, int row, int channel) {
  // value(row - 1) returns an empty string for a row past the list, which gives an empty file name
  // rather than an out-of-range read. fileName() drops the directory.
  return QStringLiteral("Канал %1 — %2/%3")
      .arg(channel)
      .arg(row)
      .arg(QFileInfo(workspace.FileNameList.value(row - 1)).fileName());
}

QString ChannelDivisionField(int channel) { return QStringLiteral("Цена деления %1 канала").arg(channel); }

QString ChannelLimitsField(int channel) {
  return QStringLiteral("Максимальное и минимальное значение оси %1 канала").arg(channel);
}

QStringList GraphSettingsFaults(const GraphSettingsRecord& settings) {
  QStringList faults;
  auto add = [&faults](const std::optional<QString>& fault) {
    if (fault) faults << *fault;
  };
  // `automatic` is bound by reference to the record's field, so this table is valid only while
  // `settings` is.
  const struct {
    int channel;
    double step;
    const QString& automatic;
    double minimum, maximum;
  } channels[] = {{1, settings.Channel1Step, settings.Channel1Auto, settings.Channel1Min, settings.Channel1Max},
                  {2, settings.Channel2Step, settings.Channel2Auto, settings.Channel2Min, settings.Channel2Max}};
  for (const auto& c : channels) {
    // A step of 0 stands for automatic division and is not checked. Any other value, negative ones
    // included, must pass AxisStepFault.
    if (c.step != 0) add(AxisStepFault(ChannelDivisionField(c.channel), c.step));  // 0: automatic
    // The limits are checked whenever the channel's auto field is anything other than exactly
    // "OK".
    if (c.automatic != QLatin1String("OK")) add(AxisLimitsFault(ChannelLimitsField(c.channel), c.minimum, c.maximum));
  }
  // The time division is checked only when TimeAuto is exactly "NO". The quoted text is the day
  // count plus " сут.", so a step of 0 shows as "0 сут.".
  if (settings.TimeAuto == QLatin1String("NO"))
    add(TimeStepFault(settings.TimeStep, Number(settings.TimeStep) + QStringLiteral(" сут.")));
  return faults;
}

QStringList MarkerFaults(const Workspace& workspace, const QList<int>& rows) {
  QStringList faults;
  for (int row : rows) {
    // Rows outside 1..ColourSlots are skipped without a message, since the marker arrays are
    // indexed by row.
    if (row < 1 || row > Workspace::ColourSlots) continue;
    const struct {
      int channel, shape, size;
    } markers[] = {{1, workspace.MarkerStyle1[row], workspace.MarkerSize1[row]},
                   {2, workspace.MarkerStyle2[row], workspace.MarkerSize2[row]}};
    for (const auto& m : markers) {
      if (const auto fault = MarkerFault(MarkerField(workspace, row, m.channel), m.shape, m.size)) faults << *fault;
    }
  }
  return faults;
}

}  // namespace workspace
