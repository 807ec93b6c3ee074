/*
 * Holds one sheet's cells and layout, and checks each request against the sheet's rules before
 * storing it. Cells and Range turn 1-based coordinates or A1 text into a CellBlock and wrap it in
 * a Range; Range objects call back AddMergedArea, SetColumnWidth and SetSelection. Merged areas
 * stay disjoint, so CoveredByMerge can stop at the first area that holds a cell.
 */
#include "workbook/worksheet.h"

#include "chart/series_limit.h"
#include "workbook/cell_reference.h"
#include "workbook/range.h"
#include "workbook/workbook.h"
#include "workbook/workbook_error.h"

namespace workbook {

bool CellBlock::Overlaps(const CellBlock& o) const {
  // Bounds are inclusive, so A1:B2 and B2:C3 overlap in B2; an empty block overlaps nothing.
  return !Empty() && !o.Empty() && firstRow <= o.lastRow && o.firstRow <= lastRow && firstColumn <= o.lastColumn &&
         o.firstColumn <= lastColumn;
}

bool CellBlock::operator==(const CellBlock& o) const {
  return firstRow == o.firstRow && firstColumn == o.firstColumn && lastRow == o.lastRow && lastColumn == o.lastColumn;
}

Worksheet::Worksheet(Workbook& book, const QString& name) : book_(book), name_(name) {}
Worksheet::~Worksheet() = default;

void Worksheet::SetName(const QString& name) {
  if (name.isEmpty() || name.size() > 31)
    throw WorkbookError(QString("Worksheet.Name: \"%1\" must have 1 to 31 characters").arg(name));
  for (const QChar c : QStringLiteral(":\\/?*[]"))
    if (name.contains(c))
      throw WorkbookError(
          QString("Worksheet.Name: \"%1\" contains the character '%2', which sheet names cannot hold").arg(name, c));
  if (name.startsWith('\'') || name.endsWith('\''))
    throw WorkbookError(QString("Worksheet.Name: \"%1\" cannot begin or end with an apostrophe").arg(name));
  // The sheet itself may keep its name, so a change in case alone, such as "sheet1" to "Sheet1",
  // is accepted.
  Worksheet* other = book_.SheetByName(name);
  if (other && other != this)
    throw WorkbookError(QString("Worksheet.Name: the workbook already has a sheet named \"%1\"").arg(name));
  name_ = name;
}

void Worksheet::AddChart(std::shared_ptr<const chart::ChartDescription> chart) {
  // Series are counted as the chart part writes them, which can differ from the size of the
  // description's list.
  const int series = chart::WrittenSeriesCount(chart->series);
  if (series > chart::kMaxChartSeries)
    throw WorkbookError(QString("Worksheet.AddChart: the chart \"%1\" would hold %2 series; a chart holds at most %3")
                            .arg(chart->name)
                            .arg(series)
                            .arg(chart::kMaxChartSeries));
  charts_.push_back(std::move(chart));
}

workbook::Range Worksheet::Cells(int row, int col) {
  if (row < 1 || row > CellStore::MaxRows || col < 1 || col > CellStore::MaxColumns)
    throw WorkbookError(QString("Cells(%1, %2): outside the sheet (rows 1 to %3, columns 1 to %4)")
                            .arg(row)
                            .arg(col)
                            .arg(CellStore::MaxRows)
                            .arg(CellStore::MaxColumns));
  return workbook::Range(*this, CellBlock{row, col, row, col});
}

workbook::Range Worksheet::Range(const QString& reference) {
  // ParseA1 returns an empty optional for text it cannot read.
  const auto block = ParseA1(reference);
  if (!block) throw WorkbookError(QString("Range(\"%1\"): not a cell reference such as B3 or A1:C2").arg(reference));
  return workbook::Range(*this, *block);
}

workbook::Range Worksheet::Range(const workbook::Range& from, const workbook::Range& to) {
  if (&from.Parent() != this || &to.Parent() != this)
    throw WorkbookError(QString("Range(cell, cell) on sheet \"%1\": both cells must be on this sheet").arg(name_));
  const CellBlock& a = from.Block();
  const CellBlock& b = to.Block();
  // The bounding block of both ranges: B3 and A5 give rows 3 to 5 and columns 1 to 2, whatever
  // their order.
  return workbook::Range(*this, CellBlock{std::min(a.firstRow, b.firstRow), std::min(a.firstColumn, b.firstColumn),
                                          std::max(a.lastRow, b.lastRow), std::max(a.lastColumn, b.lastColumn)});
}

void Worksheet::AddMergedArea(const CellBlock& block) {
  for (const CellBlock& m : merged_) {
    // Merging the same block again changes nothing; any other overlap is refused, which keeps the
    // areas disjoint.
    if (m == block) return;
    if (m.Overlaps(block))
      throw WorkbookError(QString("Merge of %1 on sheet \"%2\": it overlaps the merged cells %3")
                              .arg(A1Address(block, false), name_, A1Address(m, false)));
  }
  merged_.push_back(block);
}

bool Worksheet::CoveredByMerge(int row, int col) const {
  const CellBlock cell{row, col, row, col};
  for (const CellBlock& m : merged_)
    if (m.Overlaps(cell)) return row != m.firstRow || col != m.firstColumn;
  return false;
}

// The column is not checked against the sheet's bounds; a later call for the same column replaces
// the width.
void Worksheet::SetColumnWidth(int column, double width) { columnWidths_[column] = width; }

void Worksheet::SetFrozenRows(int rows) {
  // Accepts 0 to 1048575, so at least one row is left to scroll.
  if (rows < 0 || rows >= 1048576)
    throw WorkbookError(QString("FrozenRows of %1: %2 is not a row count").arg(name_).arg(rows));
  frozenRows_ = rows;
}

}  // namespace workbook
