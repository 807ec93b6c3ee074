/*
 * Wraps the one text table held in FTableObj, which TOOTables sets, and hands out sub-wrappers
 * (rows, columns, cell, range, border, margin, table cursor). Each sub-wrapper is made once in the
 * constructor and re-pointed at the current table on every access. Cell accessors give the cell
 * wrapper the cell object together with a lambda that makes a table cursor over the same cells, so
 * a cursor is built only when formatting needs one. The table cursor is cached per table name in
 * FOldName, and ReleaseObjects clears both the name and the table.
 */
#include "office/tables/table.h"

#include "office/core/utilities.h"
#include "office/formatting/define_property.h"
#include "office/tables/separators.h"

namespace office {

TOOTable::TOOTable() {
  FRows = std::make_unique<TOOWriterTableRows>();
  FCell = std::make_unique<TOOWriterCell>();
  FCellRange = std::make_unique<TOOWriterCellRange>();
  FColumns = std::make_unique<TOOWriterTableColumns>();
  FTableBorder = std::make_unique<TOOTableBorder>();
  FTextTableCursor = std::make_unique<TOOTextTableCursor>();
  FMargin = std::make_unique<TOOMargin>();
}

TOOTable::~TOOTable() {
  FMargin.reset();
  FTextTableCursor.reset();
  FTableBorder.reset();
  FCellRange.reset();
  FCell.reset();
  FRows.reset();
  FColumns.reset();
}

void TOOTable::ReleaseObjects() {
  FOldName.clear();
  FTableObj.Clear();
  FRows->ReleaseObjects();
  FColumns->ReleaseObjects();
  FCell->ReleaseObjects();
  FCellRange->ReleaseObjects();
  FTableBorder->ReleaseObjects();
  FTextTableCursor->ReleaseObjects();
  FMargin->ReleaseObjects();
}

std::string TOOTable::Name() const { return FTableObj.Call("GetName").AsString(); }

void TOOTable::SetName(const std::string& Value) {
  FTableObj.Call("SetName", {Value});
  // An empty FOldName differs from any non-empty name, so the next TextTableCursor makes a new
  // cursor on A1.
  FOldName.clear();
}

TOOMargin& TOOTable::Margin() {
  ValueObjectOwner::PointAt(*FMargin, FTableObj);
  return *FMargin;
}

TOOTableBorder& TOOTable::TableBorder() {
  ValueObjectOwner::PointAt(*FTableBorder, FTableObj);
  return *FTableBorder;
}

TOOWriterTableRows& TOOTable::Rows() {
  FRows->FParentTableObj = FTableObj;
  return *FRows;
}

TOOWriterTableColumns& TOOTable::Columns() {
  FColumns->FParentTableObj = FTableObj;
  return *FColumns;
}

TOOTextTableCursor& TOOTable::TextTableCursor() {
  std::string name = Name();
  // The cursor is remade only when the current name differs from the one it was made for.
  // Otherwise the cursor stays wherever earlier moves left it.
  if (FOldName != name) {
    CursorOwner::PointAt(*FTextTableCursor, FTableObj.Call("CreateCursorByCellName", {"A1"}));
    FOldName = name;
  }
  return *FTextTableCursor;
}

std::function<Variant()> TOOTable::CursorMaker(std::string cellName, std::string endName) const {
  // The table Variant and both names are captured by value, so the lambda can still run after the
  // wrapper has been pointed at other cells.
  return [table = FTableObj, cellName, endName] {
    Variant cursor = table.Call("CreateCursorByCellName", {cellName});
    if (!endName.empty()) cursor.Call("GotoCellByName", {endName, true});
    return cursor;
  };
}

TOOWriterCell& TOOTable::Cell(int Col, int Row) {
  FCell->Point(FTableObj.Call("GetCellByPosition", {Col, Row}), CursorMaker(ColRowToCellName(Col, Row), ""));
  return *FCell;
}

TOOWriterCell& TOOTable::CellByName(const std::string& CellName) {
  FCell->Point(FTableObj.Call("GetCellByName", {CellName}), CursorMaker(CellName, ""));
  return *FCell;
}

TOOWriterCellRange& TOOTable::CellRange(int StartCol, int StartRow, int EndCol, int EndRow) {
  // The cursor is made on the start-to-end range name and then expanded to the end cell, so it
  // spans the same block as the range object.
  std::string endName = ColRowToCellName(EndCol, EndRow);
  FCellRange->Point(FTableObj.Call("GetCellRangeByPosition", {StartCol, StartRow, EndCol, EndRow}),
                    CursorMaker(ColRowToCellName(StartCol, StartRow) + ":" + endName, endName));
  return *FCellRange;
}

TOOWriterCellRange& TOOTable::CellRangeByName(const std::string& CellRange) {
  size_t colon = CellRange.find(':');
  // endName is the part after the colon, or else the whole name: A1:C2 gives C2, and B2 gives B2.
  std::string endName = colon == std::string::npos ? CellRange : CellRange.substr(colon + 1);
  // The office takes a range of one cell only when it is named as one (B2:B2).
  std::string rangeName = colon == std::string::npos ? CellRange + ":" + CellRange : CellRange;
  // The cursor is made from the name as given (B2, not B2:B2) and expanded to endName.
  FCellRange->Point(FTableObj.Call("GetCellRangeByName", {rangeName}), CursorMaker(CellRange, endName));
  return *FCellRange;
}

int TOOTable::Separator(int Num) const { return ReadSeparator(FTableObj, Num); }

void TOOTable::SetSeparator(int Num, int Value) { WriteSeparator(FTableObj, Num, Value); }

#define OFFICE_CLASS TOOTable
#define OFFICE_OBJECT FTableObj
OFFICE_TABLE_PROPERTIES(OFFICE_DEFINE_WRAPPER_PROPERTY)
#undef OFFICE_CLASS
#undef OFFICE_OBJECT

}  // namespace office
