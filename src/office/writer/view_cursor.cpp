/*
 * Passes the view cursor's page jumps, line moves and page queries to the window's office cursor.
 * Each jump expands from the list into one call that returns the office's boolean.
 */
#include "office/writer/view_cursor.h"

#include "office/formatting/record_codec.h"
#include "office/writer/sync_cursor.h"

namespace office {

// This goes through SyncCursor, so a shape-text cursor raises before the view cursor moves.
void TOOViewCursor::SyncFrom(const TOOBaseCursor& Cursor) { SyncCursor(FCursorObj, Cursor); }

bool TOOViewCursor::JumpToPage(int PageNumber) { return FCursorObj.Call("JumpToPage", {PageNumber}).AsBool(); }

#define OFFICE_DEFINE_JUMP(Name) \
  bool TOOViewCursor::Name() { return FCursorObj.Call(#Name).AsBool(); }
OFFICE_VIEW_CURSOR_JUMPS(OFFICE_DEFINE_JUMP)
#undef OFFICE_DEFINE_JUMP

void TOOViewCursor::GotoStartOfLine(bool Expand) { FCursorObj.Call("GotoStartOfLine", {Expand}); }
void TOOViewCursor::GotoEndOfLine(bool Expand) { FCursorObj.Call("GotoEndOfLine", {Expand}); }
bool TOOViewCursor::IsAtStartOfLine() const { return FCursorObj.Call("IsAtStartOfLine").AsBool(); }
bool TOOViewCursor::IsAtEndOfLine() const { return FCursorObj.Call("IsAtEndOfLine").AsBool(); }

// Reading and writing use different office properties. The page style of the cursor's page is
// read, while the written name is set on the cursor's paragraph as its page description.
std::string TOOViewCursor::PageStyleName() const { return ReadProperty<std::string>(FCursorObj, "PageStyleName"); }

void TOOViewCursor::SetPageStyleName(const std::string& Value) {
  WriteProperty<std::string>(FCursorObj, "PageDescName", Value);
}

// The page number is the office's GetPage result for the cursor's position.
int TOOViewCursor::PageNumber() const { return FCursorObj.Call("GetPage").AsInt(); }

}  // namespace office
