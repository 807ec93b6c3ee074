#include "office/shapes/shape_kinds.h"

#include "office/bridge/service_manager.h"
#include "office/core/utilities.h"
#include "office/formatting/define_property.h"

#include <sys/stat.h>

namespace office {

#define OFFICE_SHAPE_CONSTRUCTOR(Shape, Shapes, Service, KindName) \
  Shape::Shape() : TOOBaseShape(Service) {}
OFFICE_SHAPE_KINDS(OFFICE_SHAPE_CONSTRUCTOR)
#undef OFFICE_SHAPE_CONSTRUCTOR

void TOOGraphicShape::LoadFromFile(const std::string& FileName) {
  struct stat info {};
  if (stat(FileName.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
    throw Exception("File not found.");
  Variant serviceManager = CreateServiceManager();
  Variant provider =
      serviceManager.Call("CreateInstance", {"com.sun.star.graphic.GraphicProvider"});
  Variant properties(
      std::vector<Variant>{MakePropertyValue(serviceManager, "URL", FileNameToURL(FileName))});
  Variant descriptor = provider.Call("QueryGraphicDescriptor", {properties});
  if (descriptor.Call("GetPropertyValue", {"GraphicType"}).AsInt() == 0)
    throw Exception("File format not support.");
  FShapeObj.Set("Graphic", provider.Call("QueryGraphic", {properties}));
}

#define OFFICE_OBJECT FShapeObj
#define OFFICE_CLASS TOOTextShape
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
