/*
 * Checks the office helpers that work without an open document: turning local and network paths
 * into percent-encoded file URLs, comparing such URLs, naming spreadsheet cells from zero-based
 * column and row, converting colors between host and suite byte order, and building a named
 * property value through a service manager. The path and cell-name tests stream the input after a
 * failed expectation so that the failing row is named.
 */
#include "office/office_fixture.h"

#include <filesystem>

namespace {

using office::ColRowToCellName;
using office::FileNameToURL;
using office::SameFileURL;

// Backslashes become slashes; space, percent, hash and question mark are percent-encoded;
// non-ASCII letters become their UTF-8 bytes, percent-encoded; and a leading double backslash
// becomes the URL host.
TEST(FileNameToURL, WindowsAndLinuxPaths) {
  struct Case {
    const char* path;
    const char* url;
  } cases[] = {
      {R"(C:\My Docs\a.ods)", "file:///C:/My%20Docs/a.ods"},
      {R"(C:\out\report.pdf)", "file:///C:/out/report.pdf"},
      {"/home/u/My Docs/a.ods", "file:///home/u/My%20Docs/a.ods"},
      {"/tmp/100%/a#1.ods", "file:///tmp/100%25/a%231.ods"},
      {"/tmp/what?.odt", "file:///tmp/what%3F.odt"},
      {"/tmp/отчёт.ods", "file:///tmp/%D0%BE%D1%82%D1%87%D1%91%D1%82.ods"},
      {"/tmp/a-b_c~d.e:f", "file:///tmp/a-b_c~d.e:f"},
      {R"(\\server\share\x.ods)", "file://server/share/x.ods"},
      // A POSIX path that begins with // is local.
      {"//tmp/x.ods", "file:///tmp/x.ods"},
      {"///tmp//x.ods", "file:///tmp//x.ods"},
  };
  for (const Case& c : cases) EXPECT_EQ(FileNameToURL(c.path), c.url) << c.path;
}

TEST(FileNameToURL, RelativePathIsTakenFromTheCurrentDirectory) {
  std::string cwd = std::filesystem::current_path().string();
  EXPECT_EQ(FileNameToURL("sub/a.ods"), FileNameToURL(cwd + "/sub/a.ods"));
}

TEST(SameFileURL, CaseMattersExceptOnWindowsDrives) {
  // An escape matches the character it encodes, and the case of hex digits does not matter.
  // Letters in a POSIX path keep their case, while a URL with a drive letter compares without
  // case, down to the extension.
  EXPECT_TRUE(SameFileURL("file:///tmp/a%20b.ods", "file:///tmp/a b.ods"));
  EXPECT_TRUE(SameFileURL("file:///tmp/a%2Fb", "file:///tmp/a%2fb"));
  EXPECT_FALSE(SameFileURL("file:///tmp/A.ods", "file:///tmp/a.ods"));
  EXPECT_TRUE(SameFileURL("file:///C:/Docs/A.ods", "file:///c:/docs/a.ODS"));
  EXPECT_FALSE(SameFileURL("file:///tmp/a.ods", "file:///tmp/a.odt"));
}

TEST(ColRowToCellName, NamesCells) {
  struct Case {
    int col, row;
    const char* name;
  } cases[] = {
      {0, 0, "A1"},   {25, 1, "Z2"},   {26, 0, "AA1"},   {27, 9, "AB10"},  {51, 0, "AZ1"},
      {52, 4, "BA5"}, {701, 0, "ZZ1"}, {702, 0, "AAA1"}, {703, 2, "AAB3"}, {16383, 1048575, "XFD1048576"},
  };
  // Columns count in base 26 with no zero digit: A to Z are 0 to 25, 26 is AA, 701 is ZZ and 702
  // starts AAA. Rows print one higher.
  for (const Case& c : cases) EXPECT_EQ(ColRowToCellName(c.col, c.row), c.name) << c.col;
}

TEST(ColRowToCellName, NegativeColumnOrRowIsRefused) {
  EXPECT_THROW(ColRowToCellName(-1, 0), office::Exception);
  EXPECT_THROW(ColRowToCellName(0, -1), office::Exception);
}

TEST(Color, ConversionExchangesRedAndBlueAndDropsTheHighByte) {
  struct Case {
    office::TColor host;
    int32_t suite;
  } cases[] = {
      {0x000000FF, 0x00FF0000},                            // red
      {0x0000FF00, 0x0000FF00},                            // green keeps its place
      {0x00FF0000, 0x000000FF},                            // blue
      {0x00123456, 0x00563412}, {0xFF000000, 0x00000000},  // the high byte is dropped
  };
  for (const Case& c : cases) {
    EXPECT_EQ(office::SuiteColor(c.host), c.suite);
    // The reverse conversion only restores the low three bytes, so it is compared with the high
    // byte masked off; -1 comes back as 0x00FFFFFF.
    EXPECT_EQ(office::HostColor(c.suite), c.host & 0x00FFFFFF);
  }
  EXPECT_EQ(office::HostColor(-1), 0x00FFFFFFu);
}

TEST(MakePropertyValue, SetsNameAndValue) {
  office::Variant sm = office::CreateServiceManager();
  office::Variant pv = office::MakePropertyValue(sm, "Hidden", true);
  EXPECT_EQ(pv.TypeName(), "com.sun.star.beans.PropertyValue");
  EXPECT_EQ(pv.Get("Name").AsString(), "Hidden");
  EXPECT_TRUE(pv.Get("Value").AsBool());
}

}  // namespace
