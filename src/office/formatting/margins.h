#pragma once

#include "office/bridge/variant.h"
#include "office/core/types.h"
#include "office/formatting/declare_property.h"

namespace office {

// Margins in 1/100 mm: (property, type, property of TOOMargin, property of TOOParaMargin).
#define OFFICE_MARGIN_PROPERTIES(P)                   \
  P(Left, int32_t, "LeftMargin", "ParaLeftMargin")    \
  P(Right, int32_t, "RightMargin", "ParaRightMargin") \
  P(Top, int32_t, "TopMargin", "ParaTopMargin")       \
  P(Bottom, int32_t, "BottomMargin", "ParaBottomMargin")

// The margins of a page style, a text table or a frame.
class TOOMargin : public TObject {
public:
  virtual void ReleaseObjects();

  OFFICE_MARGIN_PROPERTIES(OFFICE_DECLARE_PROPERTY_OF_TWO)

private:
  friend class ValueObjectOwner;
  void Changed();

  Variant FMarginObj;
  TNotifyEvent FOnChange;
};

// The margins of a paragraph.
class TOOParaMargin : public TObject {
public:
  virtual void ReleaseObjects();

  OFFICE_MARGIN_PROPERTIES(OFFICE_DECLARE_PROPERTY_OF_TWO)

private:
  friend class ValueObjectOwner;
  void Changed();

  Variant FMarginObj;
  TNotifyEvent FOnChange;
};

}  // namespace office
