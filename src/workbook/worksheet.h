// A worksheet: cells, merged areas, column widths, selection and zoom, page
// set-up, and the charts on it.
#pragma once

#include "workbook/cell_store.h"
#include "workbook/page_setup.h"

#include <QRect>
#include <QString>
#include <map>
#include <memory>
#include <vector>

namespace chart {
struct ChartDescription;
}

namespace workbook {

class Range;
class Workbook;

// A rectangle of cells, 1-based and inclusive. An empty block (last row
// above the first) is allowed where references need it.
struct CellBlock {
  int firstRow = 1, firstColumn = 1, lastRow = 1, lastColumn = 1;
  bool Empty() const { return lastRow < firstRow || lastColumn < firstColumn; }
  int Rows() const { return Empty() ? 0 : lastRow - firstRow + 1; }
  int Columns() const { return Empty() ? 0 : lastColumn - firstColumn + 1; }
  bool Overlaps(const CellBlock& o) const;
  bool operator==(const CellBlock& o) const;
};

class Worksheet {
public:
  Worksheet(Workbook& book, const QString& name);
  ~Worksheet();
  Worksheet(const Worksheet&) = delete;
  Worksheet& operator=(const Worksheet&) = delete;

  Workbook& Parent() const { return book_; }

  // Name: 1..31 characters, none of : \ / ? * [ ], not starting or ending
  // with an apostrophe, unique in the workbook (without regard to case).
  const QString& Name() const { return name_; }
  void SetName(const QString& name);

  // Cells.Item(row, col), 1-based.
  workbook::Range Cells(int row, int col);
  // Range("B3") or Range("A1:C2") in A1 notation.
  workbook::Range Range(const QString& reference);
  // Range(Cells(r1, c1), Cells(r2, c2)): the block spanning both.
  workbook::Range Range(const workbook::Range& from, const workbook::Range& to);

  // The charts on the sheet, each where its description places it.
  // WorkbookError for a chart of more series than a chart holds
  // (chart::kMaxChartSeries, counted as the chart part writes them).
  void AddChart(std::shared_ptr<const chart::ChartDescription> chart);
  const std::vector<std::shared_ptr<const chart::ChartDescription>>& Charts() const { return charts_; }

  workbook::PageSetup& PageSetup() { return pageSetup_; }
  const workbook::PageSetup& PageSetup() const { return pageSetup_; }

  // What the file writer reads.
  const CellStore& Cells() const { return cells_; }
  CellStore& CellData() { return cells_; }
  const std::vector<CellBlock>& MergedAreas() const { return merged_; }
  const std::map<int, double>& ColumnWidths() const { return columnWidths_; }
  const CellBlock& Selection() const { return selection_; }
  double Zoom() const { return zoom_; }
  void SetZoom(double percent) { zoom_ = percent; }
  // Rows kept in view at the top while the rest scrolls (frozen panes); 0: none.
  int FrozenRows() const { return frozenRows_; }
  void SetFrozenRows(int rows);

  // Whether the cell is covered by a merged area without being its top left.
  bool CoveredByMerge(int row, int col) const;

  // Used by Range.
  void AddMergedArea(const CellBlock& block);
  void SetColumnWidth(int column, double width);
  void SetSelection(const CellBlock& block) { selection_ = block; }

private:
  Workbook& book_;
  QString name_;
  CellStore cells_;
  std::vector<CellBlock> merged_;
  std::map<int, double> columnWidths_;
  CellBlock selection_;
  double zoom_ = 100;
  int frozenRows_ = 0;
  workbook::PageSetup pageSetup_;
  std::vector<std::shared_ptr<const chart::ChartDescription>> charts_;
};

}  // namespace workbook
