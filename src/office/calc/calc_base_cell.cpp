/*
 * Performs the operations on a block of spreadsheet cells. A TOOCalcSheet, as friend, binds the
 * wrapper to a cell range, its sheet and its document through PointCellAt. The properties listed
 * in the header's macros become accessors on FCellObj. Copying, moving, inserting and removing all
 * go through the parent sheet object with FCellObj's range address. Those that insert or remove
 * cells then fetch the sheet object anew through RenewSheetObject.
 */
#include "office/calc/calc_base_cell.h"

#include "office/bridge/service_manager.h"
#include "office/calc/addresses.h"
#include "office/calc/replace.h"
#include "office/core/utilities.h"
#include "office/formatting/define_property.h"

namespace office {

namespace {

// A sheet name as a formula reference writes it: quoted, with its quotes doubled.
std::string QuotedSheetName(const std::string& name) {
  // For example the name Q1's becomes 'Q1''s'.
  std::string quoted = "'";
  for (char c : name) {
    if (c == '\'') quoted += '\'';
    quoted += c;
  }
  return quoted + "'";
}

std::string AbsoluteCellName(int32_t col, int32_t row) {
  std::string relative = ColRowToCellName(col, row);
  // Splits a name such as C5 before its first digit, giving $C$5.
  size_t digits = relative.find_first_of("0123456789");
  return "$" + relative.substr(0, digits) + "$" + relative.substr(digits);
}

}  // namespace

void TOOCalcBaseCell::PointCellAt(const Variant& cell, const Variant& sheet, const Variant& document) {
  FCellObj = cell;
  FParentSheetObj = sheet;
  FDocument = document;
}

void TOOCalcBaseCell::ReleaseObjects() {
  TOOBaseCell::ReleaseObjects();
  FDocument.Clear();
  FParentSheetObj.Clear();
}

// These two names tell the property macros which class they define members of and which object
// they read and write; they are undefined straight after so later code does not pick them up.
#define OFFICE_CLASS TOOCalcBaseCell
#define OFFICE_OBJECT FCellObj
OFFICE_CALC_CELL_PROPERTIES(OFFICE_DEFINE_WRAPPER_PROPERTY)
OFFICE_CALC_CELL_WRITEONLY_PROPERTIES(OFFICE_DEFINE_WRITEONLY_PROPERTY)
#undef OFFICE_CLASS
#undef OFFICE_OBJECT

// The name refers to the cells absolutely, with their sheet: a name whose reference is
// relative to its own position points, from any other cell, at a different cell.
void TOOCalcBaseCell::SetCellName(const std::string& Value) {
  Variant serviceManager = CreateServiceManager();
  TOpenRangeAddress range = RangeAddressOf(FCellObj.Call("GetRangeAddress"));
  // The top left cell is passed as the base position of the name.
  Variant position = MakeCellAddress(serviceManager, range.Sheet, range.StartColumn, range.StartRow);
  std::string content = "$" + QuotedSheetName(FParentSheetObj.Call("GetName").AsString()) + "." +
                        AbsoluteCellName(range.StartColumn, range.StartRow);
  // A single cell gives one address; a block adds its end: columns 0 to 1 and rows 0 to 1 of a
  // sheet named Data give $'Data'.$A$1:$B$2.
  if (range.StartColumn != range.EndColumn || range.StartRow != range.EndRow)
    content += ":" + AbsoluteCellName(range.EndColumn, range.EndRow);
  FDocument.Get("NamedRanges").Call("AddNewByName", {Value, content, position, int32_t{0}});
}

bool TOOCalcBaseCell::Merge() const { return FCellObj.Call("GetIsMerged").AsBool(); }

void TOOCalcBaseCell::SetMerge(bool Value) { FCellObj.Call("Merge", {Value}); }

TOpenRangeAddress TOOCalcBaseCell::Address() const { return RangeAddressOf(FCellObj.Call("GetRangeAddress")); }

void TOOCalcBaseCell::ReplaceAll(const std::string& SearchString, const std::string& ReplaceString, TOpenRP Param) {
  Variant descriptor = MakeReplaceDescriptor(FParentSheetObj, SearchString, ReplaceString, Param);
  FCellObj.Call("ReplaceAll", {descriptor});
}

void TOOCalcBaseCell::Copy(int32_t ToSheet, int32_t ToCol, int32_t ToRow) {
  Variant serviceManager = CreateServiceManager();
  Variant source = FCellObj.Call("GetRangeAddress");
  // The target address carries its own sheet, so the copy can land on a sheet other than the
  // parent.
  FParentSheetObj.Call("CopyRange", {MakeCellAddress(serviceManager, ToSheet, ToCol, ToRow), source});
}

void TOOCalcBaseCell::Copy(int32_t ToSheet, int32_t ToCol, int32_t ToRow, TOpenIM Mode) {
  Variant serviceManager = CreateServiceManager();
  TOpenRangeAddress source = RangeAddressOf(FCellObj.Call("GetRangeAddress"));
  Variant target = serviceManager.Call("Bridge_GetStruct", {"com.sun.star.table.CellRangeAddress"});
  target.Set("Sheet", ToSheet);
  target.Set("StartColumn", ToCol);
  target.Set("StartRow", ToRow);
  // The target has the source's size: B2:C4 copied to column 5, row 0 covers columns 5 to 6 and
  // rows 0 to 2.
  target.Set("EndColumn", ToCol + source.EndColumn - source.StartColumn);
  target.Set("EndRow", ToRow + source.EndRow - source.StartRow);
  FParentSheetObj.Call("InsertCells", {target, static_cast<int32_t>(Mode)});
  // The insertion may have moved the block the sheet object covers, so the object is fetched again
  // before it is used for the copy.
  RenewSheetObject(FParentSheetObj);
  // The insertion may have shifted the source; the range object follows it.
  Variant moved = FCellObj.Call("GetRangeAddress");
  FParentSheetObj.Call("CopyRange", {MakeCellAddress(serviceManager, ToSheet, ToCol, ToRow), moved});
}

void TOOCalcBaseCell::Move(int32_t ToSheet, int32_t ToCol, int32_t ToRow) {
  Variant serviceManager = CreateServiceManager();
  Variant source = FCellObj.Call("GetRangeAddress");
  FParentSheetObj.Call("MoveRange", {MakeCellAddress(serviceManager, ToSheet, ToCol, ToRow), source});
}

void TOOCalcBaseCell::Insert(TOpenIM Mode) {
  FParentSheetObj.Call("InsertCells", {FCellObj.Call("GetRangeAddress"), static_cast<int32_t>(Mode)});
  // Renewed for the same reason as after Copy: cells inserted at the top or left shift the sheet
  // object.
  RenewSheetObject(FParentSheetObj);
}

void TOOCalcBaseCell::Remove(TOpenDM Mode) {
  FParentSheetObj.Call("RemoveRange", {FCellObj.Call("GetRangeAddress"), static_cast<int32_t>(Mode)});
  RenewSheetObject(FParentSheetObj);
}

}  // namespace office
