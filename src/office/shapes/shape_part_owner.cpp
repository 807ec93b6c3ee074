/*
 * Assigns the owner's object to a part's FObj. Because each part keeps FObj private and befriends
 * ShapePartOwner, owners derive from it to point their parts.
 */
#include "office/shapes/shape_part_owner.h"

#include "office/shapes/shape_fill_shadow.h"
#include "office/shapes/shape_line.h"
#include "office/shapes/shape_text.h"

namespace office {

// Taking TOOBaseShLine lets this one overload point a TOOShLine as well.
void ShapePartOwner::PointAt(TOOBaseShLine& target, const Variant& object) { target.FObj = object; }
void ShapePartOwner::PointAt(TOOShText& target, const Variant& object) { target.FObj = object; }
void ShapePartOwner::PointAt(TOOShShadow& target, const Variant& object) { target.FObj = object; }
void ShapePartOwner::PointAt(TOOShFill& target, const Variant& object) { target.FObj = object; }

}  // namespace office
