// Statistics: per-channel and per-day figures of the exported samples.
// The logger's limits of the exported channels as lines of the chart.
#pragma once

#include "statistics/device_statistics.h"

#include <QChar>
#include <QList>
#include <QString>

namespace statistics {

// One dashed horizontal line of the chart at a limit value of a channel,
// shared by every curve of that channel with the same limit: drawn over
// the time those curves span and named by its value ("верхний предел
// 8 °C", channel 2's followed by " (Кан. 2)").
struct LimitLine {
  QString name;
  QList<int> rows;  // device rows of the table whose curves share it, for the colour
  int channel = 1;
  double value = 0;
  double fromTime = 0, toTime = 0;
};

// One line per distinct limit (upper or lower, value and unit) of each
// channel among the reports that have samples, in order of appearance.
// `decimalPoint` is used in the names.
QList<LimitLine> LimitLinesOf(const QList<ChannelReport>& reports, QChar decimalPoint = QLatin1Char('.'));

}  // namespace statistics
