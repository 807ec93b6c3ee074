/*
 * Tests that printing to a file writes a PDF with the expected page count, for a text document and
 * for a spreadsheet. PrintedPages keeps polling pdfinfo, because the office may still be writing
 * the file when Print returns. The fixture's SetUp stops a test early whenever PrintingProblem
 * reports anything.
 */
#include "office/calc_fixture.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

using namespace office;

// The number of pages of a PDF file, waiting up to a minute for the office to finish writing
// it; 0 when no complete PDF appears.
int PrintedPages(const std::string& path) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  do {
    FILE* pipe = popen(("pdfinfo '" + path + "' 2>/dev/null").c_str(), "r");
    char line[256];
    int pages = 0;
    while (pipe && fgets(line, sizeof line, pipe)) std::sscanf(line, "Pages: %d", &pages);
    // Only a successful pdfinfo exit with a positive page count is accepted; a partly written file
    // fails and is tried again 200 ms later.
    if (pipe && pclose(pipe) == 0 && pages > 0) return pages;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  } while (std::chrono::steady_clock::now() < deadline);
  return 0;
}

class PrintTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_EQ(office_test::PrintingProblem(), ""); }
  office_test::TempDir dir;
};

TEST_F(PrintTest, TextDocumentPrintsToAFileWithTheChosenPages) {
  TOOWriter writer;
  writer.SetConnect(true);
  writer.OpenDocument("", {oomHidden});
  Variant cursor = CursorOwner::CursorObject(writer.ModelCursor());
  Variant text = cursor.Call("GetText");
  for (int page = 1; page <= 4; ++page) {
    if (page > 1) {
      text.Call("InsertControlCharacter", {cursor, 0, false});
      cursor.Set("BreakType", 4);  // a page break before the new paragraph
    }
    text.Call("InsertString", {cursor, "Page " + std::to_string(page), false});
  }
  TOOWriterPrinter& printer = writer.Printer();
  // The range is stored now but reaches Print only when optPages is among the options.
  printer.SetPages("2-3");

  printer.SetFileName(dir.Path("all pages.pdf"));
  printer.Print({optFileName});
  // Without optPages all four pages print, despite the range set above.
  EXPECT_EQ(PrintedPages(dir.Path("all pages.pdf")), 4);

  printer.SetFileName(dir.Path("two pages.pdf"));
  printer.Print({optFileName, optPages});
  EXPECT_EQ(PrintedPages(dir.Path("two pages.pdf")), 2);
  writer.CloseDocument();
}

TEST_F(PrintTest, SpreadsheetPrintsToAFile) {
  office_test::OpenCalc calc;
  calc.SetConnect(true);
  calc.OpenDocument("", {oomHidden});
  Variant sheet = calc.SheetObj(0);
  sheet.Call("GetCellRangeByName", {"A1"}).Call("SetString", {"first page"});
  sheet.Call("GetCellRangeByName", {"A60"}).Call("SetString", {"second page"});
  // Row index 40 starts a new page, so the two filled cells fall on separate pages.
  sheet.Call("GetRows").Call("GetByIndex", {40}).Set("IsStartOfNewPage", true);
  TOOCalcPrinter& printer = calc.Printer();
  printer.SetFileName(dir.Path("sheet.pdf"));
  printer.Print({optFileName});
  EXPECT_EQ(PrintedPages(dir.Path("sheet.pdf")), 2);
  calc.CloseDocument();
}

}  // namespace
