#pragma once

#include "office/writer/text_cursor.h"

namespace office {

// Moves of the model cursor that take Expand, and its tests; each is the office's call of the
// same name.
#define OFFICE_MODEL_CURSOR_MOVES(P)                                                                  \
  P(GotoNextWord)                                                                                     \
  P(GotoPreviousWord) P(GotoStartOfWord) P(GotoEndOfWord) P(GotoNextSentence) P(GotoPreviousSentence) \
      P(GotoStartOfSentence) P(GotoEndOfSentence) P(GotoNextParagraph) P(GotoPreviousParagraph)       \
          P(GotoStartOfParagraph) P(GotoEndOfParagraph)
#define OFFICE_MODEL_CURSOR_TESTS(P) \
  P(IsStartOfWord) P(IsEndOfWord) P(IsStartOfSentence) P(IsEndOfSentence) P(IsStartOfParagraph) P(IsEndOfParagraph)

// A cursor in the document's model: the body text, a frame's text, or a header or footer of a
// text page style. It moves by words, sentences and paragraphs, independent of the window.
class TOOModelCursor : public TOOTextCursor {
public:
  // Spans the same text as Cursor, which must stand in a text of the document (octWriter).
  void SyncFrom(const TOOBaseCursor& Cursor);

#define OFFICE_DECLARE_MOVE(Name) bool Name(bool Expand);
#define OFFICE_DECLARE_TEST(Name) bool Name() const;
  OFFICE_MODEL_CURSOR_MOVES(OFFICE_DECLARE_MOVE)
  OFFICE_MODEL_CURSOR_TESTS(OFFICE_DECLARE_TEST)
#undef OFFICE_DECLARE_MOVE
#undef OFFICE_DECLARE_TEST

private:
  friend class CursorOwner;
  TOpenWH FWriterHFType = owhNone;
};

}  // namespace office
