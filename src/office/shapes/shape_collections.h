#pragma once

#include "office/bridge/variant.h"
#include "office/core/types.h"
#include "office/shapes/shape_kinds.h"

#include <cstdint>
#include <memory>
#include <string>

namespace office {

// The shapes of one kind on a sheet's draw page. The sheet points the collection at its draw
// page; the collection keeps no list, it walks the page on every call.
class TOOBaseShapes : public TObject {
public:
  virtual void ReleaseObjects();

  // The number of shapes of this kind on the page.
  int32_t Count() const;
  // True when a shape of this kind has the name.
  bool IsExist(const std::string& ShapeName) const;
  // Adds a shape of this kind (position and size in 1/100 mm). A name that any shape of the
  // page has already is refused with "Shape with specified name already exist."; an empty
  // name is not checked, so that any number of unnamed shapes can be added.
  void Append(int32_t X, int32_t Y, int32_t Width, int32_t Height, const std::string& ShapeName);
  // Removes the shape of this kind with the name; raises the kind's name message when there
  // is none.
  void Delete(const std::string& ShapeName);

protected:
  TOOBaseShapes(const char* SType, const char* KindName);

  // The Index-th shape of this kind (from 0, in page order), or the kind's index message.
  Variant ShapeAt(int32_t Index) const;
  // The last shape of this kind with the name, or the kind's name message.
  Variant ShapeNamed(const std::string& ShapeName) const;
  static void PointAt(TOOBaseShape& shape, const Variant& object);

  std::string FSType;
  Variant FDocument;
  Variant FDrawPageObj;

private:
  friend class ShapeCollectionOwner;
  std::string FKindName;
};

// The collection of one shape kind, with its one reused shape wrapper.
template <class Shape>
class TOOShapesOf : public TOOBaseShapes {
public:
  ~TOOShapesOf() override { FShape.reset(); }

  void ReleaseObjects() override {
    TOOBaseShapes::ReleaseObjects();
    FShape->ReleaseObjects();
  }

  // The Index-th shape of this kind in page order (from 0).
  Shape& Items(int32_t Index) {
    PointAt(*FShape, ShapeAt(Index));
    return *FShape;
  }
  Shape& operator[](int32_t Index) { return Items(Index); }
  // The last shape of this kind with the name.
  Shape& ItemsByName(const std::string& ShapeName) {
    PointAt(*FShape, ShapeNamed(ShapeName));
    return *FShape;
  }

protected:
  TOOShapesOf(const char* SType, const char* KindName)
      : TOOBaseShapes(SType, KindName), FShape(std::make_unique<Shape>()) {}

private:
  std::unique_ptr<Shape> FShape;
};

#define OFFICE_SHAPE_COLLECTION(Shape, Shapes, Service, KindName) \
  class Shapes : public TOOShapesOf<Shape> {                      \
  public:                                                         \
    Shapes() : TOOShapesOf<Shape>(Service, KindName) {}           \
  };
OFFICE_SHAPE_KINDS(OFFICE_SHAPE_COLLECTION)
#undef OFFICE_SHAPE_COLLECTION

// Shape collections are pointed at a document and its sheet's draw page only by the sheet
// that owns them. Such an owner derives from this class.
class ShapeCollectionOwner {
protected:
  static void PointAt(TOOBaseShapes& target, const Variant& document, const Variant& drawPage);
};

}  // namespace office
