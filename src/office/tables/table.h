#pragma once

#include "office/bridge/variant.h"
#include "office/core/types.h"
#include "office/formatting/declare_property.h"
#include "office/formatting/margins.h"
#include "office/formatting/records.h"
#include "office/formatting/table_border.h"
#include "office/formatting/value_object_owner.h"
#include "office/tables/table_rows_columns.h"
#include "office/tables/text_table_cursor.h"
#include "office/tables/writer_cells.h"
#include "office/writer/cursor_owner.h"
#include "office/writer/writer_types.h"

#include <functional>
#include <memory>
#include <string>

namespace office {

// The properties of a text table: (property, type, the office's property name).
#define OFFICE_TABLE_PROPERTIES(P)                   \
  P(RepeatHeadline, bool, "RepeatHeadline")          \
  P(BackColor, TColor, "BackColor")                  \
  P(BackColorTransparent, bool, "BackTransparent")   \
  P(ShadowFormat, TOpenShadowFormat, "ShadowFormat") \
  P(BreakType, TOpenBT, "BreakType")                 \
  P(HoriOrient, TOpenFHO, "HoriOrient")              \
  P(KeepTogether, bool, "KeepTogether")              \
  P(Split, bool, "Split")                            \
  P(PageNumberOffset, int32_t, "PageNumberOffset")   \
  P(PageDescName, std::string, "PageDescName")       \
  P(HeaderRowCount, int32_t, "HeaderRowCount")       \
  P(Width, int32_t, "Width")                         \
  P(RelativeWidth, int32_t, "RelativeWidth")         \
  P(IsWidthRelative, bool, "IsWidthRelative")

// A table of a text document with its rows, columns, cells and table cursor. Cell, CellByName,
// CellRange and CellRangeByName re-point the one cell (or range) wrapper of the table.
class TOOTable : public TObject, private ValueObjectOwner, private CursorOwner {
public:
  TOOTable();
  ~TOOTable() override;

  virtual void ReleaseObjects();

  std::string Name() const;
  // Renaming the table gives it a new table cursor on the next TextTableCursor.
  void SetName(const std::string& Value);
  OFFICE_TABLE_PROPERTIES(OFFICE_DECLARE_PROPERTY)

  TOOMargin& Margin();
  TOOTableBorder& TableBorder();
  TOOWriterTableRows& Rows();
  TOOWriterTableColumns& Columns();
  // The table cursor, made on A1 once per table name and then kept where it was left.
  TOOTextTableCursor& TextTableCursor();

  // Cells by zero-based column and row, or by name (B3, A1:C2).
  TOOWriterCell& Cell(int Col, int Row);
  TOOWriterCell& CellByName(const std::string& CellName);
  TOOWriterCellRange& CellRange(int StartCol, int StartRow, int EndCol, int EndRow);
  TOOWriterCellRange& CellRangeByName(const std::string& CellRange);

  // The position of the table's column separator Num (zero-based).
  int Separator(int Num) const;
  void SetSeparator(int Num, int Value);

private:
  friend class TOOTables;
  // Makes a table cursor on cellName, spanning to endName unless that is empty.
  std::function<Variant()> CursorMaker(std::string cellName, std::string endName) const;

  std::unique_ptr<TOOWriterTableRows> FRows;
  std::unique_ptr<TOOWriterTableColumns> FColumns;
  std::unique_ptr<TOOWriterCell> FCell;
  std::unique_ptr<TOOWriterCellRange> FCellRange;
  Variant FTableObj;
  std::unique_ptr<TOOTableBorder> FTableBorder;
  std::unique_ptr<TOOTextTableCursor> FTextTableCursor;
  std::unique_ptr<TOOMargin> FMargin;
  std::string FOldName;
};

}  // namespace office
