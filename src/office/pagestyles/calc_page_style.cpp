/*
 * Gives a spreadsheet page style one model cursor inside one of its twelve header and footer text
 * parts. ModelCursor fetches the content of the part's group from the style and keeps that copy in
 * FOldContent. It then points the cursor at a text cursor in the requested part. The cursor's
 * text, font and paragraph change events all call WriteBack, which stores the copy back into the
 * style it came from. Moving to another part or style first writes the old copy back.
 */
#include "office/pagestyles/calc_page_style.h"

#include "office/formatting/define_property.h"

namespace office {

namespace {

// The style property of each group of three text parts (TOpenCH 1-3, 4-6, 7-9, 10-12), and
// the content's call that gives each part of a group.
constexpr const char* GroupContent[] = {"LeftPageHeaderContent", "RightPageHeaderContent", "LeftPageFooterContent",
                                        "RightPageFooterContent"};
// Worked: ochRightPageFooterCenter is 11, so (11-1)/3 = 3 selects RightPageFooterContent and
// (11-1)%3 = 1 selects GetCenterText.
constexpr const char* PartText[] = {"GetLeftText", "GetCenterText", "GetRightText"};

// Callers reach these only for a type other than ochNone; ModelCursor throws first and WriteBack
// returns first.
const char* ContentProperty(TOpenCH type) { return GroupContent[(type - 1) / 3]; }
const char* PartCall(TOpenCH type) { return PartText[(type - 1) % 3]; }

}  // namespace

// All three change events share one handler, so any edit through the cursor stores the whole
// group's content back at once.
TOOCalcPageStyle::TOOCalcPageStyle() : FModelCursor(std::make_unique<TOOModelCursor>()) {
  auto writeBack = [this](TObject* sender) { WriteBack(sender); };
  SetOnTextChange(*FModelCursor, writeBack);
  SetOnFontChange(*FModelCursor, writeBack);
  SetOnParaChange(*FModelCursor, writeBack);
}

TOOCalcPageStyle::~TOOCalcPageStyle() = default;

// Resetting the type and identity makes the next ModelCursor call fetch fresh content instead of
// reusing the released copy.
void TOOCalcPageStyle::ReleaseObjects() {
  TOOPageStyle::ReleaseObjects();
  FOldCursorType = ochNone;
  FOldContent.Clear();
  FContentStyleObj.Clear();
  FContentStyle = {};
  FModelCursor->ReleaseObjects();
}

TOOModelCursor& TOOCalcPageStyle::ModelCursor(TOpenCH CursorType) {
  if (CursorType == ochNone) throw Exception("Cursor type \"ohfNone\" only for internal use.");
  // The cached content is reused only for the same part of the same style in the same document.
  // The collection re-points this wrapper to other styles.
  if (CursorType != FOldCursorType || !IsStyle(FContentStyle)) {
    CursorOwner::PointAt(*FModelCursor, Variant());
    // Stores the previous part's content into its own style before FOldContent and
    // FContentStyleObj are replaced. On the first call FOldCursorType is ochNone, so nothing is
    // written.
    WriteBack(this);
    FOldContent = FStyleObj.Call("GetPropertyValue", {ContentProperty(CursorType)});
    // Kept apart from FStyleObj so that a later WriteBack still reaches this style after the
    // wrapper has been re-pointed.
    FContentStyleObj = FStyleObj;
    FContentStyle = Identity();
    CursorOwner::PointAt(*FModelCursor, FOldContent.Call(PartCall(CursorType)).Call("CreateTextCursor"));
    FOldCursorType = CursorType;
  }
  // The document is set on every call, including when the cached cursor is reused.
  SetDocument(*FModelCursor, FDocument);
  return *FModelCursor;
}

// Sender is ignored; the same routine serves the cursor's events and ModelCursor's own flush.
void TOOCalcPageStyle::WriteBack(TObject*) {
  if (FOldContent.IsEmpty() || FOldCursorType == ochNone) return;
  FContentStyleObj.Call("SetPropertyValue", {ContentProperty(FOldCursorType), FOldContent});
}

#define OFFICE_CLASS TOOCalcPageStyle
#define OFFICE_OBJECT FStyleObj
OFFICE_CALC_PAGE_STYLE_PROPERTIES(OFFICE_DEFINE_WRAPPER_PROPERTY)
#undef OFFICE_OBJECT
#undef OFFICE_CLASS

}  // namespace office
