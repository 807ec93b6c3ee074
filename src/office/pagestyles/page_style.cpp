/*
 * Wraps one page style of a document: its name, the user-defined and in-use queries, its
 * orientation, and the properties generated from the property lists. Margin and Border hand out
 * owned value objects that are re-pointed at the current style on every call. They therefore
 * follow whichever style the collection last pointed this wrapper at. PointAt, reachable from
 * TOOPageStyles, sets the document and the style together.
 */
#include "office/pagestyles/page_style.h"

#include "office/formatting/define_property.h"

namespace office {

TOOPageStyle::TOOPageStyle()
    : FBorder(std::make_unique<TOOHeaderBorderDistance>()), FMargin(std::make_unique<TOOMargin>()) {}

TOOPageStyle::~TOOPageStyle() {
  FMargin.reset();
  FBorder.reset();
}

// Only the office references are cleared; the margin and border objects stay allocated and are
// re-pointed on their next use.
void TOOPageStyle::ReleaseObjects() {
  FStyleObj.Clear();
  FDocument.Clear();
  FBorder->ReleaseObjects();
  FMargin->ReleaseObjects();
}

void TOOPageStyle::PointAt(const Variant& document, const Variant& style) {
  FDocument = document;
  FStyleObj = style;
}

std::string TOOPageStyle::Name() const { return FStyleObj.Call("GetName").AsString(); }

void TOOPageStyle::SetName(const std::string& Value) {
  // The default-style check comes first, so a built-in style throws even for a free name.
  if (!IsUserDefined()) throw Exception("Specified page style is the default style.");
  // The office ignores a name that another page style has.
  if (Value != Name() &&
      FDocument.Call("GetStyleFamilies").Call("GetByName", {"PageStyles"}).Call("HasByName", {Value}).AsBool())
    throw Exception("Page style with specified name already exist.");
  // Renaming to the current name skips the clash check and simply sets it again.
  FStyleObj.Call("SetName", {Value});
}

bool TOOPageStyle::IsUserDefined() const { return FStyleObj.Call("IsUserDefined").AsBool(); }

bool TOOPageStyle::IsInUse() const { return FStyleObj.Call("IsInUse").AsBool(); }

// Re-pointed on each access because the collection may have moved this wrapper to another style
// since the last call.
TOOMargin& TOOPageStyle::Margin() {
  ValueObjectOwner::PointAt(*FMargin, FStyleObj);
  return *FMargin;
}

TOOHeaderBorderDistance& TOOPageStyle::Border() {
  ValueObjectOwner::PointAt(*FBorder, FStyleObj);
  return *FBorder;
}

bool TOOPageStyle::Landscape() const { return FStyleObj.Get("IsLandscape").AsBool(); }

// Example: a 21000 x 29700 portrait page becomes Width 29700, Height 21000 with IsLandscape true.
// Writing the current orientation returns early, so the sizes are never swapped back.
void TOOPageStyle::SetLandscape(bool Value) {
  if (Landscape() == Value) return;
  Variant width = FStyleObj.Get("Width");
  Variant height = FStyleObj.Get("Height");
  FStyleObj.Set("Width", height);
  FStyleObj.Set("Height", width);
  FStyleObj.Set("IsLandscape", Value);
}

#define OFFICE_CLASS TOOPageStyle
#define OFFICE_OBJECT FStyleObj
// Each header and footer entry expands to two properties, Header<Name> and Footer<Name>, each
// bound to its own office property on FStyleObj.
#define OFFICE_DEFINE_HEADER_FOOTER_PROPERTY(Name, Type, HeaderSuite, FooterSuite) \
  OFFICE_DEFINE_WRAPPER_PROPERTY(Header##Name, Type, HeaderSuite)                  \
  OFFICE_DEFINE_WRAPPER_PROPERTY(Footer##Name, Type, FooterSuite)

OFFICE_PAGE_STYLE_PROPERTIES(OFFICE_DEFINE_WRAPPER_PROPERTY)
OFFICE_HEADER_FOOTER_PROPERTIES(OFFICE_DEFINE_HEADER_FOOTER_PROPERTY)

#undef OFFICE_DEFINE_HEADER_FOOTER_PROPERTY
#undef OFFICE_OBJECT
#undef OFFICE_CLASS

}  // namespace office
