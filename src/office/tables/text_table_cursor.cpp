/*
 * Forwards each table-cursor operation to the office cursor object in FCursorObj and returns the
 * office's reply, converted to a string or bool.
 */
#include "office/tables/text_table_cursor.h"

namespace office {

std::string TOOTextTableCursor::RangeName() const { return FCursorObj.Call("GetRangeName").AsString(); }

bool TOOTextTableCursor::GotoCellByName(const std::string& CellName, bool Expand) {
  return FCursorObj.Call("GotoCellByName", {CellName, Expand}).AsBool();
}

bool TOOTextTableCursor::MergeRange() { return FCursorObj.Call("MergeRange").AsBool(); }

bool TOOTextTableCursor::SplitRange(int Count, bool Horizontal) {
  return FCursorObj.Call("SplitRange", {Count, Horizontal}).AsBool();
}

}  // namespace office
