#pragma once

#include "office/bridge/cell_array.h"
#include "office/calc/base_cell.h"
#include "office/calc/calc_types.h"
#include "office/writer/writer_types.h"

#include <functional>
#include <string>

namespace office {

// A cell or a block of cells of a text table. Its text formatting (Font, Para) is carried by a
// text-table cursor over the same cells; its border and number format by the cells themselves.
class TOOWriterBaseCell : public TOOBaseCell {
public:
  void ReleaseObjects() override;
  TOOCharProperties& Font() override;
  TOOParaProperties& Para() override;

  TColor BackColor() const;
  void SetBackColor(const TColor& Value);
  bool BackColorTransparent() const;
  void SetBackColorTransparent(const bool& Value);
  // The cells the wrapper stands for, such as B2 or A1:C3.
  std::string RangeName() const;
  void SetVertAlignment(TOpenFVO Value);
  // Merges the cells into one.
  bool Merge();
  // Splits each cell into Count + 1 cells, stacked when Horizontal, else side by side.
  bool Split(int Count, bool Horizontal);

protected:
  // Content written through the wrapper leaves the office's table cursor spanning nothing; the
  // cursor is made anew before it carries formatting again.
  void ContentWritten() { FCursorStale = true; }

private:
  friend class TOOTable;
  void Point(const Variant& cells, std::function<Variant()> makeCursor);
  const Variant& CurrentCursor() const;

  // The table cursor over the cells, made on first use and anew after content was written.
  mutable Variant FTTCursor;
  std::function<Variant()> FMakeCursor;
  mutable bool FCursorStale = false;
};

// One cell of a text table.
class TOOWriterCell : public TOOWriterBaseCell {
public:
  TOpenDT DataType() const;
  std::string AsText() const;
  void SetAsText(const std::string& Value);
  double AsNumber() const;
  void SetAsNumber(double Value);
  // A date and time as days since 30 December 1899, the time of day as the fraction.
  double AsDate() const;
  void SetAsDate(double Value);
  std::string AsFormula() const;
  void SetAsFormula(const std::string& Value);
};

// A block of cells of a text table.
class TOOWriterCellRange : public TOOWriterBaseCell {
public:
  // All values of the block in one call, row by row; the array written must have the
  // block's size.
  CellArray AsArray() const;
  void SetAsArray(const CellArray& Value);
};

}  // namespace office
