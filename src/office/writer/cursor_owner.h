#pragma once

#include "office/bridge/variant.h"
#include "office/core/types.h"
#include "office/writer/writer_types.h"

namespace office {

class TOOBaseCursor;
class TOOTextCursor;
class TOOModelCursor;
class TOOShapeCursor;

// Cursors are pointed at an office cursor, and given their change handlers, only by the
// wrapper that owns them (the document, a frame, a table, a page style, a shape's text). Such
// an owner derives from this class.
class CursorOwner {
protected:
  static void PointAt(TOOBaseCursor& cursor, const Variant& cursorObject);
  static void SetDocument(TOOBaseCursor& cursor, const Variant& document);
  static void SetWriterHFType(TOOModelCursor& cursor, TOpenWH type);

  static void SetOnFontChange(TOOBaseCursor& cursor, TNotifyEvent handler);
  static void SetOnParaChange(TOOBaseCursor& cursor, TNotifyEvent handler);
  static void SetOnTextChange(TOOTextCursor& cursor, TNotifyEvent handler);
  static void SetOnTextChange(TOOShapeCursor& cursor, TNotifyEvent handler);

public:
  // The office cursor a cursor stands for, for the library's wrappers that anchor content at
  // it.
  static const Variant& CursorObject(const TOOBaseCursor& cursor);
};

}  // namespace office
