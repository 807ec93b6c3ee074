#include "office/calc/addresses.h"

namespace office {

TOpenRangeAddress RangeAddressOf(const Variant& address) {
  TOpenRangeAddress a;
  a.Sheet = address.Get("Sheet").AsInt();
  a.StartColumn = address.Get("StartColumn").AsInt();
  a.StartRow = address.Get("StartRow").AsInt();
  a.EndColumn = address.Get("EndColumn").AsInt();
  a.EndRow = address.Get("EndRow").AsInt();
  return a;
}

Variant MakeCellAddress(const Variant& serviceManager, int32_t Sheet, int32_t Column, int32_t Row) {
  Variant address = serviceManager.Call("Bridge_GetStruct", {"com.sun.star.table.CellAddress"});
  address.Set("Sheet", Sheet);
  address.Set("Column", Column);
  address.Set("Row", Row);
  return address;
}

// A sheet object hands out itself as its sheet; any of its cells hands out a new one.
void RenewSheetObject(const Variant& sheet) {
  sheet.ReplaceShared(sheet.Call("GetCellByPosition", {0, 0}).Call("GetSpreadsheet"));
}

}  // namespace office
