/*
 * Tests writing page-style header and footer texts through model cursors, for spreadsheets and for
 * a text document, and checks what reaches a stored file or a printed PDF. Parts and RawStyle read
 * a spreadsheet page style straight from the office object, bypassing the wrappers. Documents are
 * saved into the fixture's temporary directory, closed, and reopened before reading back.
 * PrintedText runs pdfinfo and pdftotext to get the page count and text of a PDF.
 */
#include "office/calc_fixture.h"

#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

using namespace office;

// Returns the message of an Exception raised by the action, or "no exception" when it completes.
std::string Message(const std::function<void()>& action) {
  try {
    action();
  } catch (const Exception& e) {
    return e.what();
  }
  return "no exception";
}

// The texts of the three parts of a spreadsheet page style's header or footer content.
std::vector<std::string> Parts(const Variant& style, const char* content) {
  // content is a property name such as "RightPageHeaderContent"; the result is always ordered
  // left, centre, right.
  Variant c = style.Call("GetPropertyValue", {content});
  return {c.Call("GetLeftText").Call("GetString").AsString(), c.Call("GetCenterText").Call("GetString").AsString(),
          c.Call("GetRightText").Call("GetString").AsString()};
}

class CalcHeaderFooterTest : public office_test::CalcTest {
protected:
  Variant RawStyle(const std::string& name) {
    return calc.Document().Get("StyleFamilies").Call("GetByName", {"PageStyles"}).Call("GetByName", {name});
  }

  TOOCalcPageStyles& Styles() { return calc.PageStyles(); }
  // Holds the saved documents and PDFs of each test.
  office_test::TempDir dir;
};

// Every part written through the cursor, also the last one, which the cursor is never moved
// away from, is in the stored document.
TEST_F(CalcHeaderFooterTest, PartsWrittenThroughTheCursorAreStored) {
  TOOCalcPageStyle& style = Styles().ItemsByName("Default");
  style.ModelCursor(ochRightPageHeaderLeft).SetText("left head");
  style.ModelCursor(ochRightPageHeaderCenter).SetText("centre head");
  style.ModelCursor(ochRightPageFooterCenter).SetText("centre foot");
  style.ModelCursor(ochRightPageHeaderRight).SetText("right head");
  // The last cursor asked for; its text and bold weight are written with no later cursor call, and
  // the stored check below covers exactly that case.
  TOOModelCursor& cursor = style.ModelCursor(ochRightPageFooterRight);
  cursor.SetText("bold foot");
  cursor.Font().SetWeight(150);
  std::string path = dir.Path("headers.ods");
  calc.SaveDocument(path, "");
  calc.CloseDocument();

  // Reading back from the reopened file shows what the save kept, not what the open document still
  // holds in memory.
  calc.SetConnect(true);
  calc.OpenDocument(path, {oomHidden});
  Variant stored = RawStyle("Default");
  EXPECT_EQ(Parts(stored, "RightPageHeaderContent"),
            (std::vector<std::string>{"left head", "centre head", "right head"}));
  EXPECT_EQ(Parts(stored, "RightPageFooterContent")[1], "centre foot");
  EXPECT_EQ(Parts(stored, "RightPageFooterContent")[2], "bold foot");
  Variant footRight = stored.Call("GetPropertyValue", {"RightPageFooterContent"}).Call("GetRightText");
  Variant span = footRight.Call("CreateTextCursor");
  // GotoEnd(true) extends the selection to the end of the right footer text, so CharWeight reads
  // the weight of the written span.
  span.Call("GotoEnd", {true});
  EXPECT_EQ(span.Get("CharWeight").AsInt(), 150);
}

// The collection's one style wrapper is re-pointed by every Items call; a cursor got before
// keeps writing into its own style, and a cursor asked for anew stands in the new one.
TEST_F(CalcHeaderFooterTest, CursorsStayWithTheirStyle) {
  Styles().Append("Second");
  // The new style's left and right header texts are captured first, so the check below can require
  // that only the centre part changed.
  std::vector<std::string> secondBefore = Parts(RawStyle("Second"), "RightPageHeaderContent");
  TOOModelCursor& first = Styles().ItemsByName("Default").ModelCursor(ochRightPageHeaderCenter);
  first.SetText("first");
  // Items is called for another style between the two writes through first, yet first must still
  // write into Default.
  Styles().ItemsByName("Second").SetLandscape(true);
  first.SetText("first again");
  Styles().ItemsByName("Second").ModelCursor(ochRightPageHeaderCenter).SetText("second");

  EXPECT_EQ(Parts(RawStyle("Default"), "RightPageHeaderContent")[1], "first again");
  std::vector<std::string> second = Parts(RawStyle("Second"), "RightPageHeaderContent");
  EXPECT_EQ(second, (std::vector<std::string>{secondBefore[0], "second", secondBefore[2]}));
}

TEST_F(CalcHeaderFooterTest, NoCursorOutsideTheTwelveParts) {
  // Asking for the ochNone kind raises an Exception instead of returning a cursor.
  EXPECT_EQ(Message([&] { Styles().Items(0).ModelCursor(ochNone); }), "Cursor type \"ohfNone\" only for internal use.");
}

