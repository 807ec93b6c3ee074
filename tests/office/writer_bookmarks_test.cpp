/*
 * Exercises the bookmark collection of a hidden text document whose body is "alpha beta gamma",
 * with the model cursor at its start. Tests mark words with MarkWords, then check counting, lookup
 * by name and index, renaming, moving a cursor onto a bookmark, deleting, and the messages of
 * refused calls. One test stores the document and reopens a copy to see that the bookmarks
 * survive.
 */
#include "office/office_fixture.h"

namespace {

using namespace office;
using office_test::ExpectMessage;
using office_test::TempDir;

class WriterBookmarksTest : public ::testing::Test {
protected:
  void SetUp() override {
    writer.SetConnect(true);
    writer.OpenDocument("", {oomHidden});
    TOOModelCursor& cursor = writer.ModelCursor();
    cursor.SetText("alpha beta gamma");
    cursor.GotoStart(false);
  }
  void TearDown() override { writer.CloseDocument(); }
  // Bookmarks over the three words, named as given.
  void MarkWords(const std::vector<std::string>& names) {
    // Each name spans one word by expanding to the word's end, appends a bookmark over that span,
    // then collapses onto the next word. Three names over three words put "first" on alpha and
    // "third" on gamma; a second call starts over at the body's start.
    TOOModelCursor& cursor = writer.ModelCursor();
    cursor.GotoStart(false);
    for (const std::string& name : names) {
      cursor.GotoEndOfWord(true);
      writer.Bookmarks().Append(name, cursor);
      cursor.GotoNextWord(false);
    }
  }

  TOOWriter writer;
  TempDir dir;
};

TEST_F(WriterBookmarksTest, AppendFindAndMoveTo) {
  MarkWords({"first", "second", "third"});
  TOOBookmarks& bookmarks = writer.Bookmarks();
  EXPECT_EQ(bookmarks.Count(), 3);
  EXPECT_TRUE(bookmarks.IsExist("second"));
  EXPECT_FALSE(bookmarks.IsExist("fourth"));
  EXPECT_EQ(bookmarks.Items(2).Name(), "third");

  TOOModelCursor& cursor = writer.ModelCursor();
  bookmarks.ItemsByName("second").SetCursorPosition(cursor);
  EXPECT_EQ(cursor.Text(), "beta");
  bookmarks.Items(0).SetCursorPosition(writer.ViewCursor());
  EXPECT_EQ(writer.ViewCursor().Text(), "alpha");

  bookmarks.ItemsByName("third").SetName("last");
  EXPECT_TRUE(bookmarks.IsExist("last"));
  EXPECT_FALSE(bookmarks.IsExist("third"));

  // A duplicate name and a shape cursor are both refused with their messages, and the count stays
  // at three.
  ExpectMessage([&] { bookmarks.Append("first", cursor); }, "Bookmark with specified name is already exists.");
  TOOShapeCursor shapeCursor;
  ExpectMessage([&] { bookmarks.Items(0).SetCursorPosition(shapeCursor); }, "Cursor must be a Writer property.");
  EXPECT_EQ(bookmarks.Count(), 3);

  // An empty name lets the office name the bookmark.
  writer.Bookmarks().Append("", cursor);
  EXPECT_EQ(bookmarks.Count(), 4);

  writer.SaveDocument(dir.Path("bookmarks.odt"), "");
  // A copy, so that it loads anew instead of attaching to the stored document.
  std::filesystem::copy_file(dir.Path("bookmarks.odt"), dir.Path("copy.odt"));
  TOOWriter reopened;
  reopened.SetConnect(true);
  reopened.OpenDocument(dir.Path("copy.odt"), {oomHidden});
  // The bookmark appended with an empty name is stored as well, so four come back, and the renamed
  // one still spans gamma.
  EXPECT_EQ(reopened.Bookmarks().Count(), 4);
  reopened.Bookmarks().ItemsByName("last").SetCursorPosition(reopened.ModelCursor());
  EXPECT_EQ(reopened.ModelCursor().Text(), "gamma");
  reopened.CloseDocument();
}

TEST_F(WriterBookmarksTest, DeleteByIndexByNameAndAll) {
  TOOBookmarks& bookmarks = writer.Bookmarks();
  bookmarks.DeleteAll();  // none there: nothing happens
  EXPECT_EQ(bookmarks.Count(), 0);

  MarkWords({"first", "second", "third"});
  bookmarks.DeleteByName("second");
  EXPECT_FALSE(bookmarks.IsExist("second"));
  bookmarks.DeleteByIndex(0);
  EXPECT_EQ(bookmarks.Count(), 1);
  EXPECT_EQ(bookmarks.Items(0).Name(), "third");

  ExpectMessage([&] { bookmarks.DeleteByName("second"); }, "Bookmark with specified name not exist.");
  // With one bookmark left, index 1 is past the end and -1 is below zero; both are refused without
  // deleting anything.
  for (int index : {1, -1}) ExpectMessage([&] { bookmarks.DeleteByIndex(index); }, "Bookmark index out of bounds.");
  EXPECT_EQ(bookmarks.Count(), 1);

  MarkWords({"a", "b", "c"});
  EXPECT_EQ(bookmarks.Count(), 4);
  bookmarks.DeleteAll();
  EXPECT_EQ(bookmarks.Count(), 0);
}

}  // namespace
