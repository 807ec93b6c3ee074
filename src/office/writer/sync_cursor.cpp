/*
 * Lets an office cursor take the span of another cursor. Shape-text cursors (octOther) are refused
 * before any office call is made.
 */
#include "office/writer/sync_cursor.h"

#include "office/core/types.h"
#include "office/writer/base_cursor.h"
#include "office/writer/cursor_owner.h"

namespace office {

void RequireWriterCursor(const TOOBaseCursor& Cursor) {
  if (Cursor.CursorType() == octOther) throw Exception("Cursor must be a Writer property.");
}

void SpanRange(const Variant& target, const Variant& range) {
  // The first move, without expanding, drops the target's old span. The second expands it to the
  // range's end, so the target spans exactly the range.
  target.Call("GotoRange", {range.Call("GetStart"), false});
  target.Call("GotoRange", {range.Call("GetEnd"), true});
}

void SyncCursor(const Variant& target, const TOOBaseCursor& source) {
  RequireWriterCursor(source);
  SpanRange(target, CursorOwner::CursorObject(source));
}

}  // namespace office
