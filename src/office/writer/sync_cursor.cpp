#include "office/writer/sync_cursor.h"

#include "office/core/types.h"
#include "office/writer/base_cursor.h"
#include "office/writer/cursor_owner.h"

namespace office {

void RequireWriterCursor(const TOOBaseCursor& Cursor) {
  if (Cursor.CursorType() == octOther) throw Exception("Cursor must be a Writer property.");
}

void SyncCursor(const Variant& target, const TOOBaseCursor& source) {
  RequireWriterCursor(source);
  const Variant& from = CursorOwner::CursorObject(source);
  target.Call("GotoRange", {from.Call("GetStart"), false});
  target.Call("GotoRange", {from.Call("GetEnd"), true});
}

}  // namespace office
