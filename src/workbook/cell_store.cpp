#include "workbook/cell_store.h"

#include <algorithm>

namespace workbook {

Cell& CellStore::At(int row, int col) {
  if (int(columns_.size()) < col) columns_.resize(col);
  auto& column = columns_[col - 1];
  if (int(column.size()) < row) column.resize(row);
  return column[row - 1];
}

const Cell* CellStore::Find(int row, int col) const {
  if (col < 1 || col > int(columns_.size())) return nullptr;
  const auto& column = columns_[col - 1];
  if (row < 1 || row > int(column.size())) return nullptr;
  return &column[row - 1];
}

int CellStore::LastRow() const {
  int last = 0;
  for (const auto& column : columns_) last = std::max(last, int(column.size()));
  return last;
}

void CellStore::Reserve(int col, int lastRow) {
  if (int(columns_.size()) < col) columns_.resize(col);
  auto& column = columns_[col - 1];
  if (int(column.size()) < lastRow) column.resize(lastRow);
}

}  // namespace workbook
