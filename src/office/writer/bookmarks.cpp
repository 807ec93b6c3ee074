/*
 * Wraps a text document's bookmarks. TOOBookmarks fetches the bookmark collection from FDocument
 * on every call instead of keeping it. Items and ItemsByName return the single TOOBookmark it
 * owns, re-pointed at the chosen bookmark, so a reference taken earlier follows the latest lookup.
 * Append inserts a new bookmark over a cursor's span; the delete methods remove a bookmark from
 * the document's text.
 */
#include "office/writer/bookmarks.h"

#include "office/writer/cursor_owner.h"
#include "office/writer/sync_cursor.h"

namespace office {

void TOOBookmark::ReleaseObjects() {
  FDocument.Clear();
  FBookmarkObj.Clear();
}

std::string TOOBookmark::Name() const { return FBookmarkObj.Call("GetName").AsString(); }

void TOOBookmark::SetName(const std::string& Value) { FBookmarkObj.Call("SetName", {Value}); }

void TOOBookmark::SetCursorPosition(TOOBaseCursor& Cursor) {
  // The cursor is checked first; only then is its office object made to span the bookmark's
  // anchor.
  RequireWriterCursor(Cursor);
  SpanRange(CursorOwner::CursorObject(Cursor), FBookmarkObj.Call("GetAnchor"));
}

TOOBookmarks::TOOBookmarks() : FBookmark(std::make_unique<TOOBookmark>()) {}

TOOBookmarks::~TOOBookmarks() = default;

void TOOBookmarks::ReleaseObjects() {
  FDocument.Clear();
  FBookmark->ReleaseObjects();
}

Variant TOOBookmarks::Bookmarks() const { return FDocument.Call("GetBookmarks"); }

int TOOBookmarks::Count() const { return Bookmarks().Get("Count").AsInt(); }

TOOBookmark& TOOBookmarks::Items(int Index) {
  // Re-points the one shared bookmark object; the returned reference is the same for every index.
  FBookmark->FBookmarkObj = Bookmarks().Call("GetByIndex", {Index});
  return *FBookmark;
}

TOOBookmark& TOOBookmarks::ItemsByName(const std::string& BookmarkName) {
  FBookmark->FBookmarkObj = Bookmarks().Call("GetByName", {BookmarkName});
  return *FBookmark;
}

bool TOOBookmarks::IsExist(const std::string& BookmarkName) const {
  return Bookmarks().Call("HasByName", {BookmarkName}).AsBool();
}

void TOOBookmarks::Append(const std::string& BookmarkName, TOOBaseCursor& Cursor) {
  // A duplicate name is refused before anything is inserted into the document.
  if (IsExist(BookmarkName)) throw Exception("Bookmark with specified name is already exists.");
  Variant bookmark = FDocument.Call("CreateInstance", {"com.sun.star.text.Bookmark"});
  FDocument.Get("Text").Call("InsertTextContent", {CursorOwner::CursorObject(Cursor), bookmark, true});
  // The name is set after insertion; with an empty name the office keeps the name it gave.
  if (!BookmarkName.empty()) bookmark.Call("SetName", {BookmarkName});
}

void TOOBookmarks::Remove(const Variant& bookmark) { FDocument.Get("Text").Call("RemoveTextContent", {bookmark}); }

void TOOBookmarks::DeleteByIndex(int Index) {
  try {
    Remove(Bookmarks().Call("GetByIndex", {Index}));
  } catch (const std::exception&) {
    // Any failure in the lookup or the removal is reported as an index out of range, replacing the
    // original message.
    throw Exception("Bookmark index out of bounds.");
  }
}

void TOOBookmarks::DeleteByName(const std::string& BookmarkName) {
  try {
    Remove(Bookmarks().Call("GetByName", {BookmarkName}));
  } catch (const std::exception&) {
    throw Exception("Bookmark with specified name not exist.");
  }
}

// Always removes index 0 and reads Count again, because the indexes shift after each removal; the
// loop ends when the collection is empty.
void TOOBookmarks::DeleteAll() {
  while (Count() > 0) Remove(Bookmarks().Call("GetByIndex", {0}));
}

}  // namespace office
