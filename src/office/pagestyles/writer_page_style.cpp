/*
 * Gives a text-document page style one model cursor in one of its header or footer texts.
 * ModelCursor picks the style property from a table indexed by the TOpenWH value. It re-creates
 * the text cursor only when the kind or the style it was made in changes. No content copy is kept,
 * so there is nothing to write back.
 */
#include "office/pagestyles/writer_page_style.h"

namespace office {

namespace {

// The style property that holds each header and footer text, by TOpenWH.
constexpr const char* HeaderFooterText[] = {
    nullptr, "HeaderText", "HeaderTextLeft", "HeaderTextRight", "FooterText", "FooterTextLeft", "FooterTextRight",
};

}  // namespace

TOOWriterPageStyle::TOOWriterPageStyle() : FModelCursor(std::make_unique<TOOModelCursor>()) {}

TOOWriterPageStyle::~TOOWriterPageStyle() = default;

void TOOWriterPageStyle::ReleaseObjects() {
  TOOPageStyle::ReleaseObjects();
  FOldCursorType = owhNone;
  FCursorStyle = {};
  FModelCursor->ReleaseObjects();
}

TOOModelCursor& TOOWriterPageStyle::ModelCursor(TOpenWH CursorType) {
  // The header/footer kind is set on the cursor before the owhNone check, so it is set even when
  // the call then throws.
  SetWriterHFType(*FModelCursor, CursorType);
  if (CursorType == owhNone) throw Exception("Cursor type \"owhNone\" only for internal use.");
  // The identity check catches a shared wrapper that the collection has re-pointed to another
  // style or document since the cursor was made.
  if (CursorType != FOldCursorType || !IsStyle(FCursorStyle)) {
    CursorOwner::PointAt(*FModelCursor, Variant());
    // The cursor is detached before the text is fetched, so a failing lookup leaves it pointing at
    // nothing rather than at the old text.
    Variant text = FStyleObj.Get(HeaderFooterText[CursorType]);
    CursorOwner::PointAt(*FModelCursor, text.Call("GetText").Call("CreateTextCursor"));
    FOldCursorType = CursorType;
    FCursorStyle = Identity();
  }
  SetDocument(*FModelCursor, FDocument);
  return *FModelCursor;
}

}  // namespace office
