/*
 * Tests the text cursors of a hidden text document: the model cursor's moves, spans and inserted
 * fields; the view cursor's page and line jumps; syncing between the two; and a shape cursor
 * pointed at a rectangle's text. Writer exposes the protected document so tests can read the body
 * through direct calls on it. Owner lifts protected CursorOwner members so tests can hook change
 * events and bind a cursor to an office object. EventCounts tallies each kind of change event and
 * keeps the last sender, which lets a test check that every edit is reported once.
 */
#include "office/office_fixture.h"

#include <regex>

namespace {

using namespace office;

class Writer : public TOOWriter {
public:
  const Variant& Document() const { return FDocument; }
};

// The owners' access to cursors.
struct Owner : CursorOwner {
  using CursorOwner::PointAt;
  using CursorOwner::SetDocument;
  using CursorOwner::SetOnFontChange;
  using CursorOwner::SetOnParaChange;
  using CursorOwner::SetOnTextChange;
};

// Counts the change events of one cursor.
struct EventCounts {
  int text = 0, font = 0, para = 0;
  TObject* sender = nullptr;
  template <class Cursor>
  void Listen(Cursor& cursor) {
    // Each lambda captures this and uses the comma operator to bump a counter and record the
    // sender, so the EventCounts must stay alive while the cursor can still raise events.
    Owner::SetOnTextChange(cursor, [this](TObject* s) { ++text, sender = s; });
    Owner::SetOnFontChange(cursor, [this](TObject* s) { ++font, sender = s; });
    Owner::SetOnParaChange(cursor, [this](TObject* s) { ++para, sender = s; });
  }
};

class WriterCursorTest : public ::testing::Test {
protected:
  void SetUp() override {
    writer.SetConnect(true);
    writer.OpenDocument("", {oomHidden});
  }
  void TearDown() override { writer.CloseDocument(); }
  // Replaces the body text and puts the model cursor at its start.
  TOOModelCursor& Body(const std::string& text) {
    TOOModelCursor& cursor = writer.ModelCursor();
    // Selecting from start to end before SetText makes the new text replace the whole body instead
    // of being inserted at the cursor.
    cursor.GotoStart(false);
    cursor.GotoEnd(true);
    cursor.SetText(text);
    cursor.GotoStart(false);
    return cursor;
  }
  std::string BodyText() { return writer.Document().Call("GetText").Call("GetString").AsString(); }
  int FieldCount() {
    Variant fields = writer.Document().Call("GetTextFields").Call("CreateEnumeration");
    int n = 0;
    // NextElement is called only to advance, so n ends as the number of text fields in the whole
    // document.
    for (; fields.Call("HasMoreElements").AsBool(); fields.Call("NextElement")) ++n;
    return n;
  }

