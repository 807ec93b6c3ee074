#pragma once

#include "office/bridge/variant.h"
#include "office/core/types.h"
#include "office/formatting/borders.h"
#include "office/formatting/char_properties.h"
#include "office/formatting/para_properties.h"
#include "office/formatting/value_object_owner.h"

#include <memory>

namespace office {

// What spreadsheet cells and text-table cells have in common: the character, paragraph and
// border formatting and the number format of one cell or a block of cells (FCellObj).
// A kind of cell whose text formatting sits on another object overrides Font and Para.
class TOOBaseCell : public TObject, protected ValueObjectOwner {
public:
  TOOBaseCell();
  ~TOOBaseCell() override;

  // Drops the cell and points the value objects at nothing.
  virtual void ReleaseObjects();
  virtual TOOCharProperties& Font();
  virtual TOOParaProperties& Para();
  TOOBorder& Border();

  // The key of the cell's number format (see TOONumberFormats).
  int32_t Format() const;
  void SetFormat(int32_t Value);

protected:
  std::unique_ptr<TOOCharProperties> FFont;
  std::unique_ptr<TOOParaProperties> FPara;
  std::unique_ptr<TOOBorder> FBorder;
  Variant FCellObj;
};

}  // namespace office
