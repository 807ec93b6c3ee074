/*
 * Works on a rectangular block of cells as a whole. Values and formulas travel as two-dimensional
 * arrays. On reading, cells whose formula fails are given their error text. On writing, ragged
 * rows are refused before the office is called, and a size mismatch is reported with both sizes.
 * Sorting checks its fields against the office's limit and the block's size, then builds one
 * descriptor that Sort uses in place and SortTo sends to another position. The table border, like
 * the cell's other value objects, is pointed at FCellObj each time it is fetched.
 */
#include "office/calc/cell_range.h"

#include "office/bridge/automation_error.h"
#include "office/bridge/service_manager.h"
#include "office/calc/addresses.h"
#include "office/core/utilities.h"

namespace office {

namespace {

// Gives a name such as B2:C4, without sheet or dollar signs.
std::string RangeName(const TOpenRangeAddress& a) {
  return ColRowToCellName(a.StartColumn, a.StartRow) + ":" + ColRowToCellName(a.EndColumn, a.EndRow);
}

std::string Count(size_t n, const char* one, const char* many) {
  // Count(1, "row", "rows") gives "1 row"; Count(3, ...) gives "3 rows".
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The row widths of a block, checked to be all the same before anything is written.
template <class Block>
std::vector<size_t> RowWidths(const Block& rows, const char* property) {
  std::vector<size_t> widths;
  widths.reserve(rows.size());
  for (const auto& row : rows) widths.push_back(row.size());
  // Rows of widths 3 and 2 raise "AsArray: row 2 has 2 values where row 1 has 3."; an empty block
  // passes with no widths.
  for (size_t i = 1; i < widths.size(); ++i)
    if (widths[i] != widths[0])
      throw Exception(std::string(property) + ": row " + std::to_string(i + 1) + " has " +
                      Count(widths[i], "value", "values") + " where row 1 has " + std::to_string(widths[0]) + ".");
  return widths;
}

}  // namespace

TOOCalcCellRange::TOOCalcCellRange() : FTableBorder(std::make_unique<TOOTableBorder>()) {}

TOOCalcCellRange::~TOOCalcCellRange() = default;

void TOOCalcCellRange::ReleaseObjects() {
  TOOCalcBaseCell::ReleaseObjects();
  FTableBorder->ReleaseObjects();
}

TOOTableBorder& TOOCalcCellRange::TableBorder() {
  PointAt(*FTableBorder, FCellObj);
  return *FTableBorder;
}

CellArray TOOCalcCellRange::AsArray() const {
  CellArray block = ToCellArray(FCellObj.Call("GetDataArray"));
  bool emptyCells = false;
  // Only the empty alternative of a value can hide an error, so the office is asked about failing
  // formulas only when one turns up.
  for (const auto& row : block)
    for (const CellValue& cell : row) emptyCells = emptyCells || cell.index() == 0;
  if (emptyCells) MarkErrors(block);
  return block;
}

// The office gives a cell whose formula fails as an empty value: such cells are looked up and
// given their error text.
void TOOCalcCellRange::MarkErrors(CellArray& block) const {
  const int16_t errorResults = 4;  // com.sun.star.sheet.FormulaResult.ERROR
  Variant start = FCellObj.Call("GetRangeAddress");
  // The offsets of the range's first cell turn sheet addresses into block indexes: an error at row
  // 5, column 2 of a range starting at row 3, column 1 lands at block[2][1].
  int32_t firstRow = start.Get("StartRow").AsInt();
  int32_t firstColumn = start.Get("StartColumn").AsInt();
  Variant cells = FCellObj.Call("QueryFormulaCells", {errorResults}).Call("GetCells").Call("CreateEnumeration");
  while (cells.Call("HasMoreElements").AsBool()) {
    Variant cell = cells.Call("NextElement");
    Variant address = cell.Call("GetCellAddress");
    // A cell above or left of the range wraps to a huge size_t here and fails the bounds check
    // below.
    size_t row = static_cast<size_t>(address.Get("Row").AsInt() - firstRow);
    size_t column = static_cast<size_t>(address.Get("Column").AsInt() - firstColumn);
    if (row < block.size() && column < block[row].size())
      block[row][column] = CellError{cell.Call("GetString").AsString()};
  }
}

TextArray TOOCalcCellRange::AsFormulaArray() const { return ToTextArray(FCellObj.Call("GetFormulaArray")); }

void TOOCalcCellRange::SetAsArray(const CellArray& Value) {
  // Widths are checked first, so a ragged array is reported by its row rather than by the office.
  SetArray("SetDataArray", Value.size(), RowWidths(Value, "AsArray"), ToVariant(Value));
}

void TOOCalcCellRange::SetAsFormulaArray(const TextArray& Value) {
  SetArray("SetFormulaArray", Value.size(), RowWidths(Value, "AsFormulaArray"), ToVariant(Value));
}

// The office refuses a block of another size than the range before it changes anything; the
// refusal is then told in terms of both sizes.
void TOOCalcCellRange::SetArray(const char* method, size_t rows, const std::vector<size_t>& widths,
                                const Variant& value) {
  try {
    FCellObj.Call(method, {value});
  } catch (const AutomationError&) {
    TOpenRangeAddress a = Address();
    size_t rangeRows = static_cast<size_t>(a.EndRow - a.StartRow + 1);
    size_t rangeCols = static_cast<size_t>(a.EndColumn - a.StartColumn + 1);
    // An empty array counts as 0 columns.
    size_t cols = widths.empty() ? 0 : widths[0];
    // When the sizes match, the refusal has some other cause, and the office's own error is passed
    // on.
    if (rows == rangeRows && cols == rangeCols) throw;
    const char* property = std::string(method) == "SetDataArray" ? "AsArray" : "AsFormulaArray";
    // Two rows of three values written to B2:C4 give "AsArray: the array has 2 rows of 3 values,
    // the range B2:C4 has 3 rows of 2 cells."
    throw Exception(std::string(property) + ": the array has " + Count(rows, "row", "rows") + " of " +
                    Count(cols, "value", "values") + ", the range " + RangeName(a) + " has " +
                    Count(rangeRows, "row", "rows") + " of " + Count(rangeCols, "cell", "cells") + ".");
  }
}

int32_t TOOCalcCellRange::MaxSortFieldsCount() const {
  Variant descriptor = FCellObj.Call("CreateSortDescriptor");
  // The sort descriptor is a list of named properties; without a MaxFieldCount entry the result is
  // 0, and any non-empty field list is then refused as too many.
  for (const Variant& property : descriptor.AsArray())
    if (property.Get("Name").AsString() == "MaxFieldCount") return property.Get("Value").AsInt();
  return 0;
}

void TOOCalcCellRange::SetAsTitleColumns() {
  FParentSheetObj.Call("SetTitleColumns", {FCellObj.Call("GetRangeAddress")});
}

void TOOCalcCellRange::SetAsTitleRows() { FParentSheetObj.Call("SetTitleRows", {FCellObj.Call("GetRangeAddress")}); }

void TOOCalcCellRange::FillSeries(TOpenFD FDirection, TOpenFM FMode, TOpenFDM FDateMode, double Step, double EndValue) {
  // The three modes go as their ordinals; Step and EndValue are passed unchanged.
  FCellObj.Call("FillSeries", {static_cast<int32_t>(FDirection), static_cast<int32_t>(FMode),
                               static_cast<int32_t>(FDateMode), Step, EndValue});
}

// A field outside the range would sort the block by cells beyond it (or, below zero, stop
// the office); so every field is checked, with the count, before anything is sorted.
void TOOCalcCellRange::CheckSortFields(bool SortColumns, const TOpenSortFields& FieldsArray) const {
  if (MaxSortFieldsCount() < static_cast<int32_t>(FieldsArray.size()))
    throw Exception("Too many values in FieldsArray.");
  if (FieldsArray.empty()) throw Exception("No values in FieldsArray.");
  TOpenRangeAddress a = Address();
  // For the range B2:D10 sorted with SortColumns true there are 3 fields, numbered 0 to 2; with
  // false there are 9, one per row from 2 to 10.
  int32_t fields = SortColumns ? a.EndColumn - a.StartColumn + 1 : a.EndRow - a.StartRow + 1;
  for (size_t i = 0; i < FieldsArray.size(); ++i) {
    int32_t field = FieldsArray[i].FieldNum;
    if (field < 0 || field >= fields)
      throw Exception("FieldsArray[" + std::to_string(i) + "]: FieldNum " + std::to_string(field) +
                      " is outside the range " + RangeName(a) + ", which has " + std::to_string(fields) +
                      (SortColumns ? " columns" : " rows") + " (0 to " + std::to_string(fields - 1) + ").");
  }
}

std::vector<Variant> TOOCalcCellRange::SortDescriptor(const Variant& serviceManager, bool SortColumns,
                                                      bool BindFormatsToContent, bool ContainsHeader,
                                                      bool CopyOutputData, const TOpenSortFields& FieldsArray) const {
  std::vector<Variant> fields;
  fields.reserve(FieldsArray.size());
  for (const TOpenSortField& f : FieldsArray) {
    Variant field = serviceManager.Call("Bridge_GetStruct", {"com.sun.star.table.TableSortField"});
    field.Set("Field", f.FieldNum);
    field.Set("IsAscending", f.IsAscending);
    field.Set("IsCaseSensitive", f.IsCaseSensitive);
    // FieldType is passed as its ordinal in TOpenSR.
    field.Set("FieldType", static_cast<int32_t>(f.FieldType));
    fields.push_back(field);
  }
  // Wrapping the list in a value object typed as a TableSortField sequence makes the bridge pass
  // it with that element type.
  Variant typedFields = serviceManager.Call("Bridge_GetValueObject");
  typedFields.Call("Set", {"[]com.sun.star.table.TableSortField", Variant(fields)});
  return {
      MakePropertyValue(serviceManager, "IsSortColumns", !SortColumns),
      MakePropertyValue(serviceManager, "BindFormatsToContent", BindFormatsToContent),
      MakePropertyValue(serviceManager, "ContainsHeader", ContainsHeader),
      MakePropertyValue(serviceManager, "CopyOutputData", CopyOutputData),
      MakePropertyValue(serviceManager, "IsUserListEnabled", false),
      MakePropertyValue(serviceManager, "UserListIndex", int32_t{0}),
      MakePropertyValue(serviceManager, "SortFields", typedFields),
  };
}

void TOOCalcCellRange::Sort(bool SortColumns, bool ContainsHeader, const TOpenSortFields& FieldsArray) {
  CheckSortFields(SortColumns, FieldsArray);
  Variant serviceManager = CreateServiceManager();
  // Formats are not bound to content and no output copy is made: the block is sorted where it
  // stands.
  FCellObj.Call("Sort",
                {Variant(SortDescriptor(serviceManager, SortColumns, false, ContainsHeader, false, FieldsArray))});
}

void TOOCalcCellRange::SortTo(int32_t Sheet, int32_t Col, int32_t Row, bool SortColumns, bool BindFormatsToContent,
                              bool ContainsHeader, const TOpenSortFields& FieldsArray) {
  CheckSortFields(SortColumns, FieldsArray);
  Variant serviceManager = CreateServiceManager();
  std::vector<Variant> descriptor =
      SortDescriptor(serviceManager, SortColumns, BindFormatsToContent, ContainsHeader, true, FieldsArray);
  // With CopyOutputData set, the sorted block is written with its top left cell at the given
  // sheet, column and row.
  descriptor.push_back(
      MakePropertyValue(serviceManager, "OutputPosition", MakeCellAddress(serviceManager, Sheet, Col, Row)));
  FCellObj.Call("Sort", {Variant(descriptor)});
}

}  // namespace office
