/*
 * Declares the wrapper shared by text frames and pictures. Its properties come from one list,
 * OFFICE_FRAME_PROPERTIES. This header expands the list into declarations and base_frame.cpp
 * expands it into definitions, so an entry added to the list gets both. Margin and border are
 * objects owned by the frame and pointed at its office object whenever they are asked for.
 */
#pragma once

#include "office/bridge/variant.h"
#include "office/core/types.h"
#include "office/formatting/borders.h"
#include "office/formatting/declare_property.h"
#include "office/formatting/margins.h"
#include "office/formatting/records.h"
#include "office/formatting/value_object_owner.h"
#include "office/writer/writer_types.h"

#include <memory>
#include <string>

namespace office {

// The properties of every frame: (property, type, the office's property name). The distance
// between border and content is "BorderDistance" where the office has no "Distance".
#define OFFICE_FRAME_PROPERTIES(P)                     \
  P(Width, int32_t, "Width")                           \
  P(Height, int32_t, "Height")                         \
  P(RelativeWidth, int32_t, "RelativeWidth")           \
  P(RelativeHeight, int32_t, "RelativeHeight")         \
  P(BackColor, TColor, "BackColor")                    \
  P(BackColorTransparent, bool, "BackTransparent")     \
  P(Distance, int32_t, "Distance|BorderDistance")      \
  P(ContentProtected, bool, "ContentProtected")        \
  P(PositionProtected, bool, "PositionProtected")      \
  P(SizeProtected, bool, "SizeProtected")              \
  P(SyncWidthToHeight, bool, "IsSyncWidthToHeight")    \
  P(SyncHeightToWidth, bool, "IsSyncHeightToWidth")    \
  P(Opaque, bool, "Opaque")                            \
  P(PageToggle, bool, "PageToggle")                    \
  P(Print, bool, "Print")                              \
  P(ShadowFormat, TOpenShadowFormat, "ShadowFormat")   \
  P(Surround, TOpenFSR, "Surround")                    \
  P(HoriOrient, TOpenFHO, "HoriOrient")                \
  P(HoriOrientPosition, int32_t, "HoriOrientPosition") \
  P(HoriOrientRelation, TOpenRO, "HoriOrientRelation") \
  P(VertOrient, TOpenFVO, "VertOrient")                \
  P(VertOrientPosition, int32_t, "VertOrientPosition") \
  P(VertOrientRelation, TOpenRO, "VertOrientRelation")

// A frame of a text document: a text frame or a picture.
class TOOBaseFrame : public TObject, private ValueObjectOwner {
public:
  TOOBaseFrame();
  ~TOOBaseFrame() override;

  virtual void ReleaseObjects();
  std::string Name() const;
  // Virtual, so a derived frame can replace how its name is set.
  virtual void SetName(const std::string& Value);

  // Each list entry becomes a declared property; its first two fields give the property's name and
  // type.
  OFFICE_FRAME_PROPERTIES(OFFICE_DECLARE_PROPERTY)

  TOOMargin& Margin();
  // The returned object is pointed at this frame's office object on each call, so it reflects the
  // frame this wrapper currently stands for.
  TOOBorder& Border();

protected:
  // The frame collections get access to the protected members below.
  friend class TOOTextFrames;
  friend class TOOGraphicFrames;

  Variant FDocument;
  // Owned by the frame; Margin() points it at FFrameObj before returning it.
  std::unique_ptr<TOOMargin> FMargin;
  // The office frame this wrapper stands for; it is empty after ReleaseObjects.
  Variant FFrameObj;
  std::unique_ptr<TOOBorder> FBorder;
};

}  // namespace office
