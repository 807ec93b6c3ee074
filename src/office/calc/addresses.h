#pragma once

#include "office/bridge/variant.h"
#include "office/calc/calc_types.h"

namespace office {

// The record of a com.sun.star.table.CellRangeAddress.
TOpenRangeAddress RangeAddressOf(const Variant& address);
// A new com.sun.star.table.CellAddress.
Variant MakeCellAddress(const Variant& serviceManager, int32_t Sheet, int32_t Column, int32_t Row);

// Inserting or removing cells, rows or columns at the top or left of a sheet shifts the block
// that the office's sheet object covers, so that it no longer starts at A1. After such a
// change the sheet object is fetched anew, in place for every wrapper that holds it.
void RenewSheetObject(const Variant& sheet);

}  // namespace office
