#pragma once

#include "office/bridge/variant.h"

#include <string>
#include <variant>
#include <vector>

namespace office {

// One value of a block of cells: empty, a number or a text.
using CellValue = std::variant<std::monostate, double, std::string>;
// A block of cell values, row by row; every row has the same length.
using CellArray = std::vector<std::vector<CellValue>>;
// A block of texts (formulas), row by row.
using TextArray = std::vector<std::vector<std::string>>;

// A block as the office takes it: a sequence of rows, each a sequence of values. An empty
// value is written as an empty text, which leaves the cell empty.
Variant ToVariant(const CellArray& rows);
Variant ToVariant(const TextArray& rows);
// The block of an array of rows that the office gave. An empty text comes back as an empty
// value; a value that is neither a number nor a text raises AutomationError.
CellArray ToCellArray(const Variant& rows);
TextArray ToTextArray(const Variant& rows);

}  // namespace office
