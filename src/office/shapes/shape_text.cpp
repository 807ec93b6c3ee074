/*
 * Holds the text settings of a shape and one reusable cursor. The cursor is recreated only when
 * the owner has pointed FObj at a different shape since the last call.
 */
#include "office/shapes/shape_text.h"

#include "office/formatting/define_property.h"

namespace office {

TOOShText::TOOShText() : FCursor(std::make_unique<TOOShapeCursor>()) {}

TOOShText::~TOOShText() { FCursor.reset(); }

void TOOShText::ReleaseObjects() {
  FOldName.clear();
  FOldSType.clear();
  FOldShape.Clear();
  FObj.Clear();
  FCursor->ReleaseObjects();
}

// Compares the current name, type and object identity with those recorded at the last creation.
// For example, renaming the shape yields a new cursor even though the object is the same.
TOOShapeCursor& TOOShText::Cursor() {
  std::string name = FObj.Get("Name").AsString();
  std::string type = FObj.Call("GetShapeType").AsString();
  if (name == FOldName && type == FOldSType && FObj.SameObject(FOldShape)) return *FCursor;
  // Clears the cursor's reference first, then points it at a new text cursor from the shape's
  // text.
  PointAt(*FCursor, Variant());
  PointAt(*FCursor, FObj.Call("GetText").Call("CreateTextCursor"));
  // Records what the cursor was made for, so the next call can reuse it.
  FOldName = name;
  FOldSType = type;
  FOldShape = FObj;
  return *FCursor;
}

#define OFFICE_OBJECT FObj
#define OFFICE_CLASS TOOShText
OFFICE_SH_TEXT_PROPERTIES(OFFICE_DEFINE_WRAPPER_PROPERTY)
#undef OFFICE_CLASS
#undef OFFICE_OBJECT

}  // namespace office
