/*
 * Keeps each distinct cell format once, handing out its uint16 index; format 0 is the default
 * format, added by the constructor.
 */
#include "workbook/style_table.h"

#include <tuple>

namespace workbook {

bool CellFormat::operator<(const CellFormat& o) const {
  return std::tie(numberFormat, bold, framed, horizontalAlignment) <
         std::tie(o.numberFormat, o.bold, o.framed, o.horizontalAlignment);
}

// Equality is derived from operator<, so it always agrees with the map's key order.
bool CellFormat::operator==(const CellFormat& o) const { return !(*this < o) && !(o < *this); }

StyleTable::StyleTable() { Add(CellFormat{}); }

std::uint16_t StyleTable::Add(const CellFormat& format) {
  const auto found = index_.find(format);
  if (found != index_.end()) return found->second;
  const auto index = std::uint16_t(formats_.size());
  formats_.push_back(format);
  index_.emplace(format, index);
  return index;
}

}  // namespace workbook
