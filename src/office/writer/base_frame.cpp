/*
 * Implements the frame wrapper. Name calls go to the office frame object, and Margin and Border
 * re-point their owned objects at that frame on each access. The accessors for the frame
 * properties are generated from OFFICE_FRAME_PROPERTIES against FFrameObj.
 */
#include "office/writer/base_frame.h"

#include "office/formatting/define_property.h"

namespace office {

TOOBaseFrame::TOOBaseFrame() {
  FBorder = std::make_unique<TOOBorder>();
  FMargin = std::make_unique<TOOMargin>();
}

TOOBaseFrame::~TOOBaseFrame() {
  FMargin.reset();
  FBorder.reset();
}

// Drops the frame's and the document's references, then has the margin and border objects drop
// theirs.
void TOOBaseFrame::ReleaseObjects() {
  FFrameObj.Clear();
  FDocument.Clear();
  FMargin->ReleaseObjects();
  FBorder->ReleaseObjects();
}

std::string TOOBaseFrame::Name() const { return FFrameObj.Call("GetName").AsString(); }

void TOOBaseFrame::SetName(const std::string& Value) { FFrameObj.Call("SetName", {Value}); }

TOOMargin& TOOBaseFrame::Margin() {
  PointAt(*FMargin, FFrameObj);
  return *FMargin;
}

TOOBorder& TOOBaseFrame::Border() {
  PointAt(*FBorder, FFrameObj);
  return *FBorder;
}

// OFFICE_CLASS and OFFICE_OBJECT tell the generator macro which class and which member to use;
// they are undefined afterwards so that other expansions can set their own.
#define OFFICE_CLASS TOOBaseFrame
#define OFFICE_OBJECT FFrameObj
OFFICE_FRAME_PROPERTIES(OFFICE_DEFINE_WRAPPER_PROPERTY)
#undef OFFICE_CLASS
#undef OFFICE_OBJECT

}  // namespace office
