/*
 * Stores each sheet column as a vector of NaN-boxed doubles plus sorted style runs, and can move a
 * finished column into a CellSpillFile mapping. Reads (Find, At, Style, ColumnRows) accept either
 * form. Every change of numbers goes through Values, which first copies a spilled column back into
 * memory, so the read-only mapping is never written. Put keeps textCells_ equal to the number of
 * text words. SetStyles rebuilds a column's runs so that first rows stay ascending and
 * neighbouring runs differ.
 */
#include "workbook/cell_store.h"

#include "workbook/cell_spill.h"

#include <algorithm>
#include <cmath>

namespace workbook {

namespace {

// The first run that starts after `row`.
std::vector<StyleRun>::const_iterator RunAfter(const std::vector<StyleRun>& runs, int row) {
  // This is upper_bound on firstRow: with runs starting at 1, 5 and 9, row 5 gives the run at 9,
  // so its predecessor, the run at 5, covers row 5.
  return std::upper_bound(runs.begin(), runs.end(), row, [](int r, const StyleRun& run) { return r < run.firstRow; });
}

std::uint16_t StyleIn(const std::vector<StyleRun>& runs, int row) {
  const auto after = RunAfter(runs, row);
  // With no run at or before the row, the row has the default style 0.
  return after == runs.begin() ? 0 : std::prev(after)->style;
}

}  // namespace

Cell CellColumn::At(int row) const {
  Cell cell;
  cell.style = Style(row);
  double word;
  // One cell of a column on disk is read from the file: touching the mapping
  // would bring the pages around it into memory too.
  if (!spilled_ || !spillFile_->Read(spillOffset_ + std::size_t(row - 1) * sizeof(double), &word, 1))
    word = Numbers()[row - 1];
  // Finite numbers are stored as themselves. A NaN is a tag, and any NaN whose high 32 bits are
  // not the text tag, the empty word included, leaves the cell Empty.
  if (!std::isnan(word)) {
    cell.kind = CellKind::Number;
    cell.number = word;
  } else {
    const std::uint64_t bits = Bits(word);
    if ((bits & 0xFFFFFFFF00000000u) == kTextWord) {
      cell.kind = CellKind::Text;
      // The low 32 bits carry the shared-string index.
      cell.text = std::uint32_t(bits);
    }
  }
  return cell;
}

// Rows beyond the column's length are style 0, even where a run reaches past them.
std::uint16_t CellColumn::Style(int row) const { return row > Size() ? 0 : StyleIn(runs_, row); }

void ColumnRows::Fill(int row) {
  first_ = row;
  // Fills at most 1024 rows, fewer near the end: in a 1500-row column, row 1025 loads rows
  // 1025..1500.
  const int count = std::min(kWindowRows, column_->Size() - row + 1);
  window_.resize(std::size_t(count));
  const std::size_t offset = column_->spillOffset_ + std::size_t(row - 1) * sizeof(double);
  // If pread fails, the numbers are copied from the mapping instead, which brings those pages into
  // memory.
  if (!column_->spillFile_->Read(offset, window_.data(), window_.size()))
    std::copy(column_->spilled_ + (row - 1), column_->spilled_ + (row - 1 + count), window_.begin());
}

void CellColumn::Forget(int firstRow, int lastRow) const {
  // Clamped to rows that exist. An empty or inverted range does nothing, and so does a column held
  // in memory.
  firstRow = std::max(firstRow, 1);
  lastRow = std::min(lastRow, Size());
  if (spilled_ && lastRow >= firstRow)
    CellSpillFile::Forget(spilled_ + (firstRow - 1), std::size_t(lastRow) - std::size_t(firstRow) + 1);
}

std::optional<Cell> CellStore::Find(int row, int col) const {
  // A row or column out of range means the cell was never made; it is not an error.
  if (col < 1 || col > int(columns_.size())) return std::nullopt;
  const CellColumn& column = columns_[std::size_t(col - 1)];
  if (row < 1 || row > column.Size()) return std::nullopt;
  return column.At(row);
}

std::uint16_t CellStore::Style(int row, int col) const {
  if (col < 1 || col > int(columns_.size()) || row < 1) return 0;
  return columns_[std::size_t(col - 1)].Style(row);
}

CellColumn& CellStore::Made(int row, int col) {
  Reserve(col, row);
  return columns_[std::size_t(col - 1)];
}

namespace {

// Only the high 32 bits are compared, because the low half is the string index.
bool IsTextWord(double word) { return (CellColumn::Bits(word) & ~0xFFFFFFFFull) == CellColumn::kTextWord; }

}  // namespace

void CellStore::Put(double& slot, double word) {
  // Adds one when a text word replaces a word that is not text, and subtracts one the other way.
  // In the second case the unsigned sum wraps around and still comes out right.
  textCells_ += std::size_t(IsTextWord(word)) - std::size_t(IsTextWord(slot));
  slot = word;
}

// Values grows the column to at least `row` rows, with the new ones empty, and brings a spilled
// column back into memory, so the index is in range.
void CellStore::SetNumber(int row, int col, double number) { Put(Values(col, row)[std::size_t(row - 1)], number); }

void CellStore::SetText(int row, int col, std::uint32_t text) {
  Put(Values(col, row)[std::size_t(row - 1)], CellColumn::Word(CellColumn::kTextWord | text));
}

void CellStore::Clear(int row, int col) {
  // Clearing writes the empty word, so the row stays made and keeps its style.
  Put(Values(col, row)[std::size_t(row - 1)], CellColumn::Word(CellColumn::kEmptyWord));
}

void CellStore::SetNumbers(int col, int firstRow, const std::vector<double>& numbers) {
  if (numbers.empty()) return;
  // Only firstRow - 1 rows are asked for, so numbers past the current end are appended rather than
  // filled in first. For example, 5 numbers from row 8 into a column of 10 rows overwrite rows
  // 8..10 and append rows 11 and 12.
  std::vector<double>& values = Values(col, firstRow - 1);
  const std::size_t start = std::size_t(firstRow - 1);
  const std::size_t overlap = std::min(values.size() - start, numbers.size());
  // Only the overwritten cells can have held text. The appended cells are new and every number is
  // finite, so the count only goes down.
  textCells_ -= std::size_t(std::count_if(values.begin() + std::ptrdiff_t(start),
                                          values.begin() + std::ptrdiff_t(start + overlap), IsTextWord));
  std::copy(numbers.begin(), numbers.begin() + std::ptrdiff_t(overlap), values.begin() + std::ptrdiff_t(start));
  values.insert(values.end(), numbers.begin() + std::ptrdiff_t(overlap), numbers.end());
}

void CellStore::SetStyles(int col, int firstRow, int lastRow, const std::vector<StyleRun>& runs) {
  if (lastRow < firstRow) return;
  // Made grows the column to lastRow, so the block's rows exist before their runs are written.
  std::vector<StyleRun>& all = Made(lastRow, col).runs_;
  // The runs before the block, the block's, the row after it as it was, and
  // the runs after that; rows past the cells made stay at style 0.
  std::vector<StyleRun> merged;
  merged.reserve(all.size() + runs.size() + 1);
  // add drops any run that starts at or after `row`, then pushes a run only when the style
  // changes. This keeps first rows ascending and neighbouring styles different.
  auto add = [&merged](int row, std::uint16_t style) {
    while (!merged.empty() && merged.back().firstRow >= row) merged.pop_back();
    if (style != (merged.empty() ? 0 : merged.back().style)) merged.push_back({row, style});
  };
  // Both are read from the old runs before merging. blockEnd is the first run that starts after
  // lastRow + 1, and `after` is the style row lastRow + 1 had, which is restored there so the rows
  // below the block keep their styles.
  const auto blockEnd = RunAfter(all, lastRow + 1);
  const std::uint16_t after = StyleIn(all, lastRow + 1);
  for (auto it = all.cbegin(); it != all.cend() && it->firstRow < firstRow; ++it) add(it->firstRow, it->style);
  // When the given runs start after firstRow, the rows from firstRow up to the first run are reset
  // to style 0.
  if (runs.empty() || runs.front().firstRow > firstRow) add(firstRow, 0);
  for (const StyleRun& run : runs) add(run.firstRow, run.style);
  add(lastRow + 1, after);
  for (auto it = blockEnd; it != all.cend(); ++it) add(it->firstRow, it->style);
  all = std::move(merged);
}

void CellStore::ChangeStyles(int col, int firstRow, int lastRow,
                             const std::function<std::uint16_t(std::uint16_t)>& change) {
  if (lastRow < firstRow) return;
  const std::vector<StyleRun>& all = Made(lastRow, col).runs_;
  StyleRunsBuilder changed;
  // The first row's current style is asked for separately, because the run that covers it may
  // start above firstRow.
  changed.Add(firstRow, change(StyleIn(all, firstRow)));
  // Then change is called once for each old run that starts inside the block, and StyleRunsBuilder
  // merges neighbours that change maps to the same style. For example, old runs {1:A, 4:B, 8:C}
  // over rows 2..6 call change(A) at row 2 and change(B) at row 4.
  for (auto it = RunAfter(all, firstRow); it != all.end() && it->firstRow <= lastRow; ++it)
    changed.Add(it->firstRow, change(it->style));
  SetStyles(col, firstRow, lastRow, changed.Runs());
}

int CellStore::LastRow() const {
  int last = 0;
  for (const CellColumn& column : columns_) last = std::max(last, column.Size());
  return last;
}

void CellStore::Reserve(int col, int lastRow) {
  if (int(columns_.size()) < col) columns_.resize(std::size_t(col));
  const CellColumn& column = columns_[std::size_t(col - 1)];
  // A column on disk that is long enough keeps its place: only its styles,
  // which stay in memory, may change.
  if (column.Size() < lastRow) Values(col, lastRow);
}

std::vector<double>& CellStore::Values(int col, int lastRow) {
  if (int(columns_.size()) < col) columns_.resize(std::size_t(col));
  CellColumn& column = columns_[std::size_t(col - 1)];
  // A change to a spilled column copies its numbers back into values_ and detaches the column from
  // the file. Its region and mapping in the file stay until the spill file is destroyed.
  if (column.spilled_) {
    column.values_.assign(column.spilled_, column.spilled_ + column.spilledRows_);
    column.spilled_ = nullptr;
    column.spilledRows_ = 0;
    column.spillFile_ = nullptr;
  }
  std::vector<double>& values = column.values_;
  // New rows are filled with the empty word, so they read as Empty.
  if (int(values.size()) < lastRow) values.resize(std::size_t(lastRow), CellColumn::Word(CellColumn::kEmptyWord));
  return values;
}

void CellStore::KeepOnDisk(int firstCol, int lastCol, const QString& directory) {
  lastCol = std::min(lastCol, ColumnCount());
  for (int col = std::max(firstCol, 1); col <= lastCol; ++col) {
    CellColumn& column = columns_[std::size_t(col - 1)];
    // Columns already on disk, and empty columns, are skipped, so calling KeepOnDisk twice on the
    // same columns writes each of them once.
    if (column.spilled_ || column.values_.empty()) continue;
    // Each store has one spill file, made in `directory` for the first column that needs it. Later
    // calls reuse it, whatever directory they pass.
    if (!spill_) spill_ = std::make_shared<CellSpillFile>(directory);
    const CellSpillFile::Kept kept = spill_->Keep(column.values_.data(), column.values_.size());
    // When Keep returns nothing, the column stays in memory unchanged.
    if (!kept.numbers) continue;
    column.spilled_ = kept.numbers;
    column.spilledRows_ = int(column.values_.size());
    column.spillFile_ = spill_.get();
    column.spillOffset_ = kept.offset;
    // Swapping with an empty vector releases the capacity, which clear() would keep.
    std::vector<double>().swap(column.values_);
  }
}

void CellStore::ForgetNumbers(const double* first, std::size_t count) const {
  // Holds requires the range to lie inside one of this store's mappings, so a pointer into a
  // column held in memory is left alone.
  if (spill_ && spill_->Holds(first, count)) CellSpillFile::Forget(first, count);
}

}  // namespace workbook
