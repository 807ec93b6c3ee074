/*
 * Lets code with access to CursorOwner point a cursor at an office cursor object and document, set
 * its header or footer type, install its change handlers, and read its office object back. This
 * works because the cursor classes name CursorOwner a friend.
 */
#include "office/writer/cursor_owner.h"

#include "office/writer/model_cursor.h"
#include "office/writer/shape_cursor.h"

namespace office {

void CursorOwner::PointAt(TOOBaseCursor& cursor, const Variant& cursorObject) { cursor.FCursorObj = cursorObject; }
void CursorOwner::SetDocument(TOOBaseCursor& cursor, const Variant& document) { cursor.FDocument = document; }
void CursorOwner::SetWriterHFType(TOOModelCursor& cursor, TOpenWH type) { cursor.FWriterHFType = type; }

// The handler is moved in and replaces any set before; Fire ignores an empty handler.
void CursorOwner::SetOnFontChange(TOOBaseCursor& cursor, TNotifyEvent handler) {
  cursor.FOnFontChange = std::move(handler);
}
void CursorOwner::SetOnParaChange(TOOBaseCursor& cursor, TNotifyEvent handler) {
  cursor.FOnParaChange = std::move(handler);
}
void CursorOwner::SetOnTextChange(TOOTextCursor& cursor, TNotifyEvent handler) {
  cursor.FOnTextChange = std::move(handler);
}
// An overload for shape cursors, whose text change handler belongs to their own class.
void CursorOwner::SetOnTextChange(TOOShapeCursor& cursor, TNotifyEvent handler) {
  cursor.FOnTextChange = std::move(handler);
}

// Returns a reference into the cursor, valid only while the cursor lives; it shows a new object
// once the cursor is re-pointed.
const Variant& CursorOwner::CursorObject(const TOOBaseCursor& cursor) { return cursor.FCursorObj; }

}  // namespace office
