/*
 * Implements the cursor wrapper. Movement calls pass straight to the office cursor object. Font
 * and Para return property objects that are re-pointed at that cursor on each access; the
 * constructor wires them to fire the owner's font and paragraph change handlers.
 */
#include "office/writer/base_cursor.h"

namespace office {

TOOBaseCursor::TOOBaseCursor()
    : FFont(std::make_unique<TOOCharProperties>()), FPara(std::make_unique<TOOParaProperties>()) {
  // The handlers are installed once here; Fire does nothing while the owner has set no handler.
  SetOnChange(*FFont, [this](TObject*) { Fire(FOnFontChange); });
  SetOnChange(*FPara, [this](TObject*) { Fire(FOnParaChange); });
}

TOOBaseCursor::~TOOBaseCursor() {
  FPara.reset();
  FFont.reset();
}

// Drops this cursor's references to the office objects, then has the property objects drop theirs.
void TOOBaseCursor::ReleaseObjects() {
  FCursorObj.Clear();
  FDocument.Clear();
  FFont->ReleaseObjects();
  FPara->ReleaseObjects();
}

void TOOBaseCursor::GotoEnd(bool Expand) { FCursorObj.Call("GotoEnd", {Expand}); }

bool TOOBaseCursor::GoLeft(int Count, bool Expand) { return FCursorObj.Call("GoLeft", {Count, Expand}).AsBool(); }
bool TOOBaseCursor::GoRight(int Count, bool Expand) { return FCursorObj.Call("GoRight", {Count, Expand}).AsBool(); }
bool TOOBaseCursor::GoUp(int Count, bool Expand) { return FCursorObj.Call("GoUp", {Count, Expand}).AsBool(); }
bool TOOBaseCursor::GoDown(int Count, bool Expand) { return FCursorObj.Call("GoDown", {Count, Expand}).AsBool(); }

void TOOBaseCursor::GotoStart(bool Expand) { FCursorObj.Call("GotoStart", {Expand}); }

TOOCharProperties& TOOBaseCursor::Font() {
  // Re-pointed on every call, so after the owner changes FCursorObj the same font object reads and
  // writes the new cursor.
  PointAt(*FFont, FCursorObj);
  return *FFont;
}

TOOParaProperties& TOOBaseCursor::Para() {
  PointAt(*FPara, FCursorObj);
  return *FPara;
}

}  // namespace office
