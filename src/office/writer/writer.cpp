/*
 * Runs a text document. OpenDocument aims the model cursor at a new cursor in the body text and
 * the view cursor at the window's cursor. Each accessor copies the current document into its
 * single owned wrapper before returning it, so the wrappers follow whichever document is open.
 * SaveDocument picks a storage filter from a table, InsertDocument places a file relative to the
 * model cursor, and ReleaseObjects drops the office objects of the base class and of every
 * wrapper.
 */
#include "office/writer/writer.h"

#include "office/bridge/service_manager.h"
#include "office/core/utilities.h"

#include <filesystem>

namespace office {

namespace {

// Storing formats, by the FileType that names them and their extension. They are tried in
// this order and the last that matches wins, so OpenDocument text wins over the others.
struct SaveFormat {
  const char* FileType;
  const char* Extension;
  // This is the office's filter name, passed to StoreAsURL as FilterName.
  const char* Filter;
};
// For example, with FileType "Word97" and a file name ending in .txt, both rows match. Text comes
// later, so its filter is used and no extension is appended.
constexpr SaveFormat SaveFormats[] = {
    {"Word97", ".doc", "MS Word 97"},   {"Word2007", ".docx", "MS Word 2007 XML"}, {"RTF", ".rtf", "Rich Text Format"},
    {"Text", ".txt", "Text (encoded)"}, {"HTML", ".html", "HTML (StarWriter)"},    {"Writer", ".odt", "writer8"},
};

// The office's control character that ends a paragraph.
constexpr int16_t ParagraphBreak = 0;

}  // namespace

TOOWriter::TOOWriter()
    : FTables(std::make_unique<TOOTables>()),
      FModelCursor(std::make_unique<TOOModelCursor>()),
      FViewCursor(std::make_unique<TOOViewCursor>()),
      FPageStyles(std::make_unique<TOOWriterPageStyles>()),
      FBookmarks(std::make_unique<TOOBookmarks>()),
      FTextFrames(std::make_unique<TOOTextFrames>()),
      FGraphicFrames(std::make_unique<TOOGraphicFrames>()),
      FPrinter(std::make_unique<TOOWriterPrinter>()) {
  // A new document is created from the office's writer factory URL.
  FNewName = "private:factory/swriter";
  FProgType = "writer";
}

// The wrappers are destroyed in the reverse of their construction order.
TOOWriter::~TOOWriter() {
  FPrinter.reset();
  FGraphicFrames.reset();
  FTextFrames.reset();
  FBookmarks.reset();
  FPageStyles.reset();
  FViewCursor.reset();
  FModelCursor.reset();
  FTables.reset();
}

void TOOWriter::ReleaseObjects() {
  TOpenOffice::ReleaseObjects();
  FTables->ReleaseObjects();
  FModelCursor->ReleaseObjects();
  FViewCursor->ReleaseObjects();
  FPageStyles->ReleaseObjects();
  FBookmarks->ReleaseObjects();
  FTextFrames->ReleaseObjects();
  FGraphicFrames->ReleaseObjects();
  FPrinter->ReleaseObjects();
}

void TOOWriter::OpenDocument(const std::string& FileName, TOpenOM OpenMode, TOpenMM Macro) {
  TOpenOffice::OpenDocument(FileName, OpenMode, Macro);
  // Both cursors are moved to the end without expanding, so each starts collapsed after the last
  // character.
  PointAt(*FModelCursor, FDocument.Call("GetText").Call("CreateTextCursor"));
  PointAt(*FViewCursor, FDocument.Call("GetCurrentController").Call("GetViewCursor"));
  CursorObject(*FViewCursor).Call("GotoEnd", {false});
  CursorObject(*FModelCursor).Call("GotoEnd", {false});
}

void TOOWriter::SaveDocument(const std::string& FileName, const std::string& FileType) {
  Variant serviceManager = CreateServiceManager();
  // These defaults apply when neither FileType nor the extension matches any row. In that case the
  // file is stored as OpenDocument text and .odt is appended.
  const char* filter = "writer8";
  const char* extension = ".odt";
  // Both sides are upper-cased, so the extension matches regardless of case.
  std::string fileExtension = UpperCase(FileExtension(FileName));
  for (const SaveFormat& format : SaveFormats) {
    // The loop has no break, so a later matching row overrides an earlier one.
    if (FileType == format.FileType || fileExtension == UpperCase(format.Extension)) {
      filter = format.Filter;
      extension = format.Extension;
    }
  }
  std::string name = FileName;
  // With an empty FileType, "letter.docx" matches the Word2007 row and nothing is appended. With
  // FileType "RTF", "letter" becomes "letter.rtf".
  if (fileExtension != UpperCase(extension)) name += extension;
  Variant properties(std::vector<Variant>{
      MakePropertyValue(serviceManager, "FilterName", filter),
      MakePropertyValue(serviceManager, "Overwrite", true),
  });
  // Overwrite is set to true, so the store replaces an existing file of that name.
  FDocument.Call("StoreAsURL", {FileNameToURL(name), properties});
}

void TOOWriter::InsertDocument(const std::string& FileName, TOpenIP InsertPosition) {
  // The office inserts nothing, and says nothing, for a file that is not there.
  if (!std::filesystem::is_regular_file(FileName)) throw Exception("File not found: " + FileName + ".");
  std::string url = FileNameToURL(FileName);
  Variant noProperties{std::vector<Variant>{}};
  // ModelCursor() is called rather than the field being used directly, so the cursor carries the
  // current document before it is moved and changed.
  TOOModelCursor& cursor = ModelCursor();
  const Variant& cursorObject = CursorObject(cursor);
  // With oipCurrent the cursor stays where it is, and the file goes in at its span.
  if (InsertPosition == oipEnd || InsertPosition == oipEndNewPage) cursor.GotoEnd(false);
  if (InsertPosition == oipEndNewPage) {
    // The file goes into a paragraph of its own that starts a page; the break is not put on
    // the last paragraph already there, which would move that one to the new page instead.
    cursorObject.Call("GetText").Call("InsertControlCharacter", {cursorObject, ParagraphBreak, false});
    cursor.SetBreakType(obtPageBefore);
    // The cursor moves back to the end, into the new paragraph that carries the page break, before
    // the insertion.
    cursor.GotoEnd(false);
  }
  // An empty property list leaves the import options to the office.
  cursorObject.Call("InsertDocumentFromURL", {url, noProperties});
}

void TOOWriter::ReplaceAll(const std::string& SearchString, const std::string& ReplaceString, TOpenRP Param) {
  Variant descriptor = FDocument.Call("CreateReplaceDescriptor");
  descriptor.Set("SearchString", SearchString);
  descriptor.Set("ReplaceString", ReplaceString);
  // Only Param's whole-words and case-sensitive flags are read. Every match in the document is
  // replaced in the one office call.
  descriptor.Set("SearchWords", Param.Contains(orpWholeWords));
  descriptor.Set("SearchCaseSensitive", Param.Contains(orpCaseSensitive));
  FDocument.Call("ReplaceAll", {descriptor});
}

int TOOWriter::PageCount() {
  // The document is refreshed before the controller's page count is read.
  FDocument.Call("Refresh");
  return FDocument.Call("GetCurrentController").Get("PageCount").AsInt();
}

// Each accessor copies in FDocument on every call, so a wrapper fetched before another document
// was opened follows the new one on its next fetch.
TOOTables& TOOWriter::Tables() {
  FTables->FDocument = FDocument;
  return *FTables;
}

TOOModelCursor& TOOWriter::ModelCursor() {
  SetDocument(*FModelCursor, FDocument);
  return *FModelCursor;
}

TOOViewCursor& TOOWriter::ViewCursor() {
  SetDocument(*FViewCursor, FDocument);
  return *FViewCursor;
}

TOOWriterPageStyles& TOOWriter::PageStyles() {
  // Page styles and the printer receive the document through the page-setup owner's helper rather
  // than a field assignment.
  PointAtDocument(*FPageStyles, FDocument);
  return *FPageStyles;
}

TOOWriterPrinter& TOOWriter::Printer() {
  PointAtDocument(*FPrinter, FDocument);
  return *FPrinter;
}

TOOBookmarks& TOOWriter::Bookmarks() {
  FBookmarks->FDocument = FDocument;
  return *FBookmarks;
}

TOOTextFrames& TOOWriter::TextFrames() {
  FTextFrames->FDocument = FDocument;
  return *FTextFrames;
}

TOOGraphicFrames& TOOWriter::GraphicFrames() {
  FGraphicFrames->FDocument = FDocument;
  return *FGraphicFrames;
}

}  // namespace office
