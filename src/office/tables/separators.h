#pragma once

#include "office/bridge/variant.h"

namespace office {

// The position of column separator Num (zero-based) of a text table or of one of its rows
// ("TableColumnSeparators").
int ReadSeparator(const Variant& object, int Num);
// Moves column separator Num; the other separators stay where they are.
void WriteSeparator(const Variant& object, int Num, int Position);

}  // namespace office
