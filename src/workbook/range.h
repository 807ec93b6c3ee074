// A block of cells of one worksheet. A Range is a small value (sheet and
// block); it may be copied freely while its worksheet exists. Formatting
// calls apply to every cell of the block; reading calls read the top left.
#pragma once

#include "workbook/style_table.h"
#include "workbook/worksheet.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace workbook {

// Range.Borders: the edges of every cell of the range.
class RangeBorders {
public:
  RangeBorders(Worksheet& sheet, const CellBlock& block) : sheet_(sheet), block_(block) {}
  // Whether every edge has a thin line.
  bool Framed() const;
  void SetFramed(bool framed);

private:
  Worksheet& sheet_;
  CellBlock block_;
};

// Range.Font.
class RangeFont {
public:
  RangeFont(Worksheet& sheet, const CellBlock& block) : sheet_(sheet), block_(block) {}
  bool Bold() const;
  void SetBold(bool bold);

private:
  Worksheet& sheet_;
  CellBlock block_;
};

class Range {
public:
  Range(Worksheet& sheet, const CellBlock& block);

  Worksheet& Parent() const { return *sheet_; }
  const CellBlock& Block() const { return block_; }
  int Row() const { return block_.firstRow; }
  int Column() const { return block_.firstColumn; }
  // "$B$3" / "$A$1:$C$2".
  QString Address() const;

  // Merge(across = false): one merged cell over the whole block; the top
  // left cell keeps its value, the others are emptied. Raises when the
  // block overlaps a merged area that it does not equal.
  void Merge(bool across = false);

  QString NumberFormat() const;
  void SetNumberFormat(const QString& format);  // "@", "General", "0.00", ...

  // Value2 of the top left cell: a QString, a double, or an invalid
  // QVariant for an empty cell.
  QVariant Value2() const;
  // Value2 := text for every cell: an empty text empties the cell; in a
  // text-formatted ("@") cell the text is kept as is; otherwise a text that
  // reads as a number (full stop as decimal point) becomes that number, and
  // any other text is stored as shown.
  void SetValue2(const QString& text);
  void SetValue2(double number);

  // FormulaR1C1Local with a block of texts, one per row of a one-column
  // range (the count must equal the rows): each text is taken as typed in
  // the application's locale. A date-time of the locale's format becomes a
  // serial day number with a date-time number format (a midnight value
  // with the date format alone); a number of the locale's format becomes
  // that number; an empty text empties the cell; other texts are stored
  // as shown. A text starting with "=" is refused (no formulas here).
  void SetFormulaR1C1Local(const QStringList& texts);

  // Value with a block of number texts, one per row of a one-column range:
  // a text that reads as a number with a full stop as decimal point is
  // stored as that number, an empty text empties the cell, any other text
  // is stored as shown.
  void SetValue(const QStringList& texts);

  // Value with a column of numbers, one per row of a one-column range (the
  // count must equal the rows); every number must be finite.
  void SetNumbers(const std::vector<double>& numbers);
  // The serial day numbers of date-times, one per row of a one-column
  // range, stored as the locale's typed date-time texts of them are by
  // SetFormulaR1C1Local: each number with the date-time number format, a
  // midnight with the date format alone (a cell whose format is not
  // "General" keeps it).
  void SetDateTimes(const std::vector<double>& serials);

  RangeBorders Borders() const { return RangeBorders(*sheet_, block_); }
  RangeFont Font() const { return RangeFont(*sheet_, block_); }

  Alignment HorizontalAlignment() const;
  void SetHorizontalAlignment(Alignment alignment);

  // Width of every column of the range in characters, 0..255.
  double ColumnWidth() const;
  void SetColumnWidth(double width);

  // Makes this block the sheet's selection (the active cell is its top left).
  void Select();

private:
  Worksheet* sheet_;
  CellBlock block_;
};

}  // namespace workbook
