/*
 * Turns a chart's data range into a ValueColumn. It returns a view straight into the sheet's
 * column when that column already has every row of the range, otherwise an owned copy built cell
 * by cell.
 */
#include "workbook/cell_numbers.h"

#include "workbook/workbook.h"
#include "workbook/workbook_error.h"
#include "workbook/worksheet.h"

#include <limits>

namespace workbook {

chart::ValueColumn CellNumbers(const Workbook& book, const chart::DataRange& range) {
  chart::ValueColumn column;
  // An empty range gives an empty column and never looks for the sheet.
  if (range.Empty()) return column;
  const Worksheet* sheet = book.SheetByName(range.sheet);
  if (!sheet)
    throw WorkbookError(
        QString("The chart refers to the sheet \"%1\", which the workbook does not have").arg(range.sheet));
  const CellStore& cells = sheet->Cells();
  // Rows are inclusive: rows 2..5 give 4.
  const std::size_t rows = std::size_t(range.lastRow) - std::size_t(range.firstRow) + 1;
  if (range.column <= cells.ColumnCount()) {
    const CellColumn& cellColumn = cells.Column(range.column);
    // The view starts at index firstRow - 1 and steps one double at a time. For example, rows 3..7
    // give first = Numbers() + 2 and count 5.
    if (cellColumn.Size() >= range.lastRow) {
      column.first = cellColumn.Numbers() + (range.firstRow - 1);
      column.stride = sizeof(double);
      column.count = rows;
      return column;
    }
  }
  // For a short or missing column, each row starts as NaN and only Number cells overwrite it, so
  // text, empty and unmade cells all read NaN.
  std::vector<double> numbers(rows, std::numeric_limits<double>::quiet_NaN());
  for (std::size_t i = 0; i < rows; ++i) {
    const auto cell = cells.Find(range.firstRow + int(i), range.column);
    if (cell && cell->kind == CellKind::Number) numbers[i] = cell->number;
  }
  return chart::ValueColumn::Owning(std::move(numbers));
}

}  // namespace workbook
