/*
 * Passes the shape-text cursor's moves, text and collapsing straight to its office cursor. Writing
 * the text fires the text-change handler once, after the office call.
 */
#include "office/writer/shape_cursor.h"

namespace office {

void TOOShapeCursor::GotoEnd(bool Expand) {
  FCursorObj.Call("GotoEnd", {Expand});
  // Collapsing after the move leaves no span behind when Expand is false.
  if (!Expand) FCursorObj.Call("CollapseToEnd");
}

std::string TOOShapeCursor::Text() const { return FCursorObj.Call("GetString").AsString(); }

void TOOShapeCursor::SetText(const std::string& Value) {
  FCursorObj.Call("SetString", {Value});
  Fire(FOnTextChange);
}

void TOOShapeCursor::CollapseToStart() { FCursorObj.Call("CollapseToStart"); }
void TOOShapeCursor::CollapseToEnd() { FCursorObj.Call("CollapseToEnd"); }
bool TOOShapeCursor::IsCollapsed() const { return FCursorObj.Call("IsCollapsed").AsBool(); }

}  // namespace office
