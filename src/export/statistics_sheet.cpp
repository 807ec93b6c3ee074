#include "export/statistics_sheet.h"

#include "export/figure_cells.h"
#include "logfile/sample_time.h"
#include "statistics/statistics_columns.h"
#include "workbook/range.h"
#include "workbook/workbook.h"
#include "workbook/worksheet.h"

#include <QFileInfo>
#include <algorithm>

namespace export_ {

using namespace statistics;
using namespace statistics::figure_format;
using namespace workbook;

namespace {

// The "Источники" table from `row` on; returns the first free row below it.
int WriteSources(Worksheet& sheet, int row, const QList<logfile::FileFingerprint>& sources) {
  PutHeader(sheet, row++, 1, QStringLiteral("Источники"));
  const int first = row;
  const QString headers[] = {QStringLiteral("Файл"), QStringLiteral("Размер, байт"), QStringLiteral("Изменён"),
                             QStringLiteral("SHA-256")};
  for (int c = 0; c < 4; ++c) PutHeader(sheet, row, c + 1, headers[c]);
  for (const logfile::FileFingerprint& source : sources) {
    ++row;
    PutFigure(sheet, row, 1, kText, QFileInfo(source.path).fileName());
    PutFigure(sheet, row, 2, kCount, double(source.size));
    PutFigure(sheet, row, 3, kDateTime,
              logfile::DayCount(source.modified.date(), source.modified.time().msecsSinceStartOfDay() / 1000));
    PutFigure(sheet, row, 4, kText, QString::fromLatin1(source.sha256));
  }
  sheet.Range(sheet.Cells(first, 1), sheet.Cells(row, 4)).Borders().SetFramed(true);
  return row + 2;
}

}  // namespace

int WriteStatisticsSheet(Worksheet& sheet, const QList<ChannelReport>& reports,
                         const QList<logfile::FileFingerprint>& sources) {
  const std::vector<StatisticsColumn>& columns = StatisticsColumns();
  const int columnCount = int(columns.size());
  for (int c = 0; c < columnCount; ++c) {
    const StatisticsColumn& column = columns[c];
    const QString header = QString::fromUtf8(column.header);
    PutHeader(sheet, 1, c + 1, header);
    int width = int(header.size());
    for (int r = 0; r < reports.size(); ++r) {
      const FigureValue value = column.value(reports[r]);
      PutFigure(sheet, r + 2, c + 1, column.format, value);
      width = std::max(width, ShownWidth(sheet, column.format, value));
    }
    sheet.Cells(1, c + 1).SetColumnWidth(std::min(width + 2, kMaxColumnWidth));
  }
  Range table = sheet.Range(sheet.Cells(1, 1), sheet.Cells(int(reports.size()) + 1, columnCount));
  table.Borders().SetFramed(true);
  sheet.SetFrozenRows(1);
  // Printed landscape, the table's columns fitted to one page wide.
  PageSetup& page = sheet.PageSetup();
  page.SetLandscape(true);
  page.SetZoom(PageSetup::kZoomFitToPages);
  page.SetFitToPagesWide(1);
  page.SetFitToPagesTall(PageSetup::kAnyNumberOfPages);

  int row = int(reports.size()) + 3;
  for (const char* note : StatisticsNotes()) {
    PutFigure(sheet, row++, 1, kText, QString::fromUtf8(note));
  }
  return WriteSources(sheet, row + 1, sources);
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
    rows.append(row);
    for (double time : {line.fromTime, line.toTime}) {
      PutFigure(sheet, row, 1, kText, line.name);
      PutFigure(sheet, row, 2, kDateTime, time);
      PutFigure(sheet, row, 3, kValue, line.value);
      ++row;
    }
  }
  const int widths[] = {std::min(nameWidth + 2, kMaxColumnWidth), 21, 12};
  for (int c = 0; c < 3; ++c) {
    const auto set = sheet.ColumnWidths().find(c + 1);
    if (set == sheet.ColumnWidths().end() || set->second < widths[c]) sheet.Cells(1, c + 1).SetColumnWidth(widths[c]);
  }
  return rows;
}

}  // namespace export_
