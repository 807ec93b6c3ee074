/*
 * Tests how a Calc document is stored and loaded. CalcSaveTargetFor maps a file name and a file
 * type to the stored name and the export filter, and appends an extension when the name lacks the
 * chosen one. The other tests save the fixture's document, close it, and load each stored file
 * through a separate OpenCalc connection, so their checks see only what the files hold.
 */
#include "office/calc_fixture.h"

#include <fstream>
#include <iterator>

namespace {

using namespace office;
using office_test::CalcTest;
using office_test::TempDir;

// Each row traces one choice. With type "Excel97", "out" becomes out.xls with the Excel 97 filter,
// but "out.ODS" keeps its name and calc8. Lower-case "excel97" matches no type, so "out" falls
// back to out.ods. The dot in my.dir is not taken as an extension.
TEST(CalcSaveTarget, FileTypeAndExtensionChooseFilterAndName) {
  struct Case {
    const char* FileName;
    const char* FileType;
    const char* StoredAs;
    const char* Filter;
  } cases[] = {
      {"out.xls", "", "out.xls", "MS Excel 97"},
      {"out", "Excel97", "out.xls", "MS Excel 97"},
      {"out.XLS", "Calc", "out.XLS.ods", "calc8"},
      {"out.ods", "", "out.ods", "calc8"},
      {"out.ODS", "Excel97", "out.ODS", "calc8"},
      {"out", "", "out.ods", "calc8"},
      {"table.csv", "", "table.csv.ods", "calc8"},
      {"out", "excel97", "out.ods", "calc8"},  // the file type is matched exactly
      {"out.xlsx", "", "out.xlsx", "Calc MS Excel 2007 XML"},
      {"out", "Excel2007", "out.xlsx", "Calc MS Excel 2007 XML"},
      {"out.xls", "Excel2007", "out.xls.xlsx", "Calc MS Excel 2007 XML"},
      {"/tmp/my.dir/out", "", "/tmp/my.dir/out.ods", "calc8"},
  };
  for (const Case& c : cases) {
    CalcSaveTarget target = CalcSaveTargetFor(c.FileName, c.FileType);
    EXPECT_EQ(target.FileName, c.StoredAs) << c.FileName << " / " << c.FileType;
    EXPECT_EQ(target.Filter, c.Filter) << c.FileName << " / " << c.FileType;
  }
}

// Reads the whole file as raw bytes so a binary marker can be searched; a file that cannot be
// opened reads as empty and gives false.
bool FileContains(const std::string& path, const std::string& text) {
  std::ifstream in(path, std::ios::binary);
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return content.find(text) != std::string::npos;
}

// Each format is written as itself, and the office reads the content back from the file.
TEST_F(CalcTest, SavedDocumentsReopenInEachFormat) {
  TempDir dir;
  TOOCalcSheet& sheet = calc.Sheets().Items(0);
  sheet.SetName("Данные");
  sheet.Cell(0, 0).SetAsText("Канал-1");
  sheet.Cell(1, 0).SetAsNumber(21.5);
  struct Case {
    const char* Name;
    const char* FileType;
    const char* StoredAs;
    const char* Marker;  // found only in a file of that format
  } cases[] = {
      {"a", "", "a.ods", "application/vnd.oasis.opendocument.spreadsheet"},
      {"b.xls", "", "b.xls", "\xD0\xCF\x11\xE0"},
      {"c", "Excel97", "c.xls", "\xD0\xCF\x11\xE0"},
      {"d.xlsx", "", "d.xlsx", "[Content_Types].xml"},
      {"e table.csv", "", "e table.csv.ods", "application/vnd.oasis.opendocument.spreadsheet"},
  };
  for (const Case& c : cases) calc.SaveDocument(dir.Path(c.Name), c.FileType);
  // The last name stored is the document's own: close it so that each file is loaded anew.
  calc.CloseDocument();
  // A fresh blank hidden document keeps the fixture's calc holding an open document while the
  // stored files are checked.
  calc.OpenDocument("", {oomHidden});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::string stored = dir.Path(c.StoredAs);
    // ASSERT ends the whole test, not only this case, when a file lacks its marker.
    ASSERT_TRUE(FileContains(stored, c.Marker));
    office_test::OpenCalc reopened;
    reopened.SetConnect(true);
    reopened.OpenDocument(stored, {oomHidden});
    EXPECT_EQ(reopened.Sheets().Items(0).Name(), "Данные");
    EXPECT_EQ(reopened.CellObj(0, 0, 0).Call("GetString").AsString(), "Канал-1");
    EXPECT_EQ(reopened.CellObj(0, 1, 0).Call("GetValue").AsDouble(), 21.5);
    reopened.CloseDocument();
  }
}

// A POSIX path may begin with two slashes and is still a local path.
TEST_F(CalcTest, APathWithALeadingDoubleSlashIsStoredAndReopened) {
  TempDir dir;
  calc.Sheets().Items(0).Cell(0, 0).SetAsText("slashes");
  // Prefixing a slash to the absolute temp path gives one that starts with two slashes, which the
  // assertion confirms.
  std::string path = "/" + dir.Path("slashes.ods");
  ASSERT_EQ(path.rfind("//", 0), 0u);
  calc.SaveDocument(path, "");
  // The file lands at the single-slash path, so both spellings name the same local file.
  EXPECT_TRUE(std::filesystem::exists(dir.Path("slashes.ods")));
  calc.CloseDocument();
  calc.OpenDocument(path, {oomHidden});
  EXPECT_EQ(calc.Sheets().Items(0).Cell(0, 0).AsText(), "slashes");
}

TEST(CalcOpen, ACsvFileOpensAsASpreadsheet) {
  TempDir dir;
  std::string path = dir.Path("log data.csv");
  // The temporary stream is flushed and closed at the end of this statement, before the office
  // opens the file.
  std::ofstream(path) << "Time,T1\n1,20.5\n2,21\n";
  office_test::OpenCalc calc;
  calc.SetConnect(true);
  calc.OpenDocument(path, {oomHidden});
  TOOCalcSheet& sheet = calc.Sheets().Items(0);
  EXPECT_EQ(sheet.CellRangeByName("A1:B3").AsArray(),
            (CellArray{{std::string("Time"), std::string("T1")}, {1.0, 20.5}, {2.0, 21.0}}));
  calc.CloseDocument();
}

}  // namespace
