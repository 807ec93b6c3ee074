/*
 * Checks single cells, cell ranges, merging and splitting, and the table cursor of a Writer table,
 * comparing the library's view with the office's table read directly through the `table` variant.
 * Cells are addressed by column then row, zero-based, or by name; the tests rely on the fixture
 * inserting a fresh 4-by-5 table "Grid" before each one.
 */
#include "office/office_fixture.h"

namespace {

using namespace office;
using office_test::TempDir;

// Makes the cursor's underlying office object reachable, so tests can tell whether two cursor
// wrappers share it.
struct Owner : CursorOwner {
  using CursorOwner::CursorObject;
};

class Writer : public TOOWriter {
public:
  // The office's table of that name.
  Variant Table(const std::string& name) const { return FDocument.Call("GetTextTables").Call("GetByName", {name}); }
};

// The names of every cell the office reports for the table, in its order; merged-away cells are
// absent and split-off cells appear.
std::vector<std::string> CellNames(const Variant& table) {
  std::vector<std::string> names;
  for (const Variant& name : table.Call("GetCellNames").AsArray()) names.push_back(name.AsString());
  return names;
}

// A hidden text document with a table "Grid" of 4 columns and 5 rows.
class TableCellsTest : public ::testing::Test {
protected:
  void SetUp() override {
    writer.SetConnect(true);
    writer.OpenDocument("", {oomHidden});
    writer.Tables().Insert(4, 5, "Grid", writer.ModelCursor());
    table = writer.Table("Grid");
  }
  void TearDown() override { writer.CloseDocument(); }
  TOOTable& Grid() { return writer.Tables().ItemsByName("Grid"); }
  // A property of the text in one cell, read past the library.
  Variant TextProperty(const std::string& cell, const char* property) {
    // Selecting from the cursor to the end covers all the cell's text, so the property read is
    // that of the text written in the cell.
    Variant cursor = table.Call("GetCellByName", {cell}).Call("CreateTextCursor");
    cursor.Call("GotoEnd", {true});
    return cursor.Get(property);
  }

