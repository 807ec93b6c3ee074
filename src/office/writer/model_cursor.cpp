/*
 * Each listed move and test expands to one office call of the same name, and the call's boolean is
 * returned. SyncFrom re-spans the office cursor over another cursor's range.
 */
#include "office/writer/model_cursor.h"

#include "office/writer/sync_cursor.h"

namespace office {

void TOOModelCursor::SyncFrom(const TOOBaseCursor& Cursor) { SyncCursor(FCursorObj, Cursor); }

#define OFFICE_DEFINE_MOVE(Name) \
  bool TOOModelCursor::Name(bool Expand) { return FCursorObj.Call(#Name, {Expand}).AsBool(); }
#define OFFICE_DEFINE_TEST(Name) \
  bool TOOModelCursor::Name() const { return FCursorObj.Call(#Name).AsBool(); }
OFFICE_MODEL_CURSOR_MOVES(OFFICE_DEFINE_MOVE)
OFFICE_MODEL_CURSOR_TESTS(OFFICE_DEFINE_TEST)
#undef OFFICE_DEFINE_MOVE
#undef OFFICE_DEFINE_TEST

}  // namespace office
