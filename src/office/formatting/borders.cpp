/*
 * Defines the border wrappers: each of the four line rows and each distance row becomes a getter
 * and setter on FBorderObj, with each setter reporting through Changed.
 */
#include "office/formatting/borders.h"

#include "office/formatting/define_property.h"

namespace office {

// Drops the office reference; nothing is written to the office.
void TOOBorder::ReleaseObjects() { FBorderObj.Clear(); }

void TOOBorder::Changed() {
  // FOnChange may be empty, so it is tested before the call; the sender is always this border.
  if (FOnChange) FOnChange(this);
}

// All three classes use FBorderObj, since the distance classes inherit it as a protected member.
#define OFFICE_OBJECT FBorderObj

#define OFFICE_CLASS TOOBorder
// Expands each line row, e.g. Left to Left() and SetLeft() on "LeftBorder".
OFFICE_BORDER_PROPERTIES(OFFICE_DEFINE_PROPERTY)
#undef OFFICE_CLASS

#define OFFICE_CLASS TOOBorderDistance
#define OFFICE_DEFINE_DISTANCE(Name, Type, Paragraph, PageStyle) OFFICE_DEFINE_PROPERTY(Name, Type, Paragraph)
OFFICE_BORDER_DISTANCE_PROPERTIES(OFFICE_DEFINE_DISTANCE)
#undef OFFICE_DEFINE_DISTANCE
#undef OFFICE_CLASS

#define OFFICE_CLASS TOOHeaderBorderDistance
#define OFFICE_DEFINE_HEADER_DISTANCE(Name, Type, Paragraph, PageStyle) OFFICE_DEFINE_PROPERTY(Name, Type, PageStyle)
OFFICE_BORDER_DISTANCE_PROPERTIES(OFFICE_DEFINE_HEADER_DISTANCE)
#undef OFFICE_DEFINE_HEADER_DISTANCE
#undef OFFICE_CLASS

#undef OFFICE_OBJECT

}  // namespace office
