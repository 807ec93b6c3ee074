#pragma once

#include "office/bridge/variant.h"

namespace office {

class TOOBaseCursor;

// Makes the office cursor `target` span what `source` spans; `source` must stand in a text of
// the document (octWriter), else "Cursor must be a Writer property." is raised.
void SyncCursor(const Variant& target, const TOOBaseCursor& source);

// Raises "Cursor must be a Writer property." unless Cursor stands in a text of the document.
void RequireWriterCursor(const TOOBaseCursor& Cursor);

}  // namespace office
