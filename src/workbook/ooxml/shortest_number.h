// Writing workbooks: the cells, styles and charts, and the Office Open XML package they go into.
// The shortest text that reads back as the same double, as std::to_chars
// writes it ("43367.5", "-0.25", "1e-05"), found without its general search
// for the values a workbook mostly holds: decimals of at most fifteen digits.
#pragma once

namespace workbook::ooxml {

// Writes the text at `out` (room for 32 characters) and returns its end.
char* WriteShortest(char* out, double value);

}  // namespace workbook::ooxml
