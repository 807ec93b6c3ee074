/*
 * Wraps one sheet of a spreadsheet document: its properties, print title flags, position, used
 * area and the children reached from it. Each child is one wrapper made in the constructor and
 * repointed by every accessor call at the current FSheetObj and FDocument, which TOOCalcSheets
 * sets, so a reference kept from an earlier call follows the latest one. Cells and ranges are
 * pointed through PointCellAt, shapes at the sheet's draw page and charts at the sheet itself.
 */
#include "office/calc/sheet.h"

#include "office/calc/addresses.h"
#include "office/calc/replace.h"
#include "office/formatting/define_property.h"

namespace office {

TOOCalcSheet::TOOCalcSheet()
    : FColumns(std::make_unique<TOOCalcColumns>()),
      FRows(std::make_unique<TOOCalcRows>()),
      FCell(std::make_unique<TOOCalcCell>()),
      FCellRange(std::make_unique<TOOCalcCellRange>()),
      FTextShapes(std::make_unique<TOOTextShapes>()),
      FLineShapes(std::make_unique<TOOLineShapes>()),
      FGraphicShapes(std::make_unique<TOOGraphicShapes>()),
      FEllipseShapes(std::make_unique<TOOEllipseShapes>()),
      FRectangleShapes(std::make_unique<TOORectangleShapes>()),
      FMeasureShapes(std::make_unique<TOOMeasureShapes>()),
      FBarCharts(std::make_unique<TOOBarCharts>()),
      FLineCharts(std::make_unique<TOOLineCharts>()),
      FPieCharts(std::make_unique<TOOPieCharts>()),
      FAreaCharts(std::make_unique<TOOAreaCharts>()) {}

// Resets the children in the reverse of their declaration order, charts first and columns last,
// the same order member destruction would use; this runs while FSheetObj and FDocument still hold
// their objects.
TOOCalcSheet::~TOOCalcSheet() {
  FAreaCharts.reset();
  FPieCharts.reset();
  FLineCharts.reset();
  FBarCharts.reset();
  FMeasureShapes.reset();
  FRectangleShapes.reset();
  FEllipseShapes.reset();
  FGraphicShapes.reset();
  FLineShapes.reset();
  FTextShapes.reset();
  FCellRange.reset();
  FCell.reset();
  FRows.reset();
  FColumns.reset();
}

void TOOCalcSheet::ReleaseObjects() {
  FSheetObj.Clear();
  FDocument.Clear();
  FColumns->ReleaseObjects();
  FRows->ReleaseObjects();
  FCell->ReleaseObjects();
  FCellRange->ReleaseObjects();
  FTextShapes->ReleaseObjects();
  FLineShapes->ReleaseObjects();
  FGraphicShapes->ReleaseObjects();
  FEllipseShapes->ReleaseObjects();
  FRectangleShapes->ReleaseObjects();
  FMeasureShapes->ReleaseObjects();
  FBarCharts->ReleaseObjects();
  FLineCharts->ReleaseObjects();
  FPieCharts->ReleaseObjects();
  FAreaCharts->ReleaseObjects();
}

template <class Shapes>
Shapes& TOOCalcSheet::OnDrawPage(Shapes& shapes) {
  // Shape collections are pointed at the sheet's draw page, read from the sheet anew on each call,
  // together with the document.
  ShapeCollectionOwner::PointAt(shapes, FDocument, FSheetObj.Get("DrawPage"));
  return shapes;
}

template <class Charts>
Charts& TOOCalcSheet::OnSheet(Charts& charts) {
  ChartCollectionOwner::PointAt(charts, FDocument, FSheetObj);
  return charts;
}

TOOTextShapes& TOOCalcSheet::TextShapes() { return OnDrawPage(*FTextShapes); }
TOOLineShapes& TOOCalcSheet::LineShapes() { return OnDrawPage(*FLineShapes); }
TOOGraphicShapes& TOOCalcSheet::GraphicShapes() { return OnDrawPage(*FGraphicShapes); }
TOOEllipseShapes& TOOCalcSheet::EllipseShapes() { return OnDrawPage(*FEllipseShapes); }
TOORectangleShapes& TOOCalcSheet::RectangleShapes() { return OnDrawPage(*FRectangleShapes); }
TOOMeasureShapes& TOOCalcSheet::MeasureShapes() { return OnDrawPage(*FMeasureShapes); }
TOOBarCharts& TOOCalcSheet::BarCharts() { return OnSheet(*FBarCharts); }
TOOLineCharts& TOOCalcSheet::LineCharts() { return OnSheet(*FLineCharts); }
TOOPieCharts& TOOCalcSheet::PieCharts() { return OnSheet(*FPieCharts); }
TOOAreaCharts& TOOCalcSheet::AreaCharts() { return OnSheet(*FAreaCharts); }

#define OFFICE_CLASS TOOCalcSheet
#define OFFICE_OBJECT FSheetObj
OFFICE_SHEET_PROPERTIES(OFFICE_DEFINE_WRAPPER_PROPERTY)
#undef OFFICE_CLASS
#undef OFFICE_OBJECT

bool TOOCalcSheet::RepeatTitleColumns() const { return FSheetObj.Call("GetPrintTitleColumns").AsBool(); }
void TOOCalcSheet::SetRepeatTitleColumns(bool Value) { FSheetObj.Call("SetPrintTitleColumns", {Value}); }
bool TOOCalcSheet::RepeatTitleRows() const { return FSheetObj.Call("GetPrintTitleRows").AsBool(); }
void TOOCalcSheet::SetRepeatTitleRows(bool Value) { FSheetObj.Call("SetPrintTitleRows", {Value}); }

// Scans the document's sheets in index order and returns the first whose name equals this sheet's
// Name; every step makes office calls, so the cost grows with the number of sheets.
int32_t TOOCalcSheet::SheetIndex() const {
  Variant sheets = FDocument.Get("Sheets");
  int32_t count = sheets.Get("Count").AsInt();
  std::string name = Name();
  for (int32_t i = 0; i < count; ++i)
    if (sheets.Call("GetByIndex", {i}).Call("GetName").AsString() == name) return i;
  return -1;
}

// Takes the start corner and the sheet from a cursor moved to the start of the used area, then
// only the end column and row after moving it to the end; with B2 and D5 as the outermost used
// cells the area runs from B2 to D5.
TOpenRangeAddress TOOCalcSheet::UsedArea() const {
  Variant cursor = FSheetObj.Call("CreateCursor");
  cursor.Call("GotoStartOfUsedArea", {false});
  TOpenRangeAddress area = RangeAddressOf(cursor.Get("RangeAddress"));
  cursor.Call("GotoEndOfUsedArea", {false});
  TOpenRangeAddress end = RangeAddressOf(cursor.Get("RangeAddress"));
  area.EndColumn = end.EndColumn;
  area.EndRow = end.EndRow;
  return area;
}

// The collection gets the sheet object before it is returned, since Items, Insert and Delete all
// work through FParentSheetObj.
TOOCalcColumns& TOOCalcSheet::Columns() {
  FColumns->FParentSheetObj = FSheetObj;
  return *FColumns;
}

TOOCalcRows& TOOCalcSheet::Rows() {
  FRows->FParentSheetObj = FSheetObj;
  return *FRows;
}

// Points the one cell wrapper at the given office cell together with this sheet and document;
// every call returns the same object.
TOOCalcCell& TOOCalcSheet::PointedCell(const Variant& cell) {
  FCell->PointCellAt(cell, FSheetObj, FDocument);
  return *FCell;
}

TOOCalcCellRange& TOOCalcSheet::PointedRange(const Variant& range) {
  FCellRange->PointCellAt(range, FSheetObj, FDocument);
  return *FCellRange;
}

TOOCalcCell& TOOCalcSheet::Cell(int32_t Col, int32_t Row) {
  return PointedCell(FSheetObj.Call("GetCellByPosition", {Col, Row}));
}

TOOCalcCell& TOOCalcSheet::CellByName(const std::string& CellName) {
  // GetCellRangeByName also accepts range names, as CellRangeByName shows, so a colon is refused
  // here to keep the returned wrapper a single cell.
  if (CellName.find(':') != std::string::npos) throw Exception("Try to return CellRange, expect Cell.");
  return PointedCell(FSheetObj.Call("GetCellRangeByName", {CellName}));
}

TOOCalcCellRange& TOOCalcSheet::CellRange(int32_t StartCol, int32_t StartRow, int32_t EndCol, int32_t EndRow) {
  return PointedRange(FSheetObj.Call("GetCellRangeByPosition", {StartCol, StartRow, EndCol, EndRow}));
}

TOOCalcCellRange& TOOCalcSheet::CellRangeByName(const std::string& CellRangeName) {
  return PointedRange(FSheetObj.Call("GetCellRangeByName", {CellRangeName}));
}

void TOOCalcSheet::ReplaceAll(const std::string& SearchString, const std::string& ReplaceString, TOpenRP Param) {
  FSheetObj.Call("ReplaceAll", {MakeReplaceDescriptor(FSheetObj, SearchString, ReplaceString, Param)});
}

void TOOCalcSheet::Copy(const std::string& NewSheetName, int32_t Index) {
  Variant sheets = FDocument.Call("GetSheets");
  // A taken name raises Exception before CopyByName runs, so nothing is copied.
  if (sheets.Call("HasByName", {NewSheetName}).AsBool()) throw Exception("Sheet with specified name already exist.");
  sheets.Call("CopyByName", {Name(), NewSheetName, Index});
}

}  // namespace office
