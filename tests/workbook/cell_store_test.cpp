// The cell store against a plain model of one cell per row and column:
// random values, texts, columns of numbers, clears and style changes over
// blocks, columns moved to disk and let go of, with every cell, its style,
// the last row and the count of text cells compared after each step.
#include "workbook/cell_store.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>
#include <vector>

using namespace workbook;

namespace {

struct ModelCell {
  CellKind kind = CellKind::Empty;
  double number = 0;
  std::uint32_t text = 0;
  std::uint16_t style = 0;
};

class Model {
public:
  ModelCell& Made(int row, int col) {
    if (int(columns_.size()) < col) columns_.resize(std::size_t(col));
    auto& column = columns_[std::size_t(col - 1)];
    if (int(column.size()) < row) column.resize(std::size_t(row));
    return column[std::size_t(row - 1)];
  }
  const ModelCell* Find(int row, int col) const {
    if (col > int(columns_.size()) || row > int(columns_[std::size_t(col - 1)].size())) return nullptr;
    return &columns_[std::size_t(col - 1)][std::size_t(row - 1)];
  }
  std::size_t TextCells() const {
    std::size_t texts = 0;
    for (const auto& column : columns_)
      for (const ModelCell& cell : column) texts += cell.kind == CellKind::Text;
    return texts;
  }
  int LastRow() const {
    int last = 0;
    for (const auto& column : columns_) last = std::max(last, int(column.size()));
    return last;
  }

private:
  std::vector<std::vector<ModelCell>> columns_;
};

void ExpectSame(const CellStore& store, const Model& model, int rows, int columns) {
  ASSERT_EQ(store.LastRow(), model.LastRow());
  EXPECT_EQ(store.TextCells(), model.TextCells()) << "the references the shared strings count";
  for (int col = 1; col <= columns; ++col) {
    for (int row = 1; row <= rows; ++row) {
      const ModelCell* expected = model.Find(row, col);
      const auto cell = store.Find(row, col);
      ASSERT_EQ(cell.has_value(), expected != nullptr) << "row " << row << " column " << col;
      EXPECT_EQ(store.Style(row, col), expected ? expected->style : 0) << "row " << row << " column " << col;
      if (!expected) continue;
      ASSERT_EQ(cell->kind, expected->kind) << "row " << row << " column " << col;
      EXPECT_EQ(cell->style, expected->style) << "row " << row << " column " << col;
      if (expected->kind == CellKind::Number) {
        EXPECT_EQ(cell->number, expected->number);
      }
      if (expected->kind == CellKind::Text) {
        EXPECT_EQ(cell->text, expected->text);
      }
    }
    if (col <= store.ColumnCount()) {
      StyleCursor cursor(store.Column(col));
      for (int row = 1; row <= store.Column(col).Size(); ++row) ASSERT_EQ(cursor.At(row), store.Style(row, col));
    }
  }
}

}  // namespace

TEST(CellStore, EightBytesACellWithStylesAsRuns) {
  constexpr int kRows = 40, kColumns = 3;
  std::mt19937 random(26);
  auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  QTemporaryDir spillDirectory;
  ASSERT_TRUE(spillDirectory.isValid());
  CellStore store;
  Model model;
  for (int step = 0; step < 3000; ++step) {
    const int col = pick(1, kColumns);
    const int row = pick(1, kRows);
    const int lastRow = std::min(kRows, row + pick(0, 12));
    switch (pick(0, 8)) {
      case 0: {
        const double number = pick(-5, 5) * 0.25;
        store.SetNumber(row, col, number);
        ModelCell& cell = model.Made(row, col);
        cell.kind = CellKind::Number;
        cell.number = number;
        break;
      }
      case 1: {
        const std::uint32_t text = std::uint32_t(pick(0, 1 << 20)) * 4095u;
        store.SetText(row, col, text);
        ModelCell& cell = model.Made(row, col);
        cell.kind = CellKind::Text;
        cell.text = text;
        break;
      }
      case 2:
        store.Clear(row, col);
        model.Made(row, col).kind = CellKind::Empty;
        break;
      case 3: {  // a style change over a block, as a format is changed
        const std::uint16_t add = std::uint16_t(pick(0, 2));
        store.ChangeStyles(col, row, lastRow, [add](std::uint16_t style) { return std::uint16_t((style + add) % 4); });
        for (int r = row; r <= lastRow; ++r)
          model.Made(r, col).style = std::uint16_t((model.Made(r, col).style + add) % 4);
        break;
      }
      case 4: {  // styles given row by row, as date-times are stored
        StyleRunsBuilder runs;
        for (int r = row; r <= lastRow; ++r) {
          const std::uint16_t style = std::uint16_t(pick(0, 5) == 0 ? 2 : 1);
          runs.Add(r, style);
          model.Made(r, col).style = style;
        }
        store.SetStyles(col, row, lastRow, runs.Runs());
        break;
      }
      case 5:
        store.Reserve(col, lastRow);
        model.Made(lastRow, col);
        break;
      case 6: {  // a column of numbers in one step
        std::vector<double> numbers;
        for (int r = row; r <= lastRow; ++r) {
          numbers.push_back(r * 1.5);
          ModelCell& cell = model.Made(r, col);
          cell.kind = CellKind::Number;
          cell.number = r * 1.5;
        }
        store.SetNumbers(col, row, numbers);
        break;
      }
      case 7:  // finished columns go to disk; a later change brings them back
        store.KeepOnDisk(col, col + pick(0, 2), spillDirectory.path());
        break;
      case 8:  // rows read for the last time may leave memory
        if (col <= store.ColumnCount()) store.Column(col).Forget(row, lastRow);
        break;
    }
    ExpectSame(store, model, kRows + 2, kColumns + 1);
    if (HasFailure()) FAIL() << "after step " << step;
  }
}

// Columns of many pages, on disk (or kept in memory where no file can be
// made), let go of in part and whole, then changed: every number reads back,
// in place and row by row.
TEST(CellStore, ColumnsOnDiskReadTheSameAfterBeingLetGo) {
  QTemporaryDir temporary;
  ASSERT_TRUE(temporary.isValid());
  for (const QString& directory : {temporary.path(), QStringLiteral("/nonexistent/directory")}) {
    SCOPED_TRACE(directory.toStdString());
    constexpr int kRows = 5000;
    auto number = [](int row, int col) { return row * 0.5 - col * 1e6; };
    CellStore store;
    for (int col = 1; col <= 3; ++col) {
      std::vector<double> numbers;
      for (int row = 1; row <= kRows; ++row) numbers.push_back(number(row, col));
      store.SetNumbers(col, 1, numbers);
    }
    store.KeepOnDisk(1, 3, directory);
    store.Column(1).Forget(1, kRows / 2);
    store.ForgetNumbers(store.Column(2).Numbers(), kRows);
    store.ForgetNumbers(store.Column(2).Numbers() + 1, kRows);  // not one column's: ignored
    store.SetNumber(kRows + 1, 3, 7.0);
    for (int col = 1; col <= 3; ++col) {
      ASSERT_EQ(store.Column(col).Size(), col == 3 ? kRows + 1 : kRows);
      ColumnRows rows(store.Column(col));
      for (int row = 1; row <= kRows; ++row) {
        ASSERT_EQ(store.Column(col).Numbers()[row - 1], number(row, col)) << "row " << row << " column " << col;
        ASSERT_EQ(rows.At(row), number(row, col)) << "row " << row << " column " << col;
      }
    }
    EXPECT_EQ(store.Find(kRows + 1, 3)->number, 7.0);
  }
}
