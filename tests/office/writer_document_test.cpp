/*
 * Tests a hidden text document as a whole: writing into it, saving it under various names and
 * filter types, reopening stored files, inserting another stored document at three positions, and
 * replacing text with search options. Writer exposes the protected document so results are read
 * straight from its body text. Saved files are checked by their first bytes or by strings found
 * inside them, and each reopened file gets its own wrapper.
 */
#include "office/office_fixture.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

using namespace office;
using office_test::TempDir;

std::string ReadFile(const std::string& path) {
  // Reads the whole file as raw bytes; a file that cannot be opened yields an empty string.
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string BodyText(const Variant& document) { return document.Call("GetText").Call("GetString").AsString(); }

// The text-document wrapper with its document in reach of the tests.
class Writer : public TOOWriter {
public:
  const Variant& Document() const { return FDocument; }
};

// A new hidden text document.
class WriterDocumentTest : public ::testing::Test {
protected:
  void SetUp() override {
    writer.SetConnect(true);
    writer.OpenDocument("", {oomHidden});
  }
  void TearDown() override {
    // Closes only while the wrapper still holds a document object.
    if (!Document().IsEmpty()) writer.CloseDocument();
  }
  const Variant& Document() const { return writer.Document(); }

  Writer writer;
  TempDir dir;
};

TEST_F(WriterDocumentTest, NewDocumentHasItsCursorsAtTheEnd) {
  EXPECT_TRUE(Document().Call("SupportsService", {"com.sun.star.text.TextDocument"}).AsBool());
  writer.ModelCursor().SetText("Hello");
  writer.ModelCursor().GotoEnd(false);
  writer.ModelCursor().SetText(" world");
  EXPECT_EQ(BodyText(Document()), "Hello world");
  EXPECT_EQ(writer.PageCount(), 1);
}

TEST_F(WriterDocumentTest, SaveChoosesFilterAndExtension) {
  writer.ModelCursor().SetText("Stored text");
  struct Case {
    const char* name;
    const char* fileType;
    const char* stored;
    std::string head;  // the first bytes of the stored file
  };
  const std::string zip = "PK\x03\x04";
  // With no type given, the name's extension picks the filter, compared without case, so
  // report.DOC keeps its name. A type adds its extension to a bare name. An unknown extension, or
  // one that differs from the type, gets .odt appended: notes.csv becomes notes.csv.odt, and
  // report.doc saved as Writer becomes report.doc.odt.
  const Case cases[] = {
      {"report.DOC", "", "report.DOC", "\xD0\xCF\x11\xE0"},
      {"report", "Word97", "report.doc", "\xD0\xCF\x11\xE0"},
      {"report", "Writer", "report.odt", zip},
      {"report.doc", "Writer", "report.doc.odt", zip},  // OpenDocument text wins
      {"plain.odt", "", "plain.odt", zip},
      {"notes.csv", "", "notes.csv.odt", zip},
      {"report.docx", "", "report.docx", zip},
      {"report", "Word2007", "report.docx", zip},
      {"letter.rtf", "", "letter.rtf", "{\\rtf"},
      {"letter.txt", "", "letter.txt", "\xEF\xBB\xBFStored text"},  // UTF-8
      {"page.html", "", "page.html", "<!DOCTYPE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " as \"" + c.fileType + "\"");
    writer.SaveDocument(dir.Path(c.name), c.fileType);
    std::string stored = dir.Path(c.stored);
    ASSERT_TRUE(std::filesystem::exists(stored));
    EXPECT_TRUE(office_test::FileStartsWith(stored, c.head));
    // Removing each stored file stops a later case, such as the second report.docx, from passing
    // on a file left by an earlier one.
    std::filesystem::remove(stored);
  }
  writer.SaveDocument(dir.Path("again.odt"), "");
  EXPECT_NE(ReadFile(dir.Path("again.odt")).find("application/vnd.oasis.opendocument.text"), std::string::npos);
  writer.SaveDocument(dir.Path("again.docx"), "");
  EXPECT_NE(ReadFile(dir.Path("again.docx")).find("word/document.xml"), std::string::npos);
}

TEST_F(WriterDocumentTest, StoredDocumentsReopenWithTheirText) {
  for (const char* name : {"reopen.odt", "reopen.doc", "reopen.docx"}) {
    SCOPED_TRACE(name);
    {
      // The storing wrapper lives in its own scope, so it is closed and destroyed before the same
      // file is opened again.
      Writer stored;
      stored.SetConnect(true);
      stored.OpenDocument("", {oomHidden});
      stored.ModelCursor().SetText("Кириллица and Latin");
      stored.SaveDocument(dir.Path(name), "");
      stored.CloseDocument();
    }
    Writer reopened;
    reopened.SetConnect(true);
    reopened.OpenDocument(dir.Path(name), {oomHidden});
    EXPECT_EQ(BodyText(reopened.Document()), "Кириллица and Latin");
    // The model cursor stands at the end of the opened text.
    reopened.ModelCursor().SetText("!");
    EXPECT_EQ(BodyText(reopened.Document()), "Кириллица and Latin!");
    reopened.CloseDocument();
  }
}

// A stored document with one paragraph "INSERTED".
std::string InsertedFile(const TempDir& dir) {
  TOOWriter source;
  source.SetConnect(true);
  source.OpenDocument("", {oomHidden});
  source.ModelCursor().SetText("INSERTED");
  std::string path = dir.Path("inserted.odt");
  source.SaveDocument(path, "");
  source.CloseDocument();
  return path;
}

TEST_F(WriterDocumentTest, InsertDocumentAtItsThreePositions) {
  std::string inserted = InsertedFile(dir);
  struct Case {
    TOpenIP position;
    const char* text;
    int pages;
  };
  const Case cases[] = {
      {oipCurrent, "INSERTEDAlpha", 1},
      {oipEnd, "AlphaINSERTED", 1},
      {oipEndNewPage, "AlphaINSERTED", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.position));
    writer.ModelCursor().GotoStart(false);
    writer.ModelCursor().GotoEnd(true);
    // Each round rebuilds the body as "Alpha" with the cursor at its start and no page break, so
    // only the insert position decides the text and the page count.
    writer.ModelCursor().SetText("Alpha");
    writer.ModelCursor().GotoStart(false);
    writer.ModelCursor().SetBreakType(obtNone);
    writer.InsertDocument(inserted, c.position);
    std::string text = BodyText(Document());
    // Paragraph breaks, which read back as \n, are erased so that only the order of the two texts
    // is compared.
    text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(writer.PageCount(), c.pages);
  }
  // On a new page: the inserted text starts the second page, the old text stays on the first.
  writer.ViewCursor().JumpToPage(2);
  writer.ViewCursor().JumpToStartOfPage();
  writer.ViewCursor().GotoEnd(true);
  EXPECT_EQ(writer.ViewCursor().Text(), "INSERTED");

  try {
    writer.InsertDocument(dir.Path("missing.odt"), oipEnd);
    ADD_FAILURE() << "a missing file was inserted";
  } catch (const Exception& e) {
    // The message quotes the path exactly as given, followed by a period.
    EXPECT_EQ(std::string(e.what()), "File not found: " + dir.Path("missing.odt") + ".");
  }
}

TEST_F(WriterDocumentTest, ReplaceAllWithItsOptions) {
  struct Case {
    TOpenRP param;
    const char* result;
  };
  // Without options, every cat is replaced regardless of case and inside words. Case sensitivity
  // spares "Cat", and whole words spare the two cats inside "catcatcher".
  const Case cases[] = {
      {{}, "dog dog dog dogdogcher"},
      {{orpCaseSensitive}, "dog dog Cat dogdogcher"},
      {{orpWholeWords}, "dog dog dog catcatcher"},
      {{orpWholeWords, orpCaseSensitive}, "dog dog Cat catcatcher"},
  };
  for (const Case& c : cases) {
    writer.ModelCursor().GotoStart(false);
    writer.ModelCursor().GotoEnd(true);
    writer.ModelCursor().SetText("cat cat Cat catcatcher");
    writer.ReplaceAll("cat", "dog", c.param);
    EXPECT_EQ(BodyText(Document()), c.result);
  }
}

}  // namespace
