#include "office/shapes/shape_text.h"

#include "office/shapes/define_wrapper_property.h"

namespace office {

void TOOShText::ReleaseObjects() {
  FOldName.clear();
  FOldSType.clear();
  FObj.Clear();
}

#define OFFICE_OBJECT FObj
#define OFFICE_CLASS TOOShText
OFFICE_SH_TEXT_PROPERTIES(OFFICE_DEFINE_WRAPPER_PROPERTY)
#undef OFFICE_CLASS
#undef OFFICE_OBJECT

}  // namespace office
