/*
 * Manages a document's page-style family: counting, adding and removing styles by name or index,
 * and handing out a style wrapper. Every call goes through Family, which looks the family up again
 * from FDocument each time. The spreadsheet and text collections each own one style wrapper and
 * re-point it on every Items or ItemsByName call. A reference returned earlier then stands for the
 * newly requested style.
 */
#include "office/pagestyles/page_styles.h"

namespace office {

// The owned wrapper is released by the subclasses, which call this first.
void TOOPageStyles::ReleaseObjects() { FDocument.Clear(); }

Variant TOOPageStyles::Family() const { return FDocument.Get("StyleFamilies").Call("GetByName", {"PageStyles"}); }

void TOOPageStyles::PointAt(TOOPageStyle& style, const Variant& styleObject) const {
  style.PointAt(FDocument, styleObject);
}

int TOOPageStyles::Count() const { return Family().Get("Count").AsInt(); }

// Only an empty name is refused here, before any office call; an existing name is not checked.
void TOOPageStyles::Append(const std::string& StyleName) {
  if (StyleName.empty()) throw Exception("Cannot append new page style with empty name.");
  // The new style is created by the document and named before it is inserted into the family under
  // that same name.
  Variant style = FDocument.Call("CreateInstance", {"com.sun.star.style.PageStyle"});
  style.Call("SetName", {StyleName});
  Family().Call("InsertByName", {StyleName, style});
}

void TOOPageStyles::DeleteByName(const std::string& StyleName) {
  Variant family = Family();
  // Existence is checked first, so GetByName is only called for a name the family has.
  if (!family.Call("HasByName", {StyleName}).AsBool()) throw Exception("Page style with specified name not exist.");
  if (!family.Call("GetByName", {StyleName}).Call("IsUserDefined").AsBool())
    throw Exception("Specified page style is the default style.");
  family.Call("RemoveByName", {StyleName});
}

void TOOPageStyles::DeleteByIndex(int Index) {
  Variant family = Family();
  // Checked against the live count; with 5 styles only indices 0 to 4 pass.
  if (Index < 0 || Index >= family.Get("Count").AsInt()) throw Exception("Page style index out of bounds.");
  Variant style = family.Call("GetByIndex", {Index});
  if (!style.Call("IsUserDefined").AsBool()) throw Exception("Specified page style is the default style.");
  // The style families offer no removal by index (calling one brings the office down).
  family.Call("RemoveByName", {style.Call("GetName")});
}

TOOCalcPageStyles::TOOCalcPageStyles() : FStyle(std::make_unique<TOOCalcPageStyle>()) {}
TOOCalcPageStyles::~TOOCalcPageStyles() = default;

void TOOCalcPageStyles::ReleaseObjects() {
  TOOPageStyles::ReleaseObjects();
  FStyle->ReleaseObjects();
}

// No range check here; the index goes straight to the family's GetByIndex.
TOOCalcPageStyle& TOOCalcPageStyles::Items(int Index) {
  PointAt(*FStyle, Family().Call("GetByIndex", {Index}));
  return *FStyle;
}

TOOCalcPageStyle& TOOCalcPageStyles::ItemsByName(const std::string& StyleName) {
  PointAt(*FStyle, Family().Call("GetByName", {StyleName}));
  return *FStyle;
}

TOOWriterPageStyles::TOOWriterPageStyles() : FStyle(std::make_unique<TOOWriterPageStyle>()) {}
TOOWriterPageStyles::~TOOWriterPageStyles() = default;

void TOOWriterPageStyles::ReleaseObjects() {
  TOOPageStyles::ReleaseObjects();
  FStyle->ReleaseObjects();
}

TOOWriterPageStyle& TOOWriterPageStyles::Items(int Index) {
  PointAt(*FStyle, Family().Call("GetByIndex", {Index}));
  return *FStyle;
}

TOOWriterPageStyle& TOOWriterPageStyles::ItemsByName(const std::string& StyleName) {
  PointAt(*FStyle, Family().Call("GetByName", {StyleName}));
  return *FStyle;
}

}  // namespace office
