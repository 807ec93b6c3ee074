// The cells of one worksheet, kept column by column in 8 bytes a cell: a
// column is a vector of doubles indexed by row - 1 in which a number is
// itself and an empty cell or a shared-string index is a NaN that carries
// it, and the cells' formats are runs of rows with the same style. The
// column blocks the export writes stay compact and are read in place.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QString;

namespace workbook {

class CellSpillFile;

enum class CellKind : std::uint8_t { Empty, Number, Text };

// What a cell holds and its format, as read.
struct Cell {
  CellKind kind = CellKind::Empty;
  double number = 0;        // Number
  std::uint32_t text = 0;   // Text: index into the shared strings
  std::uint16_t style = 0;  // index into the style table

  bool Blank() const { return kind == CellKind::Empty && style == 0; }
};

// Rows from firstRow on (up to the next run's first row) have this style;
// rows before the first run have style 0.
struct StyleRun {
  int firstRow;
  std::uint16_t style;
};

class CellColumn {
public:
  // Rows made, from row 1 on.
  int Size() const { return spilled_ ? spilledRows_ : int(values_.size()); }
  // The cell at `row` (1..Size()).
  Cell At(int row) const;
  // The style at `row`, 0 beyond the rows made.
  std::uint16_t Style(int row) const;
  // The rows' numbers by row - 1: NaN for a cell without one.
  const double* Numbers() const { return spilled_ ? spilled_ : values_.data(); }
  // A column kept on disk may let rows firstRow..lastRow leave memory once
  // they have been read; they stay readable. A column in memory is unchanged.
  void Forget(int firstRow, int lastRow) const;
  const std::vector<StyleRun>& StyleRuns() const { return runs_; }

  // A cell's word: a finite number, or a NaN that carries the cell's kind
  // and its shared-string index.
  static constexpr std::uint64_t kEmptyWord = 0x7FFC000000000000u;
  static constexpr std::uint64_t kTextWord = 0x7FFD000000000000u;  // | index
  static double Word(std::uint64_t bits) {
    double word;
    std::memcpy(&word, &bits, sizeof word);
    return word;
  }
  static std::uint64_t Bits(double word) {
    std::uint64_t bits;
    std::memcpy(&bits, &word, sizeof bits);
    return bits;
  }

private:
  friend class CellStore;
  std::vector<double> values_;       // empty while the column is kept on disk
  const double* spilled_ = nullptr;  // the column's numbers kept on disk, mapped
  int spilledRows_ = 0;
  const CellSpillFile* spillFile_ = nullptr;
  std::size_t spillOffset_ = 0;  // where the numbers start in the file
  std::vector<StyleRun> runs_;   // ascending first rows, neighbours differ in style
  friend class ColumnRows;
};

// Reads a column's numbers by ascending rows: in place for a column in
// memory, and a few pages at a time for a column kept on disk, so that a
// sheet read row by row holds little of each of its columns.
class ColumnRows {
public:
  explicit ColumnRows(const CellColumn& column) : column_(&column) {}
  // The number word at `row` (1..Size()), as Numbers() has it.
  double At(int row) {
    if (!column_->spilled_) return column_->values_[std::size_t(row - 1)];
    if (row < first_ || row >= first_ + int(window_.size())) Fill(row);
    return window_[std::size_t(row - first_)];
  }

private:
  void Fill(int row);
  static constexpr int kWindowRows = 1024;
  const CellColumn* column_;
  std::vector<double> window_;
  int first_ = 0;
};

// Reads the styles of a column's rows in ascending order, each in constant time.
class StyleCursor {
public:
  explicit StyleCursor(const CellColumn& column) : runs_(&column.StyleRuns()) {}
  std::uint16_t At(int row) {
    while (next_ < runs_->size() && (*runs_)[next_].firstRow <= row) style_ = (*runs_)[next_++].style;
    return style_;
  }

private:
  const std::vector<StyleRun>* runs_;
  std::size_t next_ = 0;
  std::uint16_t style_ = 0;
};

// Collects the styles of consecutive rows as runs.
class StyleRunsBuilder {
public:
  void Add(int row, std::uint16_t style) {
    if (runs_.empty() || runs_.back().style != style) runs_.push_back({row, style});
  }
  const std::vector<StyleRun>& Runs() const { return runs_; }

private:
  std::vector<StyleRun> runs_;
};

class CellStore {
public:
  static constexpr int MaxRows = 1048576;
  static constexpr int MaxColumns = 16384;

  // The cell at (row, col), 1-based, or nothing when it was never made.
  std::optional<Cell> Find(int row, int col) const;
  // The cell's style; 0 when it was never made.
  std::uint16_t Style(int row, int col) const;

  // What a cell holds; the cell is made if needed and keeps its style. A
  // number must be finite.
  void SetNumber(int row, int col, double number);
  void SetText(int row, int col, std::uint32_t text);
  void Clear(int row, int col);
  // Rows firstRow.. of column col hold `numbers` (all finite), written in
  // one step; the cells keep their styles.
  void SetNumbers(int col, int firstRow, const std::vector<double>& numbers);

  // Rows firstRow..lastRow of column col take the styles of `runs` (whose
  // first run starts at firstRow); the cells are made if needed.
  void SetStyles(int col, int firstRow, int lastRow, const std::vector<StyleRun>& runs);
  // Each style of rows firstRow..lastRow of column col becomes change(style),
  // asked once per run of rows; the cells are made if needed.
  void ChangeStyles(int col, int firstRow, int lastRow, const std::function<std::uint16_t(std::uint16_t)>& change);

  int ColumnCount() const { return int(columns_.size()); }
  const CellColumn& Column(int col) const { return columns_[col - 1]; }
  // The last row that holds any cell, 0 when the sheet is empty.
  int LastRow() const;

  // How many cells hold a text: the references to the shared strings.
  std::size_t TextCells() const { return textCells_; }

  // Makes rows 1..lastRow of column col in one step.
  void Reserve(int col, int lastRow);

  // Columns firstCol..lastCol are complete: their numbers move to a file in
  // `directory` and are read from there, which leaves the bytes written
  // unchanged. A column that cannot be written out stays in memory; one
  // that is changed later comes back into memory.
  void KeepOnDisk(int firstCol, int lastCol, const QString& directory);
  // `count` numbers from `first` have been read for the last time; only
  // numbers of a column kept on disk leave memory (and stay readable).
  void ForgetNumbers(const double* first, std::size_t count) const;

private:
  CellColumn& Made(int row, int col);
  // Stores `word` in `slot`, keeping the count of text cells.
  void Put(double& slot, double word);
  // Column col's numbers in memory, at least lastRow of them, for a change.
  std::vector<double>& Values(int col, int lastRow);
  std::vector<CellColumn> columns_;
  std::shared_ptr<CellSpillFile> spill_;
  std::size_t textCells_ = 0;
};

}  // namespace workbook
