#pragma once

#include "office/bridge/variant.h"

namespace office {

class TOOBaseCursor;

// Makes the office cursor `target` span what `source` spans; `source` must stand in a text of
// the document (octWriter), else "Cursor must be a Writer property." is raised.
void SyncCursor(const Variant& target, const TOOBaseCursor& source);

// Makes the office cursor `target` span the office text range `range`.
void SpanRange(const Variant& target, const Variant& range);

// Raises "Cursor must be a Writer property." unless Cursor stands in a text of the document.
void RequireWriterCursor(const TOOBaseCursor& Cursor);

}  // namespace office
