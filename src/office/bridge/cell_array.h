#pragma once

#include "office/bridge/variant.h"

#include <string>
#include <variant>
#include <vector>

namespace office {

// A cell whose formula gives an error, with the error as the office shows it ("#REF!",
// "#DIV/0!", "Err:502" ...).
struct CellError {
  std::string Text;
  bool operator==(const CellError& other) const { return Text == other.Text; }
  bool operator!=(const CellError& other) const { return Text != other.Text; }
};

// One value of a block of cells: empty, a number, a text, or an error.
using CellValue = std::variant<std::monostate, double, std::string, CellError>;
// A block of cell values, row by row; every row has the same length.
using CellArray = std::vector<std::vector<CellValue>>;
// A block of texts (formulas), row by row.
using TextArray = std::vector<std::vector<std::string>>;

// A block as the office takes it: a sequence of rows, each a sequence of values. An empty
// value is written as an empty text, which leaves the cell empty; an error as its text.
Variant ToVariant(const CellArray& rows);
Variant ToVariant(const TextArray& rows);
// The block of an array of rows that the office gave. An empty text comes back as an empty
// value, and so does an error (the office gives errors no value: the caller finds them); a value
// that is neither a number nor a text raises AutomationError.
CellArray ToCellArray(const Variant& rows);
TextArray ToTextArray(const Variant& rows);

}  // namespace office
