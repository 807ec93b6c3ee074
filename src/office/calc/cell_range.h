#pragma once

#include "office/bridge/cell_array.h"
#include "office/calc/calc_base_cell.h"
#include "office/calc/calc_types.h"
#include "office/formatting/table_border.h"

#include <memory>

namespace office {

// A block of cells of a sheet.
class TOOCalcCellRange : public TOOCalcBaseCell {
public:
  TOOCalcCellRange();
  ~TOOCalcCellRange() override;

  void ReleaseObjects() override;
  TOOTableBorder& TableBorder();

  // All values of the block in one call, row by row. The array written must have the
  // block's size.
  CellArray AsArray() const;
  void SetAsArray(const CellArray& Value);
  // All formulas of the block (the text of a cell that holds no formula), row by row.
  TextArray AsFormulaArray() const;
  void SetAsFormulaArray(const TextArray& Value);

  // How many sort fields a sort of this block takes at most.
  int32_t MaxSortFieldsCount() const;
  // Repeats the block's columns (rows) on every printed page of the sheet.
  void SetAsTitleColumns();
  void SetAsTitleRows();
  void FillSeries(TOpenFD FDirection, TOpenFM FMode, TOpenFDM FDateMode, double Step, double EndValue);
  // Sorts the block in place by the fields, the first field first. SortColumns: the fields
  // are columns and the rows are put in order; else the fields are rows.
  void Sort(bool SortColumns, bool ContainsHeader, const TOpenSortFields& FieldsArray);
  // The same, writing the sorted copy with its top left cell at (Col, Row) of Sheet and
  // leaving the block as it was.
  void SortTo(int32_t Sheet, int32_t Col, int32_t Row, bool SortColumns, bool BindFormatsToContent, bool ContainsHeader,
              const TOpenSortFields& FieldsArray);

private:
  void MarkErrors(CellArray& block) const;
  void CheckSortFields(bool SortColumns, const TOpenSortFields& FieldsArray) const;
  void SetArray(const char* method, size_t rows, const std::vector<size_t>& widths, const Variant& value);
  std::vector<Variant> SortDescriptor(const Variant& serviceManager, bool SortColumns, bool BindFormatsToContent,
                                      bool ContainsHeader, bool CopyOutputData,
                                      const TOpenSortFields& FieldsArray) const;

  std::unique_ptr<TOOTableBorder> FTableBorder;
};

}  // namespace office
