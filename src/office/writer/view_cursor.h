#pragma once

#include "office/writer/text_cursor.h"

#include <string>

namespace office {

// Page jumps of the view cursor; each is the office's call of the same name.
#define OFFICE_VIEW_CURSOR_JUMPS(P) \
  P(JumpToFirstPage) P(JumpToLastPage) P(JumpToNextPage) P(JumpToPreviousPage) P(JumpToStartOfPage) P(JumpToEndOfPage)

// The visible cursor of the document's window: it moves by lines and pages as laid out.
class TOOViewCursor : public TOOTextCursor {
public:
  // Spans the same text as Cursor, which must stand in a text of the document (octWriter).
  void SyncFrom(const TOOBaseCursor& Cursor);

  bool JumpToPage(int PageNumber);
#define OFFICE_DECLARE_JUMP(Name) bool Name();
  OFFICE_VIEW_CURSOR_JUMPS(OFFICE_DECLARE_JUMP)
#undef OFFICE_DECLARE_JUMP

  void GotoStartOfLine(bool Expand);
  void GotoEndOfLine(bool Expand);
  bool IsAtStartOfLine() const;
  bool IsAtEndOfLine() const;

  // The page style of the page at the cursor; writing it starts a new page of that style at
  // the cursor's paragraph.
  std::string PageStyleName() const;
  void SetPageStyleName(const std::string& Value);
  // The number of the page the cursor is on.
  int PageNumber() const;
};

}  // namespace office
