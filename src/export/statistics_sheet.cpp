/*
 * Fills the statistics sheet column by column from the shared StatisticsColumns list. The header
 * goes in row 1 and one report per row from row 2, and each column is sized to its widest shown
 * value. The table is then framed, the header frozen, the print layout set and the notes written
 * below. WriteLimitLineTable writes each limit line as two rows, at its from time and its to time,
 * and widens columns A to C only where the sheet left them narrower.
 */
#include "export/statistics_sheet.h"

#include "export/figure_cells.h"
#include "statistics/statistics_columns.h"
#include "workbook/range.h"
#include "workbook/workbook.h"
#include "workbook/worksheet.h"

#include <algorithm>

namespace export_ {

using namespace statistics;
using namespace statistics::figure_format;
using namespace workbook;

int WriteStatisticsSheet(Worksheet& sheet, const QList<ChannelReport>& reports) {
  const std::vector<StatisticsColumn>& columns = StatisticsColumns();
  const int columnCount = int(columns.size());
  for (int c = 0; c < columnCount; ++c) {
    const StatisticsColumn& column = columns[c];
    const QString header = QString::fromUtf8(column.header);
    PutHeader(sheet, 1, c + 1, header);
    // The width starts at the header's length and grows to the widest figure as ShownWidth
    // measures it, then gets a margin of 2, capped at kMaxColumnWidth.
    int width = int(header.size());
    for (int r = 0; r < reports.size(); ++r) {
      const FigureValue value = column.value(reports[r]);
      PutFigure(sheet, r + 2, c + 1, column.format, value);
      width = std::max(width, ShownWidth(sheet, column.format, value));
    }
    sheet.Cells(1, c + 1).SetColumnWidth(std::min(width + 2, kMaxColumnWidth));
  }
  // The frame covers the header and every report row; with no reports it frames the header row
  // alone.
  Range table = sheet.Range(sheet.Cells(1, 1), sheet.Cells(int(reports.size()) + 1, columnCount));
  table.Borders().SetFramed(true);
  sheet.SetFrozenRows(1);
  // Printed landscape, the table's columns fitted to one page wide.
  PageSetup& page = sheet.PageSetup();
  page.SetLandscape(true);
  page.SetZoom(PageSetup::kZoomFitToPages);
  page.SetFitToPagesWide(1);
  page.SetFitToPagesTall(PageSetup::kAnyNumberOfPages);

  // One blank row is left after the table's last row, which is reports.size() + 1. Example: 3
  // reports end on row 4, so the notes start on row 6.
  int row = int(reports.size()) + 3;
  for (const char* note : StatisticsNotes()) {
    PutFigure(sheet, row++, 1, kText, QString::fromUtf8(note));
  }
  // `row` is one past the last note, so the returned row leaves one blank row before whatever the
  // caller writes next.
  return row + 1;
}

QList<int> WriteLimitLineTable(Worksheet& sheet, int firstRow, const QString& heading, const QList<LimitLine>& lines) {
  PutHeader(sheet, firstRow, 1, heading);
  PutHeader(sheet, firstRow + 1, 1, QStringLiteral("Линия"));
  PutHeader(sheet, firstRow + 1, 2, QStringLiteral("Время"));
  PutHeader(sheet, firstRow + 1, 3, QStringLiteral("Значение"));
  QList<int> rows;
  int row = firstRow + 2;
  int nameWidth = 0;
  for (const LimitLine& line : lines) {
    nameWidth = std::max(nameWidth, int(line.name.size()));
    // Each line records its first row, the one holding fromTime.
    rows.append(row);
    for (double time : {line.fromTime, line.toTime}) {
      PutFigure(sheet, row, 1, kText, line.name);
      PutFigure(sheet, row, 2, kDateTime, time);
      PutFigure(sheet, row, 3, kValue, line.value);
      ++row;
    }
  }
  // The name column fits the longest name, while the time and value columns have the fixed widths
  // 21 and 12.
  const int widths[] = {std::min(nameWidth + 2, kMaxColumnWidth), 21, 12};
  for (int c = 0; c < 3; ++c) {
    const auto set = sheet.ColumnWidths().find(c + 1);
    // Widths only grow here, so a column made wider by the statistics table keeps its width.
    if (set == sheet.ColumnWidths().end() || set->second < widths[c]) sheet.Cells(1, c + 1).SetColumnWidth(widths[c]);
  }
  return rows;
}

}  // namespace export_
