#pragma once

#include "office/bridge/variant.h"
#include "office/core/types.h"
#include "office/formatting/declare_property.h"
#include "office/shapes/shape_records.h"
#include "office/writer/cursor_owner.h"
#include "office/writer/shape_cursor.h"

#include <memory>
#include <string>

namespace office {

// How the text of a drawing shape sits in it: (property, type, the office's property name).
#define OFFICE_SH_TEXT_PROPERTIES(P)                        \
  P(AutoGrowWidth, bool, "TextAutoGrowWidth")               \
  P(AutoGrowHeight, bool, "TextAutoGrowHeight")             \
  P(ContourFrame, bool, "TextContourFrame")                 \
  P(FitToSize, TOpenSTF, "TextFitToSize")                   \
  P(HoriAlignment, TOpenSHA, "TextHorizontalAdjust")        \
  P(VertAlignment, TOpenSVA, "TextVerticalAdjust")          \
  P(LeftDistance, int32_t, "TextLeftDistance")              \
  P(RightDistance, int32_t, "TextRightDistance")            \
  P(UpperDistance, int32_t, "TextUpperDistance")            \
  P(LowerDistance, int32_t, "TextLowerDistance")            \
  P(MinimumFrameWidth, int32_t, "TextMinimumFrameWidth")    \
  P(MinimumFrameHeight, int32_t, "TextMinimumFrameHeight")  \
  P(MaximumFrameWidth, int32_t, "TextMaximumFrameWidth")    \
  P(MaximumFrameHeight, int32_t, "TextMaximumFrameHeight")  \
  P(AnimationAmount, int32_t, "TextAnimationAmount")        \
  P(AnimationCount, int32_t, "TextAnimationCount")          \
  P(AnimationDelay, int32_t, "TextAnimationDelay")          \
  P(AnimationDirection, TOpenSAD, "TextAnimationDirection") \
  P(AnimationKind, TOpenSAK, "TextAnimationKind")           \
  P(AnimationStartInside, bool, "TextAnimationStartInside") \
  P(AnimationStopInside, bool, "TextAnimationStopInside")

// The text of a drawing shape.
class TOOShText : public TObject, private CursorOwner {
public:
  TOOShText();
  ~TOOShText() override;

  virtual void ReleaseObjects();

  OFFICE_SH_TEXT_PROPERTIES(OFFICE_DECLARE_PROPERTY)

  // A cursor in the shape's text. The same cursor is kept while the owner stays pointed at the
  // same shape; pointed at another shape (or the shape renamed) it gets a new one.
  TOOShapeCursor& Cursor();

private:
  friend class ShapePartOwner;
  Variant FObj;
  std::unique_ptr<TOOShapeCursor> FCursor;
  std::string FOldName;
  std::string FOldSType;
  // The shape the cursor was made for: shapes may share a name (unnamed ones all do).
  Variant FOldShape;
};

}  // namespace office
