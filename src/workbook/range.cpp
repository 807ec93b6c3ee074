/*
 * Implements Range and its Borders and Font views on top of the worksheet's CellStore and the
 * workbook's StyleTable. Reads look at the top left cell. Writes walk the block column by column.
 * A format change derives new styles from the old ones, looking each old style up once. The column
 * setters require a one-column block with one row per value, checked by CheckColumnBlock. They
 * keep a cursor over the column's old styles, and the date setters write the new styles back as
 * runs through DateStyles.
 */
#include "workbook/range.h"

#include "workbook/cell_reference.h"
#include "workbook/number_text.h"
#include "workbook/workbook.h"
#include "workbook/workbook_error.h"

#include <cmath>
#include <unordered_map>

namespace workbook {

namespace {

// Changes the format of every cell of the block through `change`, looking
// each distinct old format up only once.
template <typename Change>
void ChangeFormat(Worksheet& sheet, const CellBlock& block, Change change) {
  if (block.Empty()) return;
  StyleTable& styles = sheet.Parent().Styles();
  // Maps an old style index to its changed one. A block of thousands of cells sharing one style
  // then calls styles.Add only once.
  std::unordered_map<std::uint16_t, std::uint16_t> done;
  auto changed = [&](std::uint16_t style) {
    auto found = done.find(style);
    if (found == done.end()) {
      CellFormat format = styles.Format(style);
      change(format);
      found = done.emplace(style, styles.Add(format)).first;
    }
    return found->second;
  };
  CellStore& cells = sheet.CellData();
  for (int col = block.firstColumn; col <= block.lastColumn; ++col)
    cells.ChangeStyles(col, block.firstRow, block.lastRow, changed);
}

const CellFormat& FormatAt(const Worksheet& sheet, int row, int col) {
  return sheet.Parent().Styles().Format(sheet.Cells().Style(row, col));
}

bool TextFormatted(const StyleTable& styles, std::uint16_t style) {
  return styles.Format(style).numberFormat == QLatin1String("@");
}

void StoreText(Workbook& book, CellStore& cells, int row, int col, const QString& text) {
  cells.SetText(row, col, book.Strings().Add(text));
}

// No cell holds infinity or NaN: the package would carry "inf" or "nan",
// which readers refuse or show as 0.
void CheckFinite(const Worksheet& sheet, const CellBlock& block, double number) {
  // Refuses both infinities and NaN. block is used only to name the cell in the message.
  if (!std::isfinite(number))
    throw WorkbookError(QStringLiteral("Ячейка %1 листа «%2» не может хранить значение %3: это не конечное число")
                            .arg(A1Address(block, false), sheet.Name(), QString::number(number)));
}
void CheckFinite(const Worksheet& sheet, int row, int col, double number) {
  CheckFinite(sheet, CellBlock{row, col, row, col}, number);
}

}  // namespace

Range::Range(Worksheet& sheet, const CellBlock& block) : sheet_(&sheet), block_(block) {}

QString Range::Address() const { return A1Address(block_, true); }

void Range::Merge(bool across) {
  if (block_.Empty()) return;
  std::vector<CellBlock> areas;
  // Across makes one area per row, so a 3x4 block yields three 1x4 merged areas.
  if (across) {
    for (int row = block_.firstRow; row <= block_.lastRow; ++row)
      areas.push_back(CellBlock{row, block_.firstColumn, row, block_.lastColumn});
  } else {
    areas.push_back(block_);
  }
  for (const CellBlock& area : areas) {
    // Skips areas of a single cell, for example every row of an across merge on a one-column
    // block. The qint64 keeps the product from overflowing int.
    if (area.Rows() * qint64(area.Columns()) < 2) continue;
    sheet_->AddMergedArea(area);
    CellStore& cells = sheet_->CellData();
    for (int col = area.firstColumn; col <= area.lastColumn; ++col)
      for (int row = area.firstRow; row <= area.lastRow; ++row)
        if ((row != area.firstRow || col != area.firstColumn) && cells.Find(row, col)) cells.Clear(row, col);
  }
}

QString Range::NumberFormat() const { return FormatAt(*sheet_, Row(), Column()).numberFormat; }

void Range::SetNumberFormat(const QString& format) {
  if (format.isEmpty()) throw WorkbookError(QString("NumberFormat of %1: the format is empty").arg(Address()));
  ChangeFormat(*sheet_, block_, [&](CellFormat& f) { f.numberFormat = format; });
}

QVariant Range::Value2() const {
  const auto cell = sheet_->Cells().Find(Row(), Column());
  if (!cell || cell->kind == CellKind::Empty) return {};
  if (cell->kind == CellKind::Number) return cell->number;
  return sheet_->Parent().Strings().Text(cell->text);
}

void Range::SetValue2(const QString& text) {
  Workbook& book = sheet_->Parent();
  // Parsed once because the text is the same for every cell. Whether the number is used still
  // depends on each cell's own format.
  const auto number = ParseFullStopNumber(text);
  CellStore& cells = sheet_->CellData();
  for (int col = block_.firstColumn; col <= block_.lastColumn; ++col)
    for (int row = block_.firstRow; row <= block_.lastRow; ++row) {
      if (sheet_->CoveredByMerge(row, col)) continue;  // a merged area keeps one value
      if (text.isEmpty())
        cells.Clear(row, col);
      else if (TextFormatted(book.Styles(), cells.Style(row, col)) || !number)
        StoreText(book, cells, row, col, text);
      else
        cells.SetNumber(row, col, *number);
    }
}

void Range::SetValue2(double number) {
  // Checked before any cell changes, so a refused number leaves the block as it was.
  CheckFinite(*sheet_, block_, number);
  CellStore& cells = sheet_->CellData();
  for (int col = block_.firstColumn; col <= block_.lastColumn; ++col)
    for (int row = block_.firstRow; row <= block_.lastRow; ++row)
      if (!sheet_->CoveredByMerge(row, col)) cells.SetNumber(row, col, number);
}

namespace {

// A block B2:B5 has one column and 4 rows, so it takes exactly 4 values.
void CheckColumnBlock(const char* what, const Range& range, qsizetype count) {
  const CellBlock& b = range.Block();
  if (b.Columns() != 1)
    throw WorkbookError(QString("%1 of %2: a block of values goes into one column").arg(what, range.Address()));
  if (b.Rows() != count)
    throw WorkbookError(QString("%1 of %2: the range has %3 rows but %4 values were given")
                            .arg(what, range.Address())
                            .arg(b.Rows())
                            .arg(count));
}

// The date formats given to cells, by old format and kind of date: a
// "General" cell gets the locale's date-time format, or its date format
// for a midnight; any other format stays.
class DateStyles {
public:
  DateStyles(StyleTable& styles, const SheetLocale& locale) : styles_(styles), locale_(locale) {}
  // Only a "General" format is replaced. Any other format is re-added unchanged, so its index is
  // kept in done_ too.
  std::uint16_t Of(std::uint16_t style, double serial) {
    // A serial with a fractional part has a time: 45000.5 does, 45000.0 is a midnight.
    const bool withTime = serial != std::floor(serial);
    // Style index shifted left with the time flag in the low bit. Style 7 gives key 15 with a time
    // and 14 without, so one style can map to two date formats.
    const std::uint32_t key = (std::uint32_t(style) << 1) | (withTime ? 1u : 0u);
    auto found = done_.find(key);
    if (found == done_.end()) {
      CellFormat f = styles_.Format(style);
      if (f.numberFormat == QLatin1String("General"))
        f.numberFormat = withTime ? locale_.DateTimeNumberFormat() : locale_.DateNumberFormat();
      found = done_.emplace(key, styles_.Add(f)).first;
    }
    return found->second;
  }

private:
  StyleTable& styles_;
  const SheetLocale& locale_;
  std::unordered_map<std::uint32_t, std::uint16_t> done_;
};

}  // namespace

void Range::SetFormulaR1C1Local(const QStringList& texts) {
  if (texts.isEmpty()) return;
  CheckColumnBlock("FormulaR1C1Local", *this, int(texts.size()));
  Workbook& book = sheet_->Parent();
  const SheetLocale& locale = book.Locale();
  StyleTable& styles = book.Styles();
  CellStore& cells = sheet_->CellData();
  const int col = block_.firstColumn;
  // The column is reserved up to the last row before the loop starts writing.
  cells.Reserve(col, block_.lastRow);
  DateStyles dated(styles, locale);
  StyleCursor oldStyles(cells.Column(col));
  StyleRunsBuilder newStyles;
  for (int i = 0; i < texts.size(); ++i) {
    const QString& text = texts[i];
    const int row = block_.firstRow + i;
    // The row's style before this call. It is read through the cursor, not the CellStore, while
    // the loop writes values.
    std::uint16_t style = oldStyles.At(row);
    const bool asText = TextFormatted(styles, style);  // a text-formatted cell keeps the text as typed
    if (text.isEmpty()) {
      cells.Clear(row, col);
    } else if (text.startsWith('=')) {
      // The rows before keep what they were given.
      if (i > 0) cells.SetStyles(col, block_.firstRow, row - 1, newStyles.Runs());
      throw WorkbookError(QString("FormulaR1C1Local of %1, row %2: \"%3\" is a formula; formulas are not supported")
                              .arg(Address())
                              .arg(row)
                              .arg(text));
    } else if (const auto serial = asText ? std::nullopt : locale.ParseDateTime(text)) {
      cells.SetNumber(row, col, *serial);
      style = dated.Of(style, *serial);
    } else if (const auto number = asText ? std::nullopt : ParseLocaleNumber(text, locale.Locale())) {
      cells.SetNumber(row, col, *number);
    } else {
      StoreText(book, cells, row, col, text);
    }
    newStyles.Add(row, style);
  }
  // All new styles are written in one pass once every row is done.
  cells.SetStyles(col, block_.firstRow, block_.lastRow, newStyles.Runs());
}

void Range::SetValue(const QStringList& texts) {
  if (texts.isEmpty()) return;
  CheckColumnBlock("Value", *this, int(texts.size()));
  Workbook& book = sheet_->Parent();
  CellStore& cells = sheet_->CellData();
  const int col = block_.firstColumn;
  cells.Reserve(col, block_.lastRow);
  StyleCursor styles(cells.Column(col));
  for (int i = 0; i < texts.size(); ++i) {
    const QString& text = texts[i];
    const int row = block_.firstRow + i;
    if (text.isEmpty()) {
      cells.Clear(row, col);
      continue;
    }
    // Unlike SetFormulaR1C1Local, this parses with a full stop, tries no date, and leaves the
    // styles as they are.
    const auto number = TextFormatted(book.Styles(), styles.At(row)) ? std::nullopt : ParseFullStopNumber(text);
    if (number)
      cells.SetNumber(row, col, *number);
    else
      StoreText(book, cells, row, col, text);
  }
}

void Range::SetNumbers(const std::vector<double>& numbers) {
  if (numbers.empty()) return;
  CheckColumnBlock("SetNumbers", *this, qsizetype(numbers.size()));
  CellStore& cells = sheet_->CellData();
  const int col = block_.firstColumn;
  // Every value is checked before any is stored, so one non-finite value leaves the whole column
  // unchanged.
  for (std::size_t i = 0; i < numbers.size(); ++i) CheckFinite(*sheet_, block_.firstRow + int(i), col, numbers[i]);
  cells.SetNumbers(col, block_.firstRow, numbers);
}

void Range::SetDateTimes(const std::vector<double>& serials) {
  if (serials.empty()) return;
  CheckColumnBlock("SetDateTimes", *this, qsizetype(serials.size()));
  Workbook& book = sheet_->Parent();
  DateStyles dated(book.Styles(), book.Locale());
  CellStore& cells = sheet_->CellData();
  const int col = block_.firstColumn;
  for (std::size_t i = 0; i < serials.size(); ++i) CheckFinite(*sheet_, block_.firstRow + int(i), col, serials[i]);
  cells.SetNumbers(col, block_.firstRow, serials);
  StyleCursor oldStyles(cells.Column(col));
  StyleRunsBuilder newStyles;
  for (std::size_t i = 0; i < serials.size(); ++i) {
    const int row = block_.firstRow + int(i);
    // Each row's style comes from its old style and whether its serial has a time, through the
    // same DateStyles mapping used for typed dates.
    newStyles.Add(row, dated.Of(oldStyles.At(row), serials[i]));
  }
  cells.SetStyles(col, block_.firstRow, block_.lastRow, newStyles.Runs());
}

bool RangeBorders::Framed() const { return FormatAt(sheet_, block_.firstRow, block_.firstColumn).framed; }

void RangeBorders::SetFramed(bool framed) {
  ChangeFormat(sheet_, block_, [&](CellFormat& f) { f.framed = framed; });
}

bool RangeFont::Bold() const { return FormatAt(sheet_, block_.firstRow, block_.firstColumn).bold; }

void RangeFont::SetBold(bool bold) {
  ChangeFormat(sheet_, block_, [&](CellFormat& f) { f.bold = bold; });
}

Alignment Range::HorizontalAlignment() const { return FormatAt(*sheet_, Row(), Column()).horizontalAlignment; }

void Range::SetHorizontalAlignment(Alignment alignment) {
  ChangeFormat(*sheet_, block_, [&](CellFormat& f) { f.horizontalAlignment = alignment; });
}

double Range::ColumnWidth() const {
  const auto& widths = sheet_->ColumnWidths();
  const auto found = widths.find(Column());
  // A column with no stored width reads as 8.43.
  return found == widths.end() ? 8.43 : found->second;
}

void Range::SetColumnWidth(double width) {
  // The negated test also refuses NaN.
  if (!(width >= 0 && width <= 255))
    throw WorkbookError(QString("ColumnWidth of %1: %2 is outside 0 to 255").arg(Address()).arg(width));
  for (int col = block_.firstColumn; col <= block_.lastColumn; ++col) sheet_->SetColumnWidth(col, width);
}

void Range::Select() { sheet_->SetSelection(block_); }

}  // namespace workbook
