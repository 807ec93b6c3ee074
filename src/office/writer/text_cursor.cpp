#include "office/writer/text_cursor.h"

#include "office/bridge/automation_error.h"
#include "office/formatting/record_codec.h"

namespace office {

namespace {
// The office's numbering type of arabic numerals (1, 2, 3 ...).
constexpr int16_t ArabicNumbering = 4;
}  // namespace

TOOTextCursor::TOOTextCursor() { FCursorType = octWriter; }

void TOOTextCursor::GotoEnd(bool Expand) {
  FCursorObj.Call("GotoEnd", {Expand});
  if (!Expand) FCursorObj.Call("CollapseToEnd");
}

std::string TOOTextCursor::Text() const { return FCursorObj.Call("GetString").AsString(); }

void TOOTextCursor::SetText(const std::string& Value) {
  FCursorObj.Call("SetString", {Value});
  Fire(FOnTextChange);
}

TOpenBT TOOTextCursor::BreakType() const { return ReadProperty<TOpenBT>(FCursorObj, "BreakType"); }

void TOOTextCursor::SetBreakType(const TOpenBT& Value) { WriteProperty<TOpenBT>(FCursorObj, "BreakType", Value); }

void TOOTextCursor::CollapseToStart() { FCursorObj.Call("CollapseToStart"); }
void TOOTextCursor::CollapseToEnd() { FCursorObj.Call("CollapseToEnd"); }
bool TOOTextCursor::IsCollapsed() const { return FCursorObj.Call("IsCollapsed").AsBool(); }

Variant TOOTextCursor::NewField(const char* service) const { return FDocument.Call("CreateInstance", {service}); }

void TOOTextCursor::InsertField(const Variant& field) {
  FCursorObj.Call("GetText").Call("InsertTextContent", {FCursorObj, field, false});
  Fire(FOnTextChange);
}

void TOOTextCursor::InsertDateTime(bool IsFixed, bool IsDate, int Format, int Adjust) {
  Variant field = NewField("com.sun.star.text.TextField.DateTime");
  field.Call("SetPropertyValue", {"IsDate", IsDate});
  try {
    field.Call("SetPropertyValue", {"NumberFormat", Format});
    field.Call("SetPropertyValue", {"IsFixed", IsFixed});
    field.Call("SetPropertyValue", {"Adjust", Adjust});
  } catch (const AutomationError&) {
    // The office refused one of them: the field keeps its defaults from there on.
  }
  InsertField(field);
}

namespace {

// Page fields of a text document number in Arabic numerals; those of a spreadsheet's header or
// footer have no numbering type and always do.
void SetArabicNumbering(const Variant& field) {
  if (field.Call("GetPropertySetInfo").Call("HasPropertyByName", {"NumberingType"}).AsBool())
    field.Call("SetPropertyValue", {"NumberingType", ArabicNumbering});
}

}  // namespace

void TOOTextCursor::InsertPageNumber() {
  Variant field = NewField("com.sun.star.text.TextField.PageNumber");
  SetArabicNumbering(field);
  InsertField(field);
}

void TOOTextCursor::InsertPageCount() {
  Variant field = NewField("com.sun.star.text.TextField.PageCount");
  SetArabicNumbering(field);
  InsertField(field);
}

}  // namespace office
