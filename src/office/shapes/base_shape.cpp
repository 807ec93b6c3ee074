/*
 * Wraps one drawing shape through FShapeObj, an automation reference that the shape's collection
 * sets, and every getter and setter is a live call on it, so nothing is cached. Points, sizes and
 * matrices are turned into office structs built through a fresh service manager on each write. The
 * line, text, shadow and fill parts live as long as the shape, and each accessor points its part
 * at the current shape object before returning it. A part reference obtained earlier therefore
 * follows whichever shape the wrapper is pointed at now.
 */
#include "office/shapes/base_shape.h"

#include "office/bridge/service_manager.h"
#include "office/formatting/define_property.h"

namespace office {

namespace {

const char* const kMatrixStruct = "com.sun.star.drawing.HomogenMatrix3";
const char* const kMatrixLineStruct = "com.sun.star.drawing.HomogenMatrixLine3";

// Reads the three columns of one matrix line as doubles, in the order Column1, Column2, Column3.
TOpenLine ReadMatrixLine(const Variant& line) {
  return {line.Get("Column1").AsDouble(), line.Get("Column2").AsDouble(), line.Get("Column3").AsDouble()};
}

Variant MatrixLineStruct(const Variant& serviceManager, const TOpenLine& line) {
  Variant s = serviceManager.Call("Bridge_GetStruct", {kMatrixLineStruct});
  s.Set("Column1", line.C1);
  s.Set("Column2", line.C2);
  s.Set("Column3", line.C3);
  return s;
}

}  // namespace

TOOBaseShape::TOOBaseShape(const char* SType)
    : FSType(SType),
      FLine(std::make_unique<TOOShLine>()),
      FText(std::make_unique<TOOShText>()),
      FShadow(std::make_unique<TOOShShadow>()),
      FFill(std::make_unique<TOOShFill>()) {}

// Releases the parts in the reverse of their construction order.
TOOBaseShape::~TOOBaseShape() {
  FFill.reset();
  FShadow.reset();
  FText.reset();
  FLine.reset();
}

// Drops only the office references; the part wrappers stay allocated, so the shape can be pointed
// at another object later.
void TOOBaseShape::ReleaseObjects() {
  FShapeObj.Clear();
  FLine->ReleaseObjects();
  FText->ReleaseObjects();
  FShadow->ReleaseObjects();
  FFill->ReleaseObjects();
}

std::string TOOBaseShape::ShapeType() const { return FShapeObj.Call("GetShapeType").AsString(); }

TOpenPoint TOOBaseShape::Position() const { return FromStruct<TOpenPoint>(FShapeObj.Call("GetPosition")); }

void TOOBaseShape::SetPosition(const TOpenPoint& Value) {
  FShapeObj.Call("SetPosition", {ToStruct(CreateServiceManager(), Value)});
}

TOpenSize TOOBaseShape::Size() const { return FromStruct<TOpenSize>(FShapeObj.Call("GetSize")); }

void TOOBaseShape::SetSize(const TOpenSize& Value) {
  FShapeObj.Call("SetSize", {ToStruct(CreateServiceManager(), Value)});
}

TOpenMatrix TOOBaseShape::Transformation() const {
  Variant matrix = FShapeObj.Get("Transformation");
  return {ReadMatrixLine(matrix.Get("Line1")), ReadMatrixLine(matrix.Get("Line2")),
          ReadMatrixLine(matrix.Get("Line3"))};
}

// Builds the three line structs into a matrix struct, then sets it wrapped in a value object that
// carries kMatrixStruct as its type name, not as a bare struct.
void TOOBaseShape::SetTransformation(const TOpenMatrix& Value) {
  Variant serviceManager = CreateServiceManager();
  Variant matrix = serviceManager.Call("Bridge_GetStruct", {kMatrixStruct});
  matrix.Set("Line1", MatrixLineStruct(serviceManager, Value.L1));
  matrix.Set("Line2", MatrixLineStruct(serviceManager, Value.L2));
  matrix.Set("Line3", MatrixLineStruct(serviceManager, Value.L3));
  Variant typed = serviceManager.Call("Bridge_GetValueObject");
  typed.Call("Set", {kMatrixStruct, matrix});
  FShapeObj.Set("Transformation", typed);
}

// Re-points the part on every call, so it always targets the shape the wrapper holds at that
// moment.
TOOShLine& TOOBaseShape::Line() {
  PointAt(*FLine, FShapeObj);
  return *FLine;
}

TOOShText& TOOBaseShape::Text() {
  PointAt(*FText, FShapeObj);
  return *FText;
}

TOOShShadow& TOOBaseShape::Shadow() {
  PointAt(*FShadow, FShapeObj);
  return *FShadow;
}

TOOShFill& TOOBaseShape::Fill() {
  PointAt(*FFill, FShapeObj);
  return *FFill;
}

// Expands each row of the shape table into a getter and setter on FShapeObj. For example,
// PositionProtect reads and writes the office's "MoveProtect".
#define OFFICE_CLASS TOOBaseShape
#define OFFICE_OBJECT FShapeObj
OFFICE_SHAPE_PROPERTIES(OFFICE_DEFINE_WRAPPER_PROPERTY)
#undef OFFICE_OBJECT
#undef OFFICE_CLASS

}  // namespace office
