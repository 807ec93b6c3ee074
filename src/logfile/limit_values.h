// The numbers of a logger's limit lines, such as
// "Верхний температурный предел: 22.0 °C" or
// "Выходы за температурные пределы: 107".
#pragma once

#include <QString>
#include <optional>

namespace logfile {

// The number after the line's first colon (full stop or comma as the decimal
// point, a unit may follow). Nothing when the line is "NO", has no colon or
// no number follows it.
std::optional<double> LimitLineValue(const QString& line);

// The logger's count of excursions after the line's first colon; nothing
// when there is no whole number there.
std::optional<int> ExcursionLineCount(const QString& line);

}  // namespace logfile
