#pragma once

#include "office/writer/base_cursor.h"

#include <string>

namespace office {

// A cursor in the text of a drawing shape. It cannot anchor frames, tables or bookmarks
// (its kind is octOther). Writing its text is reported to the cursor's owner once.
class TOOShapeCursor : public TOOBaseCursor {
public:
  // Moves to the end of the text; without Expand the cursor is left collapsed there.
  void GotoEnd(bool Expand) override;

  std::string Text() const;
  void SetText(const std::string& Value);
  void CollapseToStart();
  void CollapseToEnd();
  bool IsCollapsed() const;

private:
  friend class CursorOwner;
  TNotifyEvent FOnTextChange;
};

}  // namespace office
