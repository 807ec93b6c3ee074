// Export: the steps of one export and the sheets it fills.
// The "Статистика" sheet: a header row (frozen), one row per exported device
// and channel holding values (no formulas), and a note on how durations are
// counted. Also the table of limit-line points that the chart's limit
// series take their values from.
#pragma once

#include "statistics/device_statistics.h"
#include "statistics/limit_lines.h"

#include <QList>

namespace workbook {
class Worksheet;
}

namespace export_ {

// Returns the first free row below what it wrote.
int WriteStatisticsSheet(workbook::Worksheet& sheet, const QList<statistics::ChannelReport>& reports);

// Writes the points of the lines as a table from `firstRow` on: a heading
// row, a column header row, then two rows per line (name, time, value).
// Returns the first of each line's two rows; times are in column B, values
// in column C.
QList<int> WriteLimitLineTable(workbook::Worksheet& sheet, int firstRow, const QString& heading,
                               const QList<statistics::LimitLine>& lines);

}  // namespace export_
