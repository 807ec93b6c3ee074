/*
 * Fills the journal sheet from channel reports grouped by device, writing each device's block
 * right after the previous one. The notes go two rows below the last day of the longest block. A
 * block is one date column plus the journal columns of each channel's kind. Each column is as wide
 * as the larger of its header (at most 14 characters) and its widest shown value, plus two, capped
 * at kMaxColumnWidth.
 */
#include "export/journal_sheet.h"

#include "statistics/daily_journal.h"
#include "export/figure_cells.h"
#include "workbook/range.h"
#include "workbook/workbook.h"
#include "workbook/worksheet.h"

#include <algorithm>

using namespace statistics;

namespace export_ {

using namespace workbook;

namespace {

constexpr int kHeaderRows = 3;

void Frame(Range range) { range.Borders().SetFramed(true); }

// A merged, framed, bold title over `columns` cells of `row`.
void Title(Worksheet& sheet, int row, int column, int columns, const QString& text) {
  Range title = sheet.Range(sheet.Cells(row, column), sheet.Cells(row, column + columns - 1));
  if (columns > 1) title.Merge(false);
  PutHeader(sheet, row, column, text);
  Frame(title);
}

// Writes one device's block from `column` on; returns its width.
int WriteDeviceBlock(Worksheet& sheet, int column, const JournalDevice& device) {
  int width = 1;
  // Example: two channels whose kinds give 3 and 4 columns make a block 1 + 3 + 4 = 8 columns
  // wide.
  for (const ChannelReport* channel : device.channels) width += int(JournalColumns(channel->kind).size());
  Title(sheet, 1, column, width, device.fileName);
  PutHeader(sheet, kHeaderRows, column, QStringLiteral("Дата"));
  sheet.Cells(1, column).SetColumnWidth(12);
  for (std::size_t d = 0; d < device.days.size(); ++d)
    PutFigure(sheet, kHeaderRows + 1 + int(d), column, figure_format::kDay, device.days[d]);

  int at = column + 1;
  for (const ChannelReport* channel : device.channels) {
    const std::vector<JournalColumn>& columns = JournalColumns(channel->kind);
    Title(sheet, 2, at, int(columns.size()), channel->curveName);
    for (const JournalColumn& c : columns) {
      const QString header = QString::fromUtf8(c.header);
      PutHeader(sheet, kHeaderRows, at, header);
      int shown = std::min(int(header.size()), 14);
      for (std::size_t d = 0; d < device.days.size(); ++d) {
        const ChannelStatistics* figures = device.Day(*channel, device.days[d]);
        // A day for which the channel has no figures is written as an empty cell.
        const FigureValue value = figures ? c.value(*figures) : FigureValue();
        PutFigure(sheet, kHeaderRows + 1 + int(d), at, c.format, value);
        shown = std::max(shown, ShownWidth(sheet, c.format, value));
      }
      // Example: a 10-character header and values at most 8 wide give min(10, 14) = 10, then 10 +
      // 2 = 12.
      sheet.Cells(1, at).SetColumnWidth(std::min(shown + 2, kMaxColumnWidth));
      ++at;
    }
  }
  const int lastRow = kHeaderRows + int(device.days.size());
  Frame(sheet.Range(sheet.Cells(kHeaderRows, column), sheet.Cells(lastRow, column + width - 1)));
  return width;
}

}  // namespace

void WriteJournalSheet(Worksheet& sheet, const QList<ChannelReport>& reports) {
  int column = 1;
  std::size_t longest = 0;
  for (const JournalDevice& device : JournalDevices(reports)) {
    column += WriteDeviceBlock(sheet, column, device);
    longest = std::max(longest, device.days.size());
  }
  sheet.SetFrozenRows(kHeaderRows);
  // With a longest block of 5 days, the last day sits on row 3 + 5 = 8 and the notes start on row
  // 10, leaving row 9 empty.
  int row = kHeaderRows + int(longest) + 2;
  for (const char* note : JournalNotes()) PutFigure(sheet, row++, 1, figure_format::kText, QString::fromUtf8(note));
}

}  // namespace export_
