/*
 * Defines the line part's accessors. Colour goes through FColorProperty, while the rest come from
 * the tables on FObj, and TOOShLine adds the line-end properties.
 */
#include "office/shapes/shape_line.h"

#include "office/formatting/define_property.h"

namespace office {

void TOOBaseShLine::ReleaseObjects() { FObj.Clear(); }

// Reads whichever property FColorProperty names: "LineColor" unless an owner changed it.
TColor TOOBaseShLine::Color() const { return ReadProperty<TColor>(FObj, FColorProperty); }

void TOOBaseShLine::SetColor(const TColor& Value) { WriteProperty<TColor>(FObj, FColorProperty, Value); }

#define OFFICE_OBJECT FObj
#define OFFICE_CLASS TOOBaseShLine
OFFICE_SH_LINE_PROPERTIES(OFFICE_DEFINE_WRAPPER_PROPERTY)
#undef OFFICE_CLASS
#define OFFICE_CLASS TOOShLine
OFFICE_SH_LINE_END_PROPERTIES(OFFICE_DEFINE_WRAPPER_PROPERTY)
#undef OFFICE_CLASS
#undef OFFICE_OBJECT

}  // namespace office
