/*
 * Finds, counts, adds and removes the shapes of one kind by walking the draw page by index on
 * every call and comparing each shape's GetShapeType with FSType. No list is kept, so counts and
 * indexes always reflect the page as it is at the time of the call. Only a ShapeCollectionOwner
 * sets the document and draw page references. Append needs both references, while the lookups need
 * only the page.
 */
#include "office/shapes/shape_collections.h"

#include "office/bridge/service_manager.h"
#include "office/formatting/record_codec.h"

namespace office {

TOOBaseShapes::TOOBaseShapes(const char* SType, const char* KindName) : FSType(SType), FKindName(KindName) {}

void TOOBaseShapes::ReleaseObjects() {
  FDocument.Clear();
  FDrawPageObj.Clear();
}

// Counts only shapes of this kind. For example, a page holding text, rectangle, text gives 2 for
// the text collection.
int32_t TOOBaseShapes::Count() const {
  int32_t count = 0;
  int32_t total = FDrawPageObj.Call("GetCount").AsInt();
  for (int32_t i = 0; i < total; ++i)
    if (FDrawPageObj.Call("GetByIndex", {i}).Call("GetShapeType").AsString() == FSType) ++count;
  return count;
}

bool TOOBaseShapes::IsExist(const std::string& ShapeName) const {
  int32_t total = FDrawPageObj.Call("GetCount").AsInt();
  for (int32_t i = 0; i < total; ++i) {
    Variant shape = FDrawPageObj.Call("GetByIndex", {i});
    if (shape.Call("GetShapeType").AsString() == FSType && shape.Get("Name").AsString() == ShapeName) return true;
  }
  return false;
}

void TOOBaseShapes::Append(int32_t X, int32_t Y, int32_t Width, int32_t Height, const std::string& ShapeName) {
  // The duplicate check covers shapes of every kind, unlike IsExist, which matches only this kind.
  if (!ShapeName.empty()) {
    int32_t total = FDrawPageObj.Call("GetCount").AsInt();
    for (int32_t i = 0; i < total; ++i)
      if (FDrawPageObj.Call("GetByIndex", {i}).Get("Name").AsString() == ShapeName)
        throw Exception("Shape with specified name already exist.");
  }
  Variant serviceManager = CreateServiceManager();
  Variant position = ToStruct(serviceManager, TOpenPoint{X, Y});
  Variant size = ToStruct(serviceManager, TOpenSize{Width, Height});
  // The document creates the shape, and its position, size and name are set before it is added to
  // the page.
  Variant shape = FDocument.Call("CreateInstance", {FSType});
  shape.Set("Position", position);
  shape.Set("Size", size);
  shape.Set("Name", ShapeName);
  FDrawPageObj.Call("Add", {shape});
}

void TOOBaseShapes::Delete(const std::string& ShapeName) { FDrawPageObj.Call("Remove", {ShapeNamed(ShapeName)}); }

Variant TOOBaseShapes::ShapeAt(int32_t Index) const {
  // A negative Index makes total 0, so the loop is skipped and the index exception is raised
  // without querying the page.
  int32_t total = Index < 0 ? 0 : FDrawPageObj.Call("GetCount").AsInt();
  int32_t ofKind = 0;
  for (int32_t i = 0; i < total; ++i) {
    Variant shape = FDrawPageObj.Call("GetByIndex", {i});
    if (shape.Call("GetShapeType").AsString() != FSType) continue;
    // ofKind counts only matching shapes. For example, on a page of text, rect, text, Index 1 of
    // the text collection returns page item 2.
    if (ofKind++ == Index) return shape;
  }
  throw Exception(FKindName + " shape index out of bounds.");
}

Variant TOOBaseShapes::ShapeNamed(const std::string& ShapeName) const {
  Variant found;
  int32_t total = FDrawPageObj.Call("GetCount").AsInt();
  for (int32_t i = 0; i < total; ++i) {
    Variant shape = FDrawPageObj.Call("GetByIndex", {i});
    // Keeps scanning after a match, so when names repeat, the last match on the page wins.
    if (shape.Call("GetShapeType").AsString() == FSType && shape.Get("Name").AsString() == ShapeName) found = shape;
  }
  // An empty result means no shape of this kind has the name.
  if (found.IsEmpty()) throw Exception(FKindName + " shape with specified name does not exist.");
  return found;
}

void TOOBaseShapes::PointAt(TOOBaseShape& shape, const Variant& object) { shape.FShapeObj = object; }

void ShapeCollectionOwner::PointAt(TOOBaseShapes& target, const Variant& document, const Variant& drawPage) {
  target.FDocument = document;
  target.FDrawPageObj = drawPage;
}

}  // namespace office
