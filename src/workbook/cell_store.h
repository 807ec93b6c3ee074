// The cells of one worksheet, kept column by column: a column is a vector
// indexed by row - 1, so the column blocks the export writes stay compact.
#pragma once

#include <cstdint>
#include <vector>

namespace workbook {

enum class CellKind : std::uint8_t { Empty, Number, Text };

struct Cell {
  double number = 0;        // Number
  std::uint32_t text = 0;   // Text: index into the shared strings
  std::uint16_t style = 0;  // index into the style table
  CellKind kind = CellKind::Empty;

  bool Blank() const { return kind == CellKind::Empty && style == 0; }
};

class CellStore {
public:
  static constexpr int MaxRows = 1048576;
  static constexpr int MaxColumns = 16384;

  // The cell at (row, col), 1-based, created if needed.
  Cell& At(int row, int col);
  // The cell or nullptr when it was never made.
  const Cell* Find(int row, int col) const;

  int ColumnCount() const { return int(columns_.size()); }
  // Cells of column col (1-based); index = row - 1.
  const std::vector<Cell>& Column(int col) const { return columns_[col - 1]; }
  // The last row that holds any cell, 0 when the sheet is empty.
  int LastRow() const;

  // Makes room for rows first..last of column col in one step.
  void Reserve(int col, int lastRow);

private:
  std::vector<std::vector<Cell>> columns_;
};

}  // namespace workbook
