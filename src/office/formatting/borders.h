#pragma once

#include "office/bridge/variant.h"
#include "office/core/types.h"
#include "office/formatting/declare_property.h"
#include "office/formatting/records.h"

namespace office {

// The four border lines: (property, type, the office's property name).
#define OFFICE_BORDER_PROPERTIES(P)        \
  P(Left, TOpenBorderLine, "LeftBorder")   \
  P(Right, TOpenBorderLine, "RightBorder") \
  P(Top, TOpenBorderLine, "TopBorder")     \
  P(Bottom, TOpenBorderLine, "BottomBorder")

// Distances between border and content in 1/100 mm:
// (property, type, property of TOOBorderDistance, property of TOOHeaderBorderDistance).
// Paragraphs and page styles both call them "...BorderDistance".
#define OFFICE_BORDER_DISTANCE_PROPERTIES(P)                              \
  P(LeftDistance, int32_t, "LeftBorderDistance", "LeftBorderDistance")    \
  P(RightDistance, int32_t, "RightBorderDistance", "RightBorderDistance") \
  P(TopDistance, int32_t, "TopBorderDistance", "TopBorderDistance")       \
  P(BottomDistance, int32_t, "BottomBorderDistance", "BottomBorderDistance")

// The border of a cell or a frame.
class TOOBorder : public TObject {
public:
  virtual void ReleaseObjects();

  OFFICE_BORDER_PROPERTIES(OFFICE_DECLARE_PROPERTY)

protected:
  void Changed();

  Variant FBorderObj;

private:
  friend class ValueObjectOwner;
  TNotifyEvent FOnChange;
};

// The border of a paragraph, with its distances.
class TOOBorderDistance : public TOOBorder {
public:
  OFFICE_BORDER_DISTANCE_PROPERTIES(OFFICE_DECLARE_PROPERTY_OF_TWO)
};

// The border of a page style, with its distances.
class TOOHeaderBorderDistance : public TOOBorder {
public:
  OFFICE_BORDER_DISTANCE_PROPERTIES(OFFICE_DECLARE_PROPERTY_OF_TWO)
};

}  // namespace office
