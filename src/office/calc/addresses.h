#pragma once

#include "office/bridge/variant.h"
#include "office/calc/calc_types.h"

namespace office {

// The record of a com.sun.star.table.CellRangeAddress.
TOpenRangeAddress RangeAddressOf(const Variant& address);
// A new com.sun.star.table.CellAddress.
Variant MakeCellAddress(const Variant& serviceManager, int32_t Sheet, int32_t Column, int32_t Row);

}  // namespace office
