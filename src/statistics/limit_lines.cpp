/*
 * Collects the chart's limit lines from the reports that have samples. The built name, made of the
 * kind, the value, the unit and the channel-2 mark, is the key. Limits of one channel with equal
 * names become one line that spans every matching curve's time.
 */
#include "statistics/limit_lines.h"

#include <algorithm>

namespace statistics {

QList<LimitLine> LimitLinesOf(const QList<ChannelReport>& reports, QChar decimalPoint) {
  QList<LimitLine> lines;
  auto add = [&](const ChannelReport& r, const char* kind, double value) {
    // With 8 significant digits and format 'g', 8 prints as "8" and 2.5 as "2.5", whose dot then
    // becomes `decimalPoint`.
    QString name = QString::fromUtf8(kind) + QLatin1Char(' ') +
                   QString::number(value, 'g', 8).replace(QLatin1Char('.'), decimalPoint);
    if (!r.unit.isEmpty()) name += QLatin1Char(' ') + r.unit;
    if (r.channel == 2) name += QStringLiteral(" (Кан. 2)");
    // A match widens the line's time span to this report's first and last sample and adds its row
    // only once.
    for (LimitLine& line : lines) {
      if (line.channel != r.channel || line.name != name) continue;
      if (!line.rows.contains(r.row)) line.rows.append(r.row);
      line.fromTime = std::min(line.fromTime, r.statistics.firstTime);
      line.toTime = std::max(line.toTime, r.statistics.lastTime);
      return;
    }
    lines.append({name, {r.row}, r.channel, value, r.statistics.firstTime, r.statistics.lastTime});
  };
  for (const ChannelReport& r : reports) {
    const ChannelStatistics& s = r.statistics;
    if (!s.samples) continue;
    if (s.limits.upper) add(r, "верхний предел", *s.limits.upper);
    if (s.limits.lower) add(r, "нижний предел", *s.limits.lower);
  }
  return lines;
}

}  // namespace statistics
