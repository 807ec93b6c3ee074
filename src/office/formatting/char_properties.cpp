/*
 * Defines the character property getters and setters, each reading or writing FCharPropertiesObj.
 */
#include "office/formatting/char_properties.h"

#include "office/formatting/define_property.h"

namespace office {

void TOOCharProperties::ReleaseObjects() { FCharPropertiesObj.Clear(); }

void TOOCharProperties::Changed() {
  if (FOnChange) FOnChange(this);
}

#define OFFICE_CLASS TOOCharProperties
#define OFFICE_OBJECT FCharPropertiesObj
// Every setter writes first and then calls Changed.
OFFICE_CHAR_PROPERTIES(OFFICE_DEFINE_PROPERTY)
#undef OFFICE_CLASS
#undef OFFICE_OBJECT

}  // namespace office