  Writer writer;
};

TEST_F(WriterCursorTest, EveryChangeIsReportedOnce) {
  TOOModelCursor& cursor = writer.ModelCursor();
  EventCounts counts;
  counts.Listen(cursor);
  cursor.SetText("Text");
  EXPECT_EQ(counts.text, 1);
  EXPECT_EQ(counts.sender, &cursor);
  cursor.Font().SetWeight(150);
  cursor.Font().SetColor(0x000000FF);
  EXPECT_EQ(counts.font, 2);
  cursor.Para().SetHoriAlignment(ophCenter);
  cursor.Para().Margin().SetLeft(2540);
  cursor.Para().Border().SetLeft(TOpenBorderLine{0x00FF0000, 0, 35, 0});
  // Two font settings raise two font events. Three paragraph settings, including a margin and a
  // border, raise three paragraph events and leave the text count at one.
  EXPECT_EQ(counts.para, 3);
  EXPECT_EQ(counts.sender, &cursor);
  EXPECT_EQ(cursor.Font().Weight(), 150);
  EXPECT_EQ(cursor.Para().Margin().Left(), 2540);

  cursor.GotoEnd(false);
  cursor.InsertPageNumber();
  cursor.InsertPageCount();
  // A format key the document does not know: the field is inserted all the same.
  cursor.InsertDateTime(false, true, 999999, 0);
  // Each of the three field insertions counts as a text change, taking the text count from 1 to 4,
  // while the font and paragraph counts stay where they were.
  EXPECT_EQ(counts.text, 4);
  EXPECT_EQ(FieldCount(), 3);
  EXPECT_EQ(counts.font, 2);
  EXPECT_EQ(counts.para, 3);
}

TEST_F(WriterCursorTest, FieldsShowPageNumberCountAndDate) {
  TOOModelCursor& cursor = writer.ModelCursor();
  cursor.SetText("Page ");
  cursor.GotoEnd(false);
  cursor.InsertPageNumber();
  cursor.SetText(" of ");
  cursor.GotoEnd(false);
  cursor.InsertPageCount();
  cursor.SetText("\rSecond page ");
  cursor.GotoEnd(false);
  // The "\r" opened a new paragraph; setting the break on it moves "Second page" and the date
  // field onto page two.
  cursor.SetBreakType(obtPageBefore);
  cursor.InsertDateTime(true, true, writer.NumberFormats().Add("YYYY-MM-DD"), 0);
  // The fields are refreshed before the body is read. The paragraph break reads back as \n, which
  // makes the 12-character prefix "Page 1 of 2\n".
  writer.Document().Call("Refresh");
  std::string text = BodyText();
  EXPECT_EQ(text.substr(0, 12), "Page 1 of 2\n") << text;
  EXPECT_TRUE(std::regex_match(text.substr(12), std::regex("Second page \\d{4}-\\d\\d-\\d\\d"))) << text;
  EXPECT_EQ(writer.PageCount(), 2);
}

TEST_F(WriterCursorTest, TextWithLineAndParagraphBreaks) {
  // A line feed breaks the line, a carriage return the paragraph.
  Body("one\ntwo\rthree");
  Variant paragraphs = writer.Document().Call("GetText").Call("CreateEnumeration");
  std::vector<std::string> texts;
  while (paragraphs.Call("HasMoreElements").AsBool())
    texts.push_back(paragraphs.Call("NextElement").Call("GetString").AsString());
  EXPECT_EQ(texts, (std::vector<std::string>{"one\ntwo", "three"}));
}

TEST_F(WriterCursorTest, GotoEndWithAndWithoutExpand) {
  TOOModelCursor& cursor = Body("Hello world");
  cursor.GotoEnd(true);
  EXPECT_FALSE(cursor.IsCollapsed());
  EXPECT_EQ(cursor.Text(), "Hello world");
  cursor.GotoStart(false);
  cursor.GoRight(6, false);
  cursor.GotoEnd(true);
  EXPECT_EQ(cursor.Text(), "world");
  cursor.GotoEnd(false);
  EXPECT_TRUE(cursor.IsCollapsed());
  EXPECT_EQ(cursor.Text(), "");
  // GoLeft reports whether it could move all 5 characters; expanding back from the end selects
  // "world" again.
  EXPECT_TRUE(cursor.GoLeft(5, true));
  EXPECT_EQ(cursor.Text(), "world");
  cursor.CollapseToStart();
  EXPECT_TRUE(cursor.IsCollapsed());
  EXPECT_FALSE(cursor.GoRight(99, false));  // beyond the end
}

TEST_F(WriterCursorTest, ModelCursorMovesByWordSentenceAndParagraph) {
  using Move = bool (TOOModelCursor::*)(bool);
  struct Case {
    const char* name;
    bool fromEnd;
    Move move;
    bool expand;
    const char* spanned;
  };
  // Spans that cross the paragraph break read back with \n where the body was given \r.
  const Case cases[] = {
      {"GotoEndOfWord", false, &TOOModelCursor::GotoEndOfWord, true, "First"},
      {"GotoNextWord", false, &TOOModelCursor::GotoNextWord, true, "First "},
      {"GotoEndOfSentence", false, &TOOModelCursor::GotoEndOfSentence, true, "First words here."},
      {"GotoNextSentence", false, &TOOModelCursor::GotoNextSentence, true, "First words here. "},
      {"GotoEndOfParagraph", false, &TOOModelCursor::GotoEndOfParagraph, true, "First words here. Second one."},
      {"GotoNextParagraph", false, &TOOModelCursor::GotoNextParagraph, true, "First words here. Second one.\n"},
      {"GotoNextWord moved", false, &TOOModelCursor::GotoNextWord, false, ""},
      {"GotoPreviousWord", true, &TOOModelCursor::GotoPreviousWord, true, "para."},
      {"GotoStartOfWord", true, &TOOModelCursor::GotoStartOfWord, true, "para."},
      {"GotoStartOfSentence", true, &TOOModelCursor::GotoStartOfSentence, true, "Last para."},
      {"GotoStartOfParagraph", true, &TOOModelCursor::GotoStartOfParagraph, true, "Last para."},
      {"GotoPreviousParagraph", true, &TOOModelCursor::GotoPreviousParagraph, true,
       "First words here. Second one.\nLast para."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh body, at its start or, with fromEnd, at its end, and calls the
    // move through a member pointer. A false return is accepted only when the expected span is
    // empty, as for the move without expansion.
    TOOModelCursor& cursor = Body("First words here. Second one.\rLast para.");
    if (c.fromEnd) cursor.GotoEnd(false);
    EXPECT_TRUE((cursor.*c.move)(c.expand) || std::string(c.spanned).empty());
    EXPECT_EQ(cursor.Text(), c.spanned);
  }
  TOOModelCursor& cursor = Body("First words here. Second one.\rLast para.");
  EXPECT_TRUE(cursor.IsStartOfWord());
  EXPECT_TRUE(cursor.IsStartOfSentence());
  EXPECT_TRUE(cursor.IsStartOfParagraph());
  EXPECT_FALSE(cursor.IsEndOfWord());
  cursor.GotoNextWord(false);
  EXPECT_EQ(cursor.IsStartOfWord(), true);
  EXPECT_FALSE(cursor.IsStartOfParagraph());
  cursor.GotoEndOfParagraph(false);
  EXPECT_TRUE(cursor.IsEndOfParagraph());
  EXPECT_TRUE(cursor.IsEndOfSentence());
  EXPECT_TRUE(cursor.IsEndOfWord());
}

TEST_F(WriterCursorTest, ViewCursorFollowsPagesAndLines) {
  TOOModelCursor& model = Body("Page one\rPage two");
  model.GotoNextParagraph(false);
  // The break before the second paragraph makes the two pages the view cursor jumps between.
  model.SetBreakType(obtPageBefore);
  TOOViewCursor& view = writer.ViewCursor();
  EXPECT_TRUE(view.JumpToFirstPage());
  EXPECT_EQ(view.PageNumber(), 1);
  EXPECT_TRUE(view.JumpToLastPage());
  EXPECT_EQ(view.PageNumber(), 2);
  EXPECT_TRUE(view.JumpToPage(1));
  EXPECT_TRUE(view.JumpToNextPage());
  EXPECT_EQ(view.PageNumber(), 2);
  EXPECT_TRUE(view.JumpToPreviousPage());
  EXPECT_TRUE(view.JumpToStartOfPage());
  // From the start of page one, expanding to the end of the line selects just the first line,
  // "Page one".
  view.GotoEndOfLine(true);
  EXPECT_EQ(view.Text(), "Page one");
  EXPECT_TRUE(view.IsAtEndOfLine());
  view.GotoStartOfLine(false);
  EXPECT_TRUE(view.IsAtStartOfLine());
  EXPECT_EQ(view.PageStyleName(), "Standard");
  view.JumpToLastPage();
  view.SetPageStyleName("Landscape");
  EXPECT_EQ(view.PageStyleName(), "Landscape");
  EXPECT_EQ(writer.PageCount(), 2);
}

TEST_F(WriterCursorTest, SyncFromSpansTheSameText) {
  TOOModelCursor& model = Body("alpha beta gamma");
  model.GotoNextWord(false);
  model.GotoEndOfWord(true);
  TOOViewCursor& view = writer.ViewCursor();
  // The view cursor takes the model cursor's span, the word beta. The reverse call then copies the
  // view's last five characters back into the model.
  view.SyncFrom(model);
  EXPECT_EQ(view.Text(), "beta");
  view.GotoEnd(false);
  view.GoLeft(5, true);
  model.SyncFrom(view);
  EXPECT_EQ(model.Text(), "gamma");

  TOOShapeCursor shapeCursor;
  // Syncing from a shape cursor throws, and the model cursor keeps its span "gamma".
  try {
    model.SyncFrom(shapeCursor);
    ADD_FAILURE() << "synced from a shape cursor";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Cursor must be a Writer property.");
  }
  EXPECT_EQ(model.Text(), "gamma");
}

TEST_F(WriterCursorTest, ShapeCursorWritesTheShapesText) {
  Variant document = writer.Document();
  Variant shape = document.Call("CreateInstance", {"com.sun.star.drawing.RectangleShape"});
  writer.ModelCursor().SetText("anchor");
  // The rectangle is anchored into the body at the model cursor's office object; the final false
  // keeps the cursor's text in place rather than absorbing it.
  document.Call("GetText").Call("InsertTextContent", {Owner::CursorObject(writer.ModelCursor()), shape, false});
  TOOShapeCursor cursor;
  EXPECT_EQ(cursor.CursorType(), octOther);
  // Binding the cursor to a text cursor made from the rectangle makes its edits land in the
  // shape's own text rather than in the body.
  Owner::PointAt(cursor, shape.Call("CreateTextCursor"));
  EventCounts counts;
  counts.Listen(cursor);
  cursor.SetText("In the shape");
  EXPECT_EQ(counts.text, 1);
  EXPECT_EQ(shape.Call("GetString").AsString(), "In the shape");
  cursor.GotoStart(false);
  cursor.GotoEnd(true);
  EXPECT_EQ(cursor.Text(), "In the shape");
  cursor.Font().SetHeight(20);
  EXPECT_EQ(counts.font, 1);
  cursor.GotoEnd(false);
  EXPECT_TRUE(cursor.IsCollapsed());
  // SetText on the collapsed cursor at the end appends to the shape's text, raising a second text
  // event.
  cursor.SetText("!");
  EXPECT_EQ(shape.Call("GetString").AsString(), "In the shape!");
  EXPECT_EQ(counts.text, 2);
}

}  // namespace
