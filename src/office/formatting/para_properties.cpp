/*
 * Defines the paragraph wrapper and its two child objects, the margin and the border. Both
 * children forward their changes to this object's handler. Each time a child is accessed, it is
 * pointed at the same office object.
 */
#include "office/formatting/para_properties.h"

#include "office/formatting/define_property.h"

namespace office {

TOOParaProperties::TOOParaProperties()
    : FParaMargin(std::make_unique<TOOParaMargin>()), FBorder(std::make_unique<TOOBorderDistance>()) {
  // Any margin write is reported as a change of the paragraph properties.
  SetOnChange(*FParaMargin, [this](TObject* sender) { ChildChanged(sender); });
  SetOnChange(*FBorder, [this](TObject* sender) { ChildChanged(sender); });
}

// Both children are destroyed inside the body. Their handlers capture this, so they are gone
// before any of this object's own members are destroyed.
TOOParaProperties::~TOOParaProperties() {
  FBorder.reset();
  FParaMargin.reset();
}

// Clears this object's reference and the references of both children.
void TOOParaProperties::ReleaseObjects() {
  FParaPropertiesObj.Clear();
  FParaMargin->ReleaseObjects();
  FBorder->ReleaseObjects();
}

void TOOParaProperties::Changed() {
  if (FOnChange) FOnChange(this);
}

// The sender is ignored; the change is reported with this as the sender.
void TOOParaProperties::ChildChanged(TObject*) { Changed(); }

TOOParaMargin& TOOParaProperties::Margin() {
  // The child is pointed at the current FParaPropertiesObj on every access, so it always acts on
  // the paragraphs this object wraps.
  PointAt(*FParaMargin, FParaPropertiesObj);
  return *FParaMargin;
}

TOOBorderDistance& TOOParaProperties::Border() {
  PointAt(*FBorder, FParaPropertiesObj);
  return *FBorder;
}

#define OFFICE_CLASS TOOParaProperties
#define OFFICE_OBJECT FParaPropertiesObj
// Expands each writable row into a getter and setter on FParaPropertiesObj.
OFFICE_PARA_PROPERTIES(OFFICE_DEFINE_PROPERTY)
OFFICE_PARA_READONLY_PROPERTIES(OFFICE_DEFINE_READONLY_PROPERTY)
#undef OFFICE_CLASS
#undef OFFICE_OBJECT

}  // namespace office
