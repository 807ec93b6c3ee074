/*
 * Wraps the rows and columns of a text table. Each call fetches the collection afresh from
 * FParentTableObj, which TOOTable sets before handing the wrapper out, so counts and indexes
 * follow the table as it is now. Items re-points the single row wrapper at the row at Index, so a
 * reference returned earlier then stands for the new row.
 */
#include "office/tables/table_rows_columns.h"

#include "office/formatting/define_property.h"
#include "office/tables/separators.h"

namespace office {

// Only the row object is dropped; Items fills it again.
void TOOWriterTableRow::ReleaseObjects() { FRowObj.Clear(); }

int TOOWriterTableRow::Separator(int Num) const { return ReadSeparator(FRowObj, Num); }

void TOOWriterTableRow::SetSeparator(int Num, int Value) { WriteSeparator(FRowObj, Num, Value); }

#define OFFICE_CLASS TOOWriterTableRow
#define OFFICE_OBJECT FRowObj
OFFICE_TABLE_ROW_PROPERTIES(OFFICE_DEFINE_WRAPPER_PROPERTY)
#undef OFFICE_CLASS
#undef OFFICE_OBJECT

TOOWriterTableRows::TOOWriterTableRows() : FRow(std::make_unique<TOOWriterTableRow>()) {}

TOOWriterTableRows::~TOOWriterTableRows() = default;

// The row wrapper is cleared too, since it holds a row of the released table.
void TOOWriterTableRows::ReleaseObjects() {
  FParentTableObj.Clear();
  FRow->ReleaseObjects();
}

Variant TOOWriterTableRows::Rows() const { return FParentTableObj.Call("GetRows"); }

int TOOWriterTableRows::Count() const { return Rows().Get("Count").AsInt(); }

TOOWriterTableRow& TOOWriterTableRows::Items(int Index) {
  FRow->FRowObj = Rows().Call("GetByIndex", {Index});
  return *FRow;
}

// The insert index is the current count, which places the rows after the last one: with 3 rows,
// Append(2) inserts 2 rows at index 3.
void TOOWriterTableRows::Append(int Count) {
  Variant rows = Rows();
  rows.Call("InsertByIndex", {rows.Get("Count").AsInt(), Count});
}

void TOOWriterTableRows::Insert(int Index, int Count) { Rows().Call("InsertByIndex", {Index, Count}); }

void TOOWriterTableRows::Delete(int Index, int Count) { Rows().Call("RemoveByIndex", {Index, Count}); }

void TOOWriterTableColumns::ReleaseObjects() { FParentTableObj.Clear(); }

Variant TOOWriterTableColumns::Columns() const { return FParentTableObj.Call("GetColumns"); }

int TOOWriterTableColumns::Count() const { return Columns().Get("Count").AsInt(); }

// Works like the row Append: the count read from the same collection becomes the insert index.
void TOOWriterTableColumns::Append(int Count) {
  Variant columns = Columns();
  columns.Call("InsertByIndex", {columns.Get("Count").AsInt(), Count});
}

void TOOWriterTableColumns::Insert(int Index, int Count) { Columns().Call("InsertByIndex", {Index, Count}); }

void TOOWriterTableColumns::Delete(int Index, int Count) { Columns().Call("RemoveByIndex", {Index, Count}); }

}  // namespace office
