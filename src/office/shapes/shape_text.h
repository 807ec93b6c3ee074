#pragma once

#include "office/bridge/variant.h"
#include "office/core/types.h"
#include "office/formatting/declare_property.h"
#include "office/shapes/shape_records.h"

#include <string>

namespace office {

// How the text of a drawing shape sits in it: (property, type, the office's property name).
#define OFFICE_SH_TEXT_PROPERTIES(P)                                   \
  P(AutoGrowWidth, bool, "TextAutoGrowWidth")                          \
  P(AutoGrowHeight, bool, "TextAutoGrowHeight")                        \
  P(ContourFrame, bool, "TextContourFrame")                            \
  P(FitToSize, TOpenSTF, "TextFitToSize")                              \
  P(HoriAlignment, TOpenSHA, "TextHorizontalAdjust")                   \
  P(VertAlignment, TOpenSVA, "TextVerticalAdjust")                     \
  P(LeftDistance, int32_t, "TextLeftDistance")                         \
  P(RightDistance, int32_t, "TextRightDistance")                       \
  P(UpperDistance, int32_t, "TextUpperDistance")                       \
  P(LowerDistance, int32_t, "TextLowerDistance")                       \
  P(MinimumFrameWidth, int32_t, "TextMinimumFrameWidth")               \
  P(MinimumFrameHeight, int32_t, "TextMinimumFrameHeight")             \
  P(MaximumFrameWidth, int32_t, "TextMaximumFrameWidth")               \
  P(MaximumFrameHeight, int32_t, "TextMaximumFrameHeight")             \
  P(AnimationAmount, int32_t, "TextAnimationAmount")                   \
  P(AnimationCount, int32_t, "TextAnimationCount")                     \
  P(AnimationDelay, int32_t, "TextAnimationDelay")                     \
  P(AnimationDirection, TOpenSAD, "TextAnimationDirection")            \
  P(AnimationKind, TOpenSAK, "TextAnimationKind")                      \
  P(AnimationStartInside, bool, "TextAnimationStartInside")            \
  P(AnimationStopInside, bool, "TextAnimationStopInside")

// The text of a drawing shape.
class TOOShText : public TObject {
public:
  virtual void ReleaseObjects();

  OFFICE_SH_TEXT_PROPERTIES(OFFICE_DECLARE_PROPERTY)

private:
  friend class ShapePartOwner;
  Variant FObj;
  std::string FOldName;
  std::string FOldSType;
};

}  // namespace office