// The number of pages of a PDF file and its text, once the office has written it.
std::string PrintedText(const std::string& path, int* pages) {
  *pages = 0;
  // Polls pdfinfo up to 300 times, 200 ms apart (about one minute), until it reports a page count;
  // pages stays 0 if it never does.
  for (int attempt = 0; attempt < 300 && *pages == 0; ++attempt) {
    FILE* info = popen(("pdfinfo '" + path + "' 2>/dev/null").c_str(), "r");
    char line[256];
    while (info && fgets(line, sizeof line, info)) std::sscanf(line, "Pages: %d", pages);
    if (info) pclose(info);
    if (*pages == 0) usleep(200000);
  }
  std::string text;
  // The "-" argument sends pdftotext's text to standard output; the result is an empty string when
  // the pipe cannot be opened.
  FILE* pipe = popen(("pdftotext '" + path + "' - 2>/dev/null").c_str(), "r");
  char buffer[256];
  while (pipe && fgets(buffer, sizeof buffer, pipe)) text += buffer;
  if (pipe) pclose(pipe);
  return text;
}

// A spreadsheet's page fields have no numbering type; they are inserted all the same and print
// the page numbers, also from the stored document.
TEST_F(CalcHeaderFooterTest, PageNumberAndCountArePrintedInTheFooter) {
  TOOCalcPageStyle& style = Styles().ItemsByName("Default");
  TOOModelCursor& footer = style.ModelCursor(ochRightPageFooterCenter);
  footer.SetText("Sheet page ");
  // GotoEnd(false) moves the collapsed cursor past the text just set, so the page number field is
  // inserted after "Sheet page ".
  footer.GotoEnd(false);
  footer.InsertPageNumber();
  TOOModelCursor& right = style.ModelCursor(ochRightPageFooterRight);
  right.SetText("pages: ");
  right.GotoEnd(false);
  right.InsertPageCount();
  TOOCalcSheet& sheet = calc.Sheets().Items(0);
  sheet.Cell(0, 0).SetAsText("first page");
  // This second cell lies far from the first, so the sheet prints on more than one page, which the
  // ASSERT on pages below needs.
  sheet.Cell(0, 150).SetAsText("a later page");
  std::string path = dir.Path("numbered.ods");
  calc.SaveDocument(path, "");
  calc.CloseDocument();

  calc.SetConnect(true);
  calc.OpenDocument(path, {oomHidden});
  calc.ExportToPDF(dir.Path("numbered.pdf"));
  int pages = 0;
  std::string printed = PrintedText(dir.Path("numbered.pdf"), &pages);
  ASSERT_GE(pages, 2);
  // Every page from 1 to the page count must show its own number after "Sheet page ", and the
  // count itself must follow "pages: ".
  for (int page = 1; page <= pages; ++page)
    EXPECT_NE(printed.find("Sheet page " + std::to_string(page)), std::string::npos)
        << "page " << page << " is not numbered in:\n"
        << printed;
  EXPECT_NE(printed.find("pages: " + std::to_string(pages)), std::string::npos) << printed;
}

TEST(WriterHeaderFooterTest, HeaderWithPageNumberAndFooterArePrintedAndStored) {
  // The test needs PrintingProblem to report nothing before it prints; otherwise it stops with
  // that report.
  ASSERT_EQ(office_test::PrintingProblem(), "");
  office_test::TempDir dir;
  TOOWriter writer;
  writer.SetConnect(true);
  writer.OpenDocument("", {oomHidden});
  Variant body = CursorOwner::CursorObject(writer.ModelCursor());
  Variant text = body.Call("GetText");
  // Three body paragraphs, each after the first preceded by a page break, so the header must print
  // page numbers 1, 2 and 3.
  for (int page = 1; page <= 3; ++page) {
    if (page > 1) {
      text.Call("InsertControlCharacter", {body, 0, false});
      body.Set("BreakType", 4);  // a page break before the new paragraph
    }
    text.Call("InsertString", {body, "body of page " + std::to_string(page), false});
  }

  TOOWriterPageStyle& style = writer.PageStyles().ItemsByName("Standard");
  EXPECT_EQ(Message([&] { style.ModelCursor(owhNone); }), "Cursor type \"owhNone\" only for internal use.");
  // Header and footer are switched on before their cursors are asked for and written.
  style.SetHeaderIsOn(true);
  style.SetFooterIsOn(true);
  TOOModelCursor& header = style.ModelCursor(owhHeader);
  header.SetText("Page ");
  header.GotoEnd(false);
  header.InsertPageNumber();
  style.ModelCursor(owhFooter).SetText("the footer");

  writer.Printer().SetFileName(dir.Path("printed.pdf"));
  writer.Printer().Print({optFileName});
  int pages = 0;
  std::string printed = PrintedText(dir.Path("printed.pdf"), &pages);
  // Exactly one page per body paragraph.
  EXPECT_EQ(pages, 3);
  for (const char* text : {"Page 1", "Page 2", "Page 3", "the footer"})
    EXPECT_NE(printed.find(text), std::string::npos) << text << " is not in:\n" << printed;

  std::string path = dir.Path("headers.odt");
  writer.SaveDocument(path, "");
  writer.CloseDocument();
  writer.SetConnect(true);
  writer.OpenDocument(path, {oomHidden});
  TOOWriterPageStyle& stored = writer.PageStyles().ItemsByName("Standard");
  EXPECT_TRUE(stored.HeaderIsOn());
  TOOModelCursor& footer = stored.ModelCursor(owhFooter);
  // GotoEnd(true) selects the footer text, so Text() returns all of it.
  footer.GotoEnd(true);
  EXPECT_EQ(footer.Text(), "the footer");
  TOOModelCursor& storedHeader = stored.ModelCursor(owhHeader);
  storedHeader.GotoEnd(true);
  // The page field prints a number after "Page ", so only the prefix is checked; rfind from
  // position 0 matches only at the start.
  EXPECT_EQ(storedHeader.Text().rfind("Page ", 0), 0u) << storedHeader.Text();
  writer.CloseDocument();
}

}  // namespace
