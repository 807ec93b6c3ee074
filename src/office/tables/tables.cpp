/*
 * Gives access to the text tables of the document held in FDocument. Items and ItemsByName
 * re-point the single TOOTable wrapper at the table they find, so every returned reference is that
 * same object. Insert creates a table, sizes it, places it at a writer cursor and only then names
 * it. The delete methods remove the table as text content and report any failure with one fixed
 * message.
 */
#include "office/tables/tables.h"

#include "office/writer/cursor_owner.h"
#include "office/writer/sync_cursor.h"

namespace office {

TOOTables::TOOTables() : FTable(std::make_unique<TOOTable>()) {}

TOOTables::~TOOTables() = default;

void TOOTables::ReleaseObjects() {
  FDocument.Clear();
  FTable->ReleaseObjects();
}

Variant TOOTables::Tables() const { return FDocument.Call("GetTextTables"); }

int TOOTables::Count() const { return Tables().Get("Count").AsInt(); }

// Re-pointing alone is enough; the table's name check in TextTableCursor decides whether its
// cached cursor is remade.
TOOTable& TOOTables::Point(const Variant& table) {
  FTable->FTableObj = table;
  return *FTable;
}

TOOTable& TOOTables::Items(int Index) { return Point(Tables().Call("GetByIndex", {Index})); }

TOOTable& TOOTables::ItemsByName(const std::string& TableName) {
  return Point(Tables().Call("GetByName", {TableName}));
}

bool TOOTables::IsExist(const std::string& TableName) const { return Tables().Call("HasByName", {TableName}).AsBool(); }

void TOOTables::Insert(int Cols, int Rows, const std::string& TableName, TOOBaseCursor& Cursor) {
  RequireWriterCursor(Cursor);
  // The office refuses a name in use only once the table is in the document.
  if (!TableName.empty() && IsExist(TableName)) throw Exception("Table with specified name is already exists.");
  Variant table = FDocument.Call("CreateInstance", {"com.sun.star.text.TextTable"});
  // Initialize takes rows first and columns second, the reverse of Insert's parameter order.
  table.Call("Initialize", {Rows, Cols});
  FDocument.Get("Text").Call("InsertTextContent", {CursorOwner::CursorObject(Cursor), table, false});
  if (!TableName.empty()) table.Call("SetName", {TableName});
}

void TOOTables::Remove(const Variant& table) { FDocument.Get("Text").Call("RemoveTextContent", {table}); }

void TOOTables::DeleteByIndex(int Index) {
  try {
    Remove(Tables().Call("GetByIndex", {Index}));
  } catch (const std::exception&) {
    throw Exception("Table index out of bounds.");
  }
}

void TOOTables::DeleteByName(const std::string& TableName) {
  try {
    Remove(Tables().Call("GetByName", {TableName}));
  } catch (const std::exception&) {
    throw Exception("Table with specified name not exist.");
  }
}

}  // namespace office
