/*
 * Defines each shape kind's constructor, which hands its service name to TOOBaseShape as FSType.
 * It also defines the getters and setters of each kind's own properties on FShapeObj, and
 * LoadFromFile, which sets the shape's "Graphic" to what LoadGraphic returns for the file.
 */
#include "office/shapes/shape_kinds.h"

#include "office/core/utilities.h"
#include "office/formatting/define_property.h"

namespace office {

// Each row of OFFICE_SHAPE_KINDS yields one constructor. For example, TOOEllipseShape() passes
// "com.sun.star.drawing.EllipseShape".
#define OFFICE_SHAPE_CONSTRUCTOR(Shape, Shapes, Service, KindName) \
  Shape::Shape() : TOOBaseShape(Service) {}
OFFICE_SHAPE_KINDS(OFFICE_SHAPE_CONSTRUCTOR)
#undef OFFICE_SHAPE_CONSTRUCTOR

void TOOGraphicShape::LoadFromFile(const std::string& FileName) { FShapeObj.Set("Graphic", LoadGraphic(FileName)); }

#define OFFICE_OBJECT FShapeObj
#define OFFICE_CLASS TOOTextShape
// Text and rectangle shapes share the corner table, so each gets its own CornerRadius accessors.
OFFICE_CORNER_PROPERTIES(OFFICE_DEFINE_WRAPPER_PROPERTY)
#undef OFFICE_CLASS
#define OFFICE_CLASS TOOGraphicShape
OFFICE_GRAPHIC_SHAPE_PROPERTIES(OFFICE_DEFINE_WRAPPER_PROPERTY)
#undef OFFICE_CLASS
#define OFFICE_CLASS TOOEllipseShape
OFFICE_ELLIPSE_SHAPE_PROPERTIES(OFFICE_DEFINE_WRAPPER_PROPERTY)
#undef OFFICE_CLASS
#define OFFICE_CLASS TOORectangleShape
OFFICE_CORNER_PROPERTIES(OFFICE_DEFINE_WRAPPER_PROPERTY)
#undef OFFICE_CLASS
#define OFFICE_CLASS TOOMeasureShape
OFFICE_MEASURE_SHAPE_PROPERTIES(OFFICE_DEFINE_WRAPPER_PROPERTY)
#undef OFFICE_CLASS
#undef OFFICE_OBJECT

}  // namespace office
