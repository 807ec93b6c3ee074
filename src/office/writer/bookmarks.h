#pragma once

#include "office/bridge/variant.h"
#include "office/core/types.h"
#include "office/writer/base_cursor.h"

#include <memory>
#include <string>

namespace office {

// One bookmark of a text document.
class TOOBookmark : public TObject {
public:
  virtual void ReleaseObjects();

  std::string Name() const;
  void SetName(const std::string& Value);
  // Makes Cursor span the bookmarked text; Cursor must stand in a text of the document.
  void SetCursorPosition(TOOBaseCursor& Cursor);

private:
  friend class TOOBookmarks;
  Variant FDocument;
  Variant FBookmarkObj;
};

// The bookmarks of a text document.
class TOOBookmarks : public TObject {
public:
  TOOBookmarks();
  ~TOOBookmarks() override;

  virtual void ReleaseObjects();

  int Count() const;
  TOOBookmark& Items(int Index);
  TOOBookmark& ItemsByName(const std::string& BookmarkName);
  bool IsExist(const std::string& BookmarkName) const;
  // A bookmark over the text that Cursor spans; an empty name lets the office name it.
  void Append(const std::string& BookmarkName, TOOBaseCursor& Cursor);
  void DeleteByIndex(int Index);
  void DeleteByName(const std::string& BookmarkName);
  void DeleteAll();

private:
  friend class TOOWriter;
  Variant Bookmarks() const;
  void Remove(const Variant& bookmark);

  Variant FDocument;
  std::unique_ptr<TOOBookmark> FBookmark;
};

}  // namespace office
