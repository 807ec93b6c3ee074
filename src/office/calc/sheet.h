#pragma once

#include "office/bridge/variant.h"
#include "office/calc/calc_cell.h"
#include "office/calc/calc_types.h"
#include "office/calc/cell_range.h"
#include "office/calc/rows_columns.h"
#include "office/charts/chart_collections.h"
#include "office/core/types.h"
#include "office/formatting/declare_property.h"
#include "office/shapes/shape_collections.h"

#include <memory>
#include <string>

namespace office {

class TOOCalcSheets;

// Properties of a sheet: (property, type, the office's property name).
#define OFFICE_SHEET_PROPERTIES(P)       \
  P(Name, std::string, "Name")           \
  P(PageStyle, std::string, "PageStyle") \
  P(Visible, bool, "IsVisible")

// One sheet of a spreadsheet (FSheetObj) and its document. Its cells, ranges, rows and columns
// are each one child wrapper, pointed anew by every call of its accessor.
class TOOCalcSheet : public TObject, private ShapeCollectionOwner, private ChartCollectionOwner {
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

  // The drawing shapes of each kind on the sheet's draw page.
  TOOTextShapes& TextShapes();
  TOOLineShapes& LineShapes();
  TOOGraphicShapes& GraphicShapes();
  TOOEllipseShapes& EllipseShapes();
  TOORectangleShapes& RectangleShapes();
  TOOMeasureShapes& MeasureShapes();
  // The charts of each kind on the sheet.
  TOOBarCharts& BarCharts();
  TOOLineCharts& LineCharts();
  TOOPieCharts& PieCharts();
  TOOAreaCharts& AreaCharts();

  // Replaces every occurrence of the text on this sheet.
  void ReplaceAll(const std::string& SearchString, const std::string& ReplaceString, TOpenRP Param);
  // Copies the sheet under a new name to the zero-based position Index; a name that the
  // document already has raises Exception.
  void Copy(const std::string& NewSheetName, int32_t Index);

protected:
  std::unique_ptr<TOOCalcColumns> FColumns;
  std::unique_ptr<TOOCalcRows> FRows;
  std::unique_ptr<TOOCalcCell> FCell;
  std::unique_ptr<TOOCalcCellRange> FCellRange;
  std::unique_ptr<TOOTextShapes> FTextShapes;
  std::unique_ptr<TOOLineShapes> FLineShapes;
  std::unique_ptr<TOOGraphicShapes> FGraphicShapes;
  std::unique_ptr<TOOEllipseShapes> FEllipseShapes;
  std::unique_ptr<TOORectangleShapes> FRectangleShapes;
  std::unique_ptr<TOOMeasureShapes> FMeasureShapes;
  std::unique_ptr<TOOBarCharts> FBarCharts;
  std::unique_ptr<TOOLineCharts> FLineCharts;
  std::unique_ptr<TOOPieCharts> FPieCharts;
  std::unique_ptr<TOOAreaCharts> FAreaCharts;
  Variant FSheetObj;
  Variant FDocument;

private:
  friend class TOOCalcSheets;
  TOOCalcCell& PointedCell(const Variant& cell);
  TOOCalcCellRange& PointedRange(const Variant& range);
  template <class Shapes>
  Shapes& OnDrawPage(Shapes& shapes);
  template <class Charts>
  Charts& OnSheet(Charts& charts);
};

}  // namespace office
