#pragma once

#include "office/writer/base_cursor.h"

#include <string>

namespace office {

// A cursor over the cells of a text table: it selects a cell or a block of cells, carries
// their text formatting, and merges and splits them. It cannot anchor new text content (its
// kind is octOther).
class TOOTextTableCursor : public TOOBaseCursor {
public:
  // The cells the cursor spans, such as B2 or A1:C3.
  std::string RangeName() const;
  bool GotoCellByName(const std::string& CellName, bool Expand);
  bool MergeRange();
  bool SplitRange(int Count, bool Horizontal);
};

}  // namespace office
