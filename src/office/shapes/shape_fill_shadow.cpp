/*
 * Defines the shadow and fill accessors from their tables. Each one reads or writes, by the
 * office's property name, FObj, the object the part's owner pointed it at.
 */
#include "office/shapes/shape_fill_shadow.h"

#include "office/formatting/define_property.h"

namespace office {

void TOOShShadow::ReleaseObjects() { FObj.Clear(); }
void TOOShFill::ReleaseObjects() { FObj.Clear(); }

#define OFFICE_OBJECT FObj
#define OFFICE_CLASS TOOShShadow
OFFICE_SH_SHADOW_PROPERTIES(OFFICE_DEFINE_WRAPPER_PROPERTY)
#undef OFFICE_CLASS
#define OFFICE_CLASS TOOShFill
OFFICE_SH_FILL_PROPERTIES(OFFICE_DEFINE_WRAPPER_PROPERTY)
#undef OFFICE_CLASS
#undef OFFICE_OBJECT

}  // namespace office
