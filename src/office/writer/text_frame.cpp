/*
 * A text frame keeps one model cursor. The cursor is recreated in the frame's text only when the
 * frame's name differs from FOldName, the name it was made for. Clearing FOldName in SetName or
 * ReleaseObjects forces a new cursor on the next ModelCursor call.
 */
#include "office/writer/text_frame.h"

#include "office/formatting/record_codec.h"

namespace office {

TOOTextFrame::TOOTextFrame() : FModelCursor(std::make_unique<TOOModelCursor>()) {}

TOOTextFrame::~TOOTextFrame() = default;

void TOOTextFrame::ReleaseObjects() {
  TOOBaseFrame::ReleaseObjects();
  FOldName.clear();
  FModelCursor->ReleaseObjects();
}

void TOOTextFrame::SetName(const std::string& Value) {
  FOldName.clear();
  TOOBaseFrame::SetName(Value);
}

bool TOOTextFrame::AutoHeight() const { return ReadProperty<bool>(FFrameObj, "FrameIsAutomaticHeight"); }

void TOOTextFrame::SetAutoHeight(const bool& Value) { WriteProperty<bool>(FFrameObj, "FrameIsAutomaticHeight", Value); }

TOOModelCursor& TOOTextFrame::ModelCursor() {
  std::string name = Name();
  if (FOldName != name) {
    CursorOwner::PointAt(*FModelCursor, FFrameObj.Call("GetText").Call("CreateTextCursor"));
    FOldName = name;
  }
  // The document is set on every call, since Point may have given the frame a different document
  // since the cursor was made.
  CursorOwner::SetDocument(*FModelCursor, FDocument);
  return *FModelCursor;
}

}  // namespace office