  Writer writer;
  TempDir dir;
  Variant table;
};

TEST_F(TableCellsTest, CellsByPositionAndName) {
  // Column 1 and row 2 give B3: column letter B, row number 3.
  TOOWriterCell& cell = Grid().Cell(1, 2);
  EXPECT_EQ(cell.RangeName(), "B3");
  cell.SetAsText("text");
  EXPECT_EQ(cell.DataType(), odtText);
  EXPECT_EQ(table.Call("GetCellByName", {"B3"}).Call("GetString").AsString(), "text");

  TOOWriterCell& number = Grid().CellByName("C4");
  EXPECT_EQ(number.RangeName(), "C4");
  number.SetAsNumber(2.5);
  EXPECT_EQ(number.DataType(), odtNumber);
  EXPECT_DOUBLE_EQ(Grid().Cell(2, 3).AsNumber(), 2.5);
  Grid().Cell(3, 3).SetAsDate(45000.5);
  EXPECT_DOUBLE_EQ(Grid().CellByName("D4").AsDate(), 45000.5);
  // The formula refers to C4, which holds 2.5, so the result reads as the number 5.
  Grid().Cell(3, 4).SetAsFormula("<C4>*2");
  EXPECT_DOUBLE_EQ(Grid().Cell(3, 4).AsNumber(), 5.0);
  EXPECT_EQ(Grid().Cell(3, 4).DataType(), odtFormula);
  // An untouched cell reports empty, not text.
  EXPECT_EQ(Grid().Cell(0, 0).DataType(), odtEmpty);
}

TEST_F(TableCellsTest, FontOnTheTextAndBorderOnTheCell) {
  TOOWriterCell& cell = Grid().Cell(1, 1);
  cell.SetAsText("bold");
  cell.Font().SetWeight(150);
  cell.Font().SetColor(0x000000FF);
  cell.Para().SetHoriAlignment(ophCenter);
  const TOpenBorderLine line{0x00FF0000, 0, 53, 0};
  cell.Border().SetLeft(line);
  cell.SetBackColor(0x0000FF00);
  cell.SetVertAlignment(ofvoCenter);

  EXPECT_EQ(TextProperty("B2", "CharWeight").AsDouble(), 150.0);
  // The host value 0x000000FF is stored by the office with its bytes reversed.
  EXPECT_EQ(TextProperty("B2", "CharColor").AsInt(), 0xFF0000);  // the office's order
  // 3 is the office's number for centred paragraphs, set as ophCenter.
  EXPECT_EQ(TextProperty("B2", "ParaAdjust").AsInt(), 3);
  // The neighbouring cell keeps the normal weight, so the font reached only B2's text.
  EXPECT_EQ(TextProperty("C2", "CharWeight").AsDouble(), 100.0);
  Variant b2 = table.Call("GetCellByName", {"B2"});
  EXPECT_EQ(b2.Get("LeftBorder").Get("Color").AsInt(), 0x0000FF);
  EXPECT_EQ(b2.Get("BackColor").AsInt(), 0x00FF00);
  EXPECT_EQ(b2.Get("VertOrient").AsInt(), 2);
  EXPECT_EQ(Grid().CellByName("B2").Border().Left(), line);
  EXPECT_EQ(Grid().CellByName("B2").BackColor(), 0x0000FF00u);
}

TEST_F(TableCellsTest, RangeFormattedThroughItsCursor) {
  // The arguments are left column, top row, right column, bottom row: columns 0 to 2 are A to C
  // and rows 1 to 2 are rows 2 and 3.
  TOOWriterCellRange& range = Grid().CellRange(0, 1, 2, 2);
  EXPECT_EQ(range.RangeName(), "A2:C3");
  range.SetAsArray({{1.0, std::string("two"), 3.0}, {4.0, 5.0, CellValue()}});
  range.Font().SetPosture(ofpItalic);
  range.SetBackColor(0x00FFFF00);
  // Every cell of the range takes italic, 2 in the office's numbering, while cells just outside it
  // in each direction stay upright.
  for (const char* name : {"A2", "C2", "B3", "C3"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(TextProperty(name, "CharPosture").AsInt(), 2);
  }
  EXPECT_EQ(TextProperty("D2", "CharPosture").AsInt(), 0);
  EXPECT_EQ(TextProperty("A1", "CharPosture").AsInt(), 0);
  EXPECT_EQ(TextProperty("A4", "CharPosture").AsInt(), 0);
  EXPECT_EQ(Grid().CellByName("B2").AsText(), "two");
  EXPECT_EQ(Grid().CellRangeByName("A2:C3").AsArray(),
            (CellArray{{1.0, std::string("two"), 3.0}, {4.0, 5.0, CellValue()}}));

  TOOWriterCellRange& single = Grid().CellRangeByName("B2");
  EXPECT_EQ(single.RangeName(), "B2");
  EXPECT_EQ(single.AsArray(), (CellArray{{std::string("two")}}));
  EXPECT_EQ(Grid().CellRangeByName("B4:D5").RangeName(), "B4:D5");
}

TEST_F(TableCellsTest, MergedCellsStoredAndReopened) {
  Grid().CellRange(0, 0, 3, 0).SetAsArray({{std::string("Heading"), CellValue(), CellValue(), CellValue()}});
  // Merging the whole first row leaves only A1; merging A2:A3 removes A3; splitting D5 into two
  // adds E5, giving the list below.
  EXPECT_TRUE(Grid().CellRange(0, 0, 3, 0).Merge());
  EXPECT_TRUE(Grid().CellRangeByName("A2:A3").Merge());
  EXPECT_TRUE(Grid().CellByName("D5").Split(1, false));
  const std::vector<std::string> cells = {"A1", "A2", "B2", "C2", "D2", "B3", "C3", "D3", "A4",
                                          "B4", "C4", "D4", "A5", "B5", "C5", "D5", "E5"};
  EXPECT_EQ(CellNames(table), cells);

  // Both the native format and Word's must keep the merged layout after a save and reopen.
  for (const char* file : {"merged.odt", "merged.docx"}) {
    SCOPED_TRACE(file);
    writer.SaveDocument(dir.Path(file), "");
    std::string copy = dir.Path(std::string("copy-") + file);
    std::filesystem::copy_file(dir.Path(file), copy);
    Writer reopened;
    reopened.SetConnect(true);
    reopened.OpenDocument(copy, {oomHidden});
    TOOTable& grid = reopened.Tables().Items(0);
    EXPECT_EQ(grid.CellByName("A1").AsText(), "Heading");
    EXPECT_EQ(CellNames(reopened.Table(grid.Name())), cells);
    reopened.CloseDocument();
  }
}

TEST_F(TableCellsTest, TableCursorKeptPerTableAndRenewedAfterRename) {
  TOOTable& grid = Grid();
  TOOTextTableCursor& cursor = grid.TextTableCursor();
  EXPECT_EQ(cursor.CursorType(), octOther);
  EXPECT_EQ(cursor.RangeName(), "A1");
  EXPECT_TRUE(cursor.GotoCellByName("B2", true));
  EXPECT_EQ(cursor.RangeName(), "A1:B2");
  Variant first = Owner::CursorObject(cursor);
  // Asking the table for its cursor again yields the same office cursor, still holding its
  // selection.
  EXPECT_TRUE(Owner::CursorObject(Grid().TextTableCursor()).SharesWith(first));
  EXPECT_EQ(Grid().TextTableCursor().RangeName(), "A1:B2");  // where it was left
  cursor.Font().SetWeight(150);
  EXPECT_EQ(TextProperty("B1", "CharWeight").AsDouble(), 150.0);
  // The merge acts on A1:B2, the range selected by the cursor.
  EXPECT_TRUE(cursor.MergeRange());
  EXPECT_TRUE(cursor.GoDown(1, false));
  EXPECT_EQ(cursor.RangeName(), "B3");
  EXPECT_TRUE(cursor.SplitRange(1, true));
  // Splitting the cursor's cell horizontally adds one row to the five.
  EXPECT_EQ(Grid().Rows().Count(), 6);

  grid.SetName("Renamed");
  // After a rename the table hands out a new cursor, starting again at A1.
  EXPECT_FALSE(Owner::CursorObject(grid.TextTableCursor()).SharesWith(first));
  EXPECT_EQ(grid.TextTableCursor().RangeName(), "A1");
  EXPECT_TRUE(writer.Tables().IsExist("Renamed"));
}

}  // namespace
