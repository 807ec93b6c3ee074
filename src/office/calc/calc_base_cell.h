#pragma once

#include "office/bridge/variant.h"
#include "office/calc/base_cell.h"
#include "office/calc/calc_types.h"
#include "office/core/types.h"
#include "office/formatting/declare_property.h"

#include <string>

namespace office {

class TOOCalcSheet;

// Properties of spreadsheet cells: (property, type, the office's property name).
#define OFFICE_CALC_CELL_PROPERTIES(P)  \
  P(BackColor, TColor, "CellBackColor") \
  P(BackColorTransparent, bool, "IsCellBackgroundTransparent")

#define OFFICE_CALC_CELL_WRITEONLY_PROPERTIES(P) \
  P(Rotate, int32_t, "RotateAngle")              \
  P(HoriAlignment, TOpenHA, "HoriJustify")       \
  P(VertAlignment, TOpenVA, "VertJustify")       \
  P(TextWrap, bool, "IsTextWrapped")

// One cell or a block of cells of a sheet (FCellObj), with the sheet that holds it
// (FParentSheetObj) and its document.
class TOOCalcBaseCell : public TOOBaseCell {
public:
  void ReleaseObjects() override;

  OFFICE_CALC_CELL_PROPERTIES(OFFICE_DECLARE_PROPERTY)
  OFFICE_CALC_CELL_WRITEONLY_PROPERTIES(OFFICE_DECLARE_WRITEONLY_PROPERTY)

  // Defines a named range of the document, under the name written, that stands for these
  // cells of this sheet wherever the name is used.
  void SetCellName(const std::string& Value);

  // Whether the cells are merged into one; writing merges or splits them.
  bool Merge() const;
  void SetMerge(bool Value);

  TOpenRangeAddress Address() const;

  // Replaces every occurrence of the text within these cells.
  void ReplaceAll(const std::string& SearchString, const std::string& ReplaceString, TOpenRP Param);
  // Copies the cells so that their top left cell lands at (ToCol, ToRow) of sheet ToSheet.
  void Copy(int32_t ToSheet, int32_t ToCol, int32_t ToRow);
  // The same, after making room for them there by inserting cells as Mode says.
  void Copy(int32_t ToSheet, int32_t ToCol, int32_t ToRow, TOpenIM Mode);
  // Moves the cells; this wrapper follows them to their new place.
  void Move(int32_t ToSheet, int32_t ToCol, int32_t ToRow);
  // Inserts empty cells in the place of these, shifting the others as Mode says.
  void Insert(TOpenIM Mode);
  // Removes these cells, shifting the others into their place as Mode says.
  void Remove(TOpenDM Mode);

protected:
  Variant FDocument;
  Variant FParentSheetObj;

private:
  friend class TOOCalcSheet;
  void PointCellAt(const Variant& cell, const Variant& sheet, const Variant& document);
};

}  // namespace office
