#pragma once

#include "office/formatting/records.h"
#include "office/writer/base_cursor.h"

#include <string>

namespace office {

// A cursor in a text of a text document (the body, a frame, a header or footer). Writing its
// text and inserting a field are reported to the cursor's owner once each.
class TOOTextCursor : public TOOBaseCursor {
public:
  TOOTextCursor();

  // Moves to the end of the text; without Expand the cursor is left collapsed there.
  void GotoEnd(bool Expand) override;

  // The text the cursor spans; writing replaces it, and the cursor then spans the new text.
  // In the written text a line feed breaks the line and a carriage return ends the paragraph;
  // the text read has a line feed for either.
  std::string Text() const;
  void SetText(const std::string& Value);
  TOpenBT BreakType() const;
  void SetBreakType(const TOpenBT& Value);

  void CollapseToStart();
  void CollapseToEnd();
  bool IsCollapsed() const;

  // A date or time field at the cursor. Format (a key of the document's number formats), IsFixed
  // and Adjust are applied as far as the office takes them; the field is inserted even when it
  // refuses one of them.
  void InsertDateTime(bool IsFixed, bool IsDate, int Format, int Adjust);
  void InsertPageNumber();
  void InsertPageCount();

private:
  friend class CursorOwner;
  void InsertField(const Variant& field);
  Variant NewField(const char* service) const;

  TNotifyEvent FOnTextChange;
};

}  // namespace office
