#include "logfile/limit_values.h"

#include <cmath>

namespace logfile {

namespace {

// The first word after the first colon, with a comma read as a full stop.
QString NumberWordAfterColon(const QString& line) {
  const qsizetype colon = line.indexOf(QLatin1Char(':'));
  if (colon < 0) return {};
  const QString rest = line.mid(colon + 1).trimmed();
  qsizetype end = 0;
  while (end < rest.size() && !rest[end].isSpace()) ++end;
  QString word = rest.left(end);
  word.replace(QLatin1Char(','), QLatin1Char('.'));
  return word;
}

}  // namespace

std::optional<double> LimitLineValue(const QString& line) {
  bool ok = false;
  const double value = NumberWordAfterColon(line).toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> ExcursionLineCount(const QString& line) {
  bool ok = false;
  const int count = NumberWordAfterColon(line).toInt(&ok);
  if (!ok || count < 0) return std::nullopt;
  return count;
}

}  // namespace logfile
