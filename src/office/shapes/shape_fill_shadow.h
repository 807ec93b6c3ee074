/*
 * Declares the shadow and fill parts of a shape as property tables that expand into getter and
 * setter pairs on FObj. Only a ShapePartOwner sets FObj. Fill styles, gradients and hatches use
 * the enums and records of shape_records.h, which the record codec converts to office structs.
 */
#pragma once

#include "office/bridge/variant.h"
#include "office/core/types.h"
#include "office/formatting/declare_property.h"
#include "office/shapes/shape_records.h"

#include <string>

namespace office {

// The shadow of a drawing shape: (property, type, the office's property name).
#define OFFICE_SH_SHADOW_PROPERTIES(P)           \
  P(Enable, bool, "Shadow")                      \
  P(Color, TColor, "ShadowColor")                \
  P(Transparence, int32_t, "ShadowTransparence") \
  P(XDistance, int32_t, "ShadowXDistance")       \
  P(YDistance, int32_t, "ShadowYDistance")

// The filling of a drawing shape or a data point.
#define OFFICE_SH_FILL_PROPERTIES(P)                                       \
  P(Style, TOpenSFS, "FillStyle")                                          \
  P(Color, TColor, "FillColor")                                            \
  P(Transparence, int32_t, "FillTransparence")                             \
  P(TransparenceGradientName, std::string, "FillTransparenceGradientName") \
  P(TransparenceGradient, TOpenGradient, "FillTransparenceGradient")       \
  P(GradientName, std::string, "FillGradientName")                         \
  P(Gradient, TOpenGradient, "FillGradient")                               \
  P(HatchName, std::string, "FillHatchName")                               \
  P(Hatch, TOpenHatch, "FillHatch")                                        \
  P(Background, bool, "FillBackground")

// Stays empty until its owner points it at an object; ReleaseObjects empties it again.
class TOOShShadow : public TObject {
public:
  virtual void ReleaseObjects();

  OFFICE_SH_SHADOW_PROPERTIES(OFFICE_DECLARE_PROPERTY)

private:
  friend class ShapePartOwner;
  // The object whose "Shadow…" properties the accessors use.
  Variant FObj;
};

// The fill has both named values (GradientName, HatchName) and inline records (Gradient, Hatch) as
// separate properties.
class TOOShFill : public TObject {
public:
  virtual void ReleaseObjects();

  OFFICE_SH_FILL_PROPERTIES(OFFICE_DECLARE_PROPERTY)

private:
  friend class ShapePartOwner;
  // The object whose "Fill…" properties the accessors use.
  Variant FObj;
};

}  // namespace office
