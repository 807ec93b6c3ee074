#pragma once

#include "office/bridge/variant.h"
#include "office/core/types.h"
#include "office/formatting/declare_property.h"
#include "office/formatting/records.h"
#include "office/shapes/shape_fill_shadow.h"
#include "office/shapes/shape_line.h"
#include "office/shapes/shape_part_owner.h"
#include "office/shapes/shape_records.h"
#include "office/shapes/shape_text.h"

#include <memory>
#include <string>

namespace office {

// Properties that every drawing shape has: (property, type, the office's property name).
#define OFFICE_SHAPE_PROPERTIES(P)        \
  P(Name, std::string, "Name")            \
  P(PositionProtect, bool, "MoveProtect") \
  P(SizeProtect, bool, "SizeProtect")     \
  P(Printable, bool, "Printable")

// One drawing shape of a sheet's draw page. Its collection points it at a shape. The line,
// text, shadow and fill parts are published by the kinds that have them.
class TOOBaseShape : public TObject, protected ShapePartOwner {
public:
  ~TOOBaseShape() override;

  virtual void ReleaseObjects();

  // The office's service name of the shape's kind.
  std::string ShapeType() const;
  OFFICE_SHAPE_PROPERTIES(OFFICE_DECLARE_PROPERTY)
  // Position and size in 1/100 mm.
  TOpenPoint Position() const;
  void SetPosition(const TOpenPoint& Value);
  TOpenSize Size() const;
  void SetSize(const TOpenSize& Value);
  TOpenMatrix Transformation() const;
  void SetTransformation(const TOpenMatrix& Value);

protected:
  explicit TOOBaseShape(const char* SType = "None");

  TOOShLine& Line();
  TOOShText& Text();
  TOOShShadow& Shadow();
  TOOShFill& Fill();

  std::string FSType;
  Variant FShapeObj;

private:
  friend class TOOBaseShapes;

  std::unique_ptr<TOOShLine> FLine;
  std::unique_ptr<TOOShText> FText;
  std::unique_ptr<TOOShShadow> FShadow;
  std::unique_ptr<TOOShFill> FFill;
};

}  // namespace office
