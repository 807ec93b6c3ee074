// The "Статистика" sheet: a header row (frozen), one row per exported device
// and channel holding values (no formulas), and a note on how durations are
// counted. Also the table of limit-line points that the chart's limit
// series take their values from.
#pragma once

#include "export/device_statistics.h"
#include "export/figure_formats.h"

#include <QList>
#include <QString>
#include <functional>
#include <vector>

namespace workbook {
class Worksheet;
}

// A column of the sheet: its header, its number format and its value in a
// channel's row. The printed report takes its figures from the same columns.
struct StatisticsColumn {
  const char* header;
  const QString& format;
  std::function<FigureValue(const ChannelReport&)> value;
};
const std::vector<StatisticsColumn>& StatisticsColumns();

// The column of that header; raises std::out_of_range when there is none.
const StatisticsColumn& StatisticsColumnOf(const char* header);

// The notes under the table: how the figures are counted.
const std::vector<const char*>& StatisticsNotes();

int WriteStatisticsSheet(workbook::Worksheet& sheet, const QList<ChannelReport>& reports);

// One dashed horizontal line of the chart at a channel's limit, drawn over
// the device's own time span.
struct LimitLine {
  QString name;   // "1/name: верхний предел"
  int row = 1;    // device row of the table, for the curve's colour
  int channel = 1;
  double value = 0;
  double fromTime = 0, toTime = 0;
};

// The lines of the reports that have limits and samples.
QList<LimitLine> LimitLinesOf(const QList<ChannelReport>& reports);

// Writes the points of the lines as a table from `firstRow` on: a heading
// row, a column header row, then two rows per line (name, time, value).
// Returns the first of each line's two rows; times are in column B, values
// in column C.
QList<int> WriteLimitLineTable(workbook::Worksheet& sheet, int firstRow, const QList<LimitLine>& lines);

// WriteStatisticsSheet returns the first free row below what it wrote.
