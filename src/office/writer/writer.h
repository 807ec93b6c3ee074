#pragma once

#include "office/core/open_office.h"
#include "office/pagestyles/page_setup_owner.h"
#include "office/pagestyles/page_styles.h"
#include "office/pagestyles/printer.h"
#include "office/tables/tables.h"
#include "office/writer/bookmarks.h"
#include "office/writer/cursor_owner.h"
#include "office/writer/frame_collections.h"
#include "office/writer/model_cursor.h"
#include "office/writer/view_cursor.h"
#include "office/writer/writer_types.h"

#include <memory>
#include <string>

namespace office {

// A text document of the office: opening and storing it, its tables, cursors, bookmarks and
// frames.
class TOOWriter : public TOpenOffice, private CursorOwner, private PageSetupOwner {
public:
  TOOWriter();
  ~TOOWriter() override;

  void ReleaseObjects() override;
  // Opens (or attaches to) the document and puts the model and view cursors at its end.
  void OpenDocument(const std::string& FileName, TOpenOM OpenMode = {}, TOpenMM Macro = ommNever) override;
  // Stores the document. The format comes from FileType ("Writer", "Word97", "Word2007",
  // "RTF", "Text", "HTML") or from the file's extension, OpenDocument text by default; the
  // format's extension is appended when the name does not end in it.
  void SaveDocument(const std::string& FileName, const std::string& FileType) override;
  // Inserts a file at the model cursor, at the end of the text, or at the end on a new page.
  void InsertDocument(const std::string& FileName, TOpenIP InsertPosition);
  void ReplaceAll(const std::string& SearchString, const std::string& ReplaceString, TOpenRP Param);
  int PageCount();

  TOOTables& Tables();
  // The cursor in the document's body text.
  TOOModelCursor& ModelCursor();
  // The visible cursor of the document's window.
  TOOViewCursor& ViewCursor();
  TOOWriterPageStyles& PageStyles();
  TOOWriterPrinter& Printer();
  TOOBookmarks& Bookmarks();
  TOOTextFrames& TextFrames();
  TOOGraphicFrames& GraphicFrames();

protected:
  std::unique_ptr<TOOTables> FTables;
  std::unique_ptr<TOOModelCursor> FModelCursor;
  std::unique_ptr<TOOViewCursor> FViewCursor;
  std::unique_ptr<TOOWriterPageStyles> FPageStyles;
  std::unique_ptr<TOOBookmarks> FBookmarks;
  std::unique_ptr<TOOTextFrames> FTextFrames;
  std::unique_ptr<TOOGraphicFrames> FGraphicFrames;
  std::unique_ptr<TOOWriterPrinter> FPrinter;
};

}  // namespace office
