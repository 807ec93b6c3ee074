#pragma once

#include "office/bridge/variant.h"
#include "office/calc/calc_cell.h"
#include "office/calc/calc_types.h"
#include "office/calc/cell_range.h"
#include "office/calc/rows_columns.h"
#include "office/core/types.h"
#include "office/formatting/declare_property.h"

#include <memory>
#include <string>

namespace office {

class TOOCalcSheets;

// Properties of a sheet: (property, type, the office's property name).
#define OFFICE_SHEET_PROPERTIES(P)          \
  P(Name, std::string, "Name")              \
  P(PageStyle, std::string, "PageStyle")    \
  P(Visible, bool, "IsVisible")

// One sheet of a spreadsheet (FSheetObj) and its document. Its cells, ranges, rows and columns
// are each one child wrapper, pointed anew by every call of its accessor.
class TOOCalcSheet : public TObject {
public:
  TOOCalcSheet();
  ~TOOCalcSheet() override;

  virtual void ReleaseObjects();

  OFFICE_SHEET_PROPERTIES(OFFICE_DECLARE_PROPERTY)
  // Whether the print title columns (rows) are repeated on every printed page.
  bool RepeatTitleColumns() const;
  void SetRepeatTitleColumns(bool Value);
  bool RepeatTitleRows() const;
  void SetRepeatTitleRows(bool Value);

  // The zero-based position of the sheet in its document, -1 when it is not found.
  int32_t SheetIndex() const;
  // The block from the first to the last used cell.
  TOpenRangeAddress UsedArea() const;

  TOOCalcColumns& Columns();
  TOOCalcRows& Rows();
  // The cell at the zero-based column and row.
  TOOCalcCell& Cell(int32_t Col, int32_t Row);
  // The cell of a name such as "B2"; a range name ("B2:C3") raises Exception.
  TOOCalcCell& CellByName(const std::string& CellName);
  TOOCalcCellRange& CellRange(int32_t StartCol, int32_t StartRow, int32_t EndCol, int32_t EndRow);
  TOOCalcCellRange& CellRangeByName(const std::string& CellRangeName);

  // Replaces every occurrence of the text on this sheet.
  void ReplaceAll(const std::string& SearchString, const std::string& ReplaceString,
                  TOpenRP Param);
  // Copies the sheet under a new name to the zero-based position Index; a name that the
  // document already has raises Exception.
  void Copy(const std::string& NewSheetName, int32_t Index);

protected:
  std::unique_ptr<TOOCalcColumns> FColumns;
  std::unique_ptr<TOOCalcRows> FRows;
  std::unique_ptr<TOOCalcCell> FCell;
  std::unique_ptr<TOOCalcCellRange> FCellRange;
  Variant FSheetObj;
  Variant FDocument;

private:
  friend class TOOCalcSheets;
  TOOCalcCell& PointedCell(const Variant& cell);
  TOOCalcCellRange& PointedRange(const Variant& range);
};

}  // namespace office
