/*
 * Wraps the rows and columns of a sheet. Each collection holds one child wrapper that Items
 * repoints at the requested row or column, so a reference kept from an earlier call follows the
 * latest index. The properties of rows, columns and both are generated from the header's lists and
 * all read and write FRowColObj. Insert and Delete go through the sheet's row or column container
 * and then pass FParentSheetObj to RenewSheetObject, so TOOCalcSheet must set FParentSheetObj
 * before any of these calls.
 */
#include "office/calc/rows_columns.h"

#include "office/calc/addresses.h"
#include "office/formatting/define_property.h"

namespace office {

void TOOCalcRowCol::ReleaseObjects() { FRowColObj.Clear(); }

#define OFFICE_OBJECT FRowColObj
#define OFFICE_CLASS TOOCalcRowCol
// Expands to the getter and setter of each listed property, forwarding to whatever object
// OFFICE_OBJECT names, here the row or column that Items last pointed at.
OFFICE_ROW_COL_PROPERTIES(OFFICE_DEFINE_WRAPPER_PROPERTY)
#undef OFFICE_CLASS
#define OFFICE_CLASS TOOCalcColumn
OFFICE_COLUMN_PROPERTIES(OFFICE_DEFINE_WRAPPER_PROPERTY)
#undef OFFICE_CLASS
#define OFFICE_CLASS TOOCalcRow
OFFICE_ROW_PROPERTIES(OFFICE_DEFINE_WRAPPER_PROPERTY)
#undef OFFICE_CLASS
#undef OFFICE_OBJECT

TOOCalcColumns::TOOCalcColumns() : FColumn(std::make_unique<TOOCalcColumn>()) {}
TOOCalcColumns::~TOOCalcColumns() = default;

void TOOCalcColumns::ReleaseObjects() {
  FParentSheetObj.Clear();
  FColumn->ReleaseObjects();
}

TOOCalcColumn& TOOCalcColumns::Items(int32_t Index) {
  FColumn->FRowColObj = FParentSheetObj.Call("GetColumns").Call("GetByIndex", {Index});
  return *FColumn;
}

void TOOCalcColumns::Insert(int32_t Index, int32_t Count) {
  FParentSheetObj.Call("GetColumns").Call("InsertByIndex", {Index, Count});
  RenewSheetObject(FParentSheetObj);
}

void TOOCalcColumns::Delete(int32_t Index, int32_t Count) {
  FParentSheetObj.Call("GetColumns").Call("RemoveByIndex", {Index, Count});
  RenewSheetObject(FParentSheetObj);
}

TOOCalcRows::TOOCalcRows() : FRow(std::make_unique<TOOCalcRow>()) {}
TOOCalcRows::~TOOCalcRows() = default;

void TOOCalcRows::ReleaseObjects() {
  FParentSheetObj.Clear();
  FRow->ReleaseObjects();
}

TOOCalcRow& TOOCalcRows::Items(int32_t Index) {
  FRow->FRowColObj = FParentSheetObj.Call("GetRows").Call("GetByIndex", {Index});
  return *FRow;
}

void TOOCalcRows::Insert(int32_t Index, int32_t Count) {
  FParentSheetObj.Call("GetRows").Call("InsertByIndex", {Index, Count});
  RenewSheetObject(FParentSheetObj);
}

void TOOCalcRows::Delete(int32_t Index, int32_t Count) {
  FParentSheetObj.Call("GetRows").Call("RemoveByIndex", {Index, Count});
  RenewSheetObject(FParentSheetObj);
}

}  // namespace office
