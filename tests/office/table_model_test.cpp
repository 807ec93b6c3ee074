/*
 * Checks the table model of a Writer document: inserting, finding and deleting tables, table
 * properties, borders and margins, rows and columns, and column separators. Properties that must
 * survive storage are read back from a copy saved as ODF and opened in a second wrapper by Reopen,
 * which the caller must close.
 */
#include "office/office_fixture.h"

namespace {

using namespace office;
using office_test::ExpectMessage;
using office_test::TempDir;

// A hidden text document with a table "Grid" of 4 columns and 5 rows.
class TableModelTest : public ::testing::Test {
protected:
  void SetUp() override {
    writer.SetConnect(true);
    writer.OpenDocument("", {oomHidden});
    writer.Tables().Insert(4, 5, "Grid", writer.ModelCursor());
  }
  void TearDown() override { writer.CloseDocument(); }
  TOOTable& Grid() { return writer.Tables().ItemsByName("Grid"); }
  // A stored copy of the document, opened anew.
  void Reopen(TOOWriter& reopened) {
    // The copy overwrites an earlier one, so Reopen may run more than once in a test.
    writer.SaveDocument(dir.Path("tables.odt"), "");
    std::filesystem::copy_file(dir.Path("tables.odt"), dir.Path("copy.odt"),
                               std::filesystem::copy_options::overwrite_existing);
    reopened.SetConnect(true);
    reopened.OpenDocument(dir.Path("copy.odt"), {oomHidden});
  }

  TOOWriter writer;
  TempDir dir;
};

TEST_F(TableModelTest, InsertFindAndDelete) {
  TOOTables& tables = writer.Tables();
  tables.Insert(3, 2, "Small", writer.ModelCursor());
  EXPECT_EQ(tables.Count(), 2);
  EXPECT_TRUE(tables.IsExist("Small"));
  TOOTable& small = tables.ItemsByName("Small");
  EXPECT_EQ(small.Rows().Count(), 2);
  EXPECT_EQ(small.Columns().Count(), 3);
  EXPECT_EQ(Grid().Rows().Count(), 5);
  EXPECT_EQ(Grid().Columns().Count(), 4);

  // A duplicate name and a cursor that is not a Writer model cursor are both refused, leaving the
  // count at 2.
  ExpectMessage([&] { tables.Insert(2, 2, "Small", writer.ModelCursor()); },
                "Table with specified name is already exists.");
  TOOTextTableCursor tableCursor;
  ExpectMessage([&] { tables.Insert(2, 2, "Other", tableCursor); }, "Cursor must be a Writer property.");
  EXPECT_EQ(tables.Count(), 2);
  // An empty name is accepted and the office chooses one.
  tables.Insert(2, 2, "", writer.ModelCursor());  // named by the office
  EXPECT_EQ(tables.Count(), 3);

  ExpectMessage([&] { tables.DeleteByName("Missing"); }, "Table with specified name not exist.");
  // With three tables, index 3 is one past the end and -1 is below it; both are refused.
  for (int index : {3, -1}) ExpectMessage([&] { tables.DeleteByIndex(index); }, "Table index out of bounds.");
  tables.DeleteByName("Small");
  EXPECT_FALSE(tables.IsExist("Small"));
  // After Small is gone, index 1 is the table the office named, leaving only Grid.
  tables.DeleteByIndex(1);
  EXPECT_EQ(tables.Count(), 1);
  EXPECT_EQ(tables.Items(0).Name(), "Grid");
}

TEST_F(TableModelTest, TablePropertiesBordersAndMargins) {
  TOOTable& grid = Grid();
  grid.SetBackColor(0x00CCEEFF);
  grid.SetRepeatHeadline(true);
  grid.SetHeaderRowCount(1);
  grid.SetHoriOrient(ofhoCenter);
  grid.SetRelativeWidth(60);  // makes the width relative
  grid.SetKeepTogether(true);
  grid.Margin().SetTop(254);
  grid.Margin().SetBottom(508);
  const TOpenBorderLine red{0x000000FF, 0, 53, 0};
  const TOpenBorderLine blue{0x00FF0000, 0, 26, 0};
  // SetAll with otbOuter sets only the four outer lines, so the inner horizontal line keeps width
  // 0 and the inner vertical line is set separately.
  grid.TableBorder().SetAll(red, otbOuter);
  grid.TableBorder().SetVertical(blue);

  TOOWriter reopened;
  Reopen(reopened);
  TOOTable& table = reopened.Tables().ItemsByName("Grid");
  EXPECT_EQ(table.BackColor(), 0x00CCEEFFu);
  EXPECT_TRUE(table.RepeatHeadline());
  EXPECT_EQ(table.HeaderRowCount(), 1);
  EXPECT_EQ(table.HoriOrient(), ofhoCenter);
  EXPECT_EQ(table.RelativeWidth(), 60);
  EXPECT_TRUE(table.IsWidthRelative());
  EXPECT_TRUE(table.KeepTogether());
  EXPECT_EQ(table.Margin().Top(), 254);
  EXPECT_EQ(table.Margin().Bottom(), 508);
  EXPECT_EQ(table.TableBorder().Left().Color, red.Color);
  EXPECT_EQ(table.TableBorder().Bottom().OuterLineWidth, red.OuterLineWidth);
  EXPECT_EQ(table.TableBorder().Vertical().Color, blue.Color);
  EXPECT_EQ(table.TableBorder().Horizontal().OuterLineWidth, 0);
  reopened.CloseDocument();
}

TEST_F(TableModelTest, RowsAndColumnsInsertedAndRemoved) {
  TOOTable& grid = Grid();
  for (int row = 0; row < 5; ++row) grid.Cell(0, row).SetAsText("row " + std::to_string(row));
  grid.Rows().Append(2);
  EXPECT_EQ(grid.Rows().Count(), 7);
  EXPECT_EQ(grid.Cell(0, 4).AsText(), "row 4");  // the new rows come after the last
  EXPECT_EQ(grid.Cell(0, 5).AsText(), "");
  // One row is inserted before index 1, so "row 1" moves to index 2; deleting two rows from index
  // 0 then removes "row 0" and the new empty row.
  grid.Rows().Insert(1, 1);
  EXPECT_EQ(grid.Cell(0, 2).AsText(), "row 1");
  grid.Rows().Delete(0, 2);
  EXPECT_EQ(grid.Rows().Count(), 6);
  EXPECT_EQ(grid.Cell(0, 0).AsText(), "row 1");

  grid.Columns().Append(1);
  // 5 columns plus 2 at the front makes 7 and shifts the texts to column 2; deleting the first two
  // brings them back to column 0.
  grid.Columns().Insert(0, 2);
  EXPECT_EQ(grid.Columns().Count(), 7);
  EXPECT_EQ(grid.Cell(2, 0).AsText(), "row 1");
  grid.Columns().Delete(0, 2);
  EXPECT_EQ(grid.Columns().Count(), 5);
  EXPECT_EQ(grid.Cell(0, 0).AsText(), "row 1");

  TOOWriterTableRow& row = grid.Rows().Items(1);
  row.SetAutoHeight(false);
  row.SetHeight(1270);
  row.SetBackColor(0x0000FFFF);
  TOOWriter reopened;
  Reopen(reopened);
  TOOTable& table = reopened.Tables().Items(0);
  EXPECT_EQ(table.Rows().Count(), 6);
  EXPECT_EQ(table.Columns().Count(), 5);
  EXPECT_EQ(table.Cell(0, 0).AsText(), "row 1");
  // After the edits the rows hold "row 1" to "row 4" and then two empty rows, so index 3 is "row
  // 4".
  EXPECT_EQ(table.Cell(0, 3).AsText(), "row 4");
  EXPECT_FALSE(table.Rows().Items(1).AutoHeight());
  EXPECT_EQ(table.Rows().Items(1).Height(), 1270);
  EXPECT_EQ(table.Rows().Items(1).BackColor(), 0x0000FFFFu);
  reopened.CloseDocument();
}

TEST_F(TableModelTest, SeparatorMovesOnlyItsOwn) {
  TOOTable& grid = Grid();
  int first = grid.Separator(0);
  int third = grid.Separator(2);
  int second = grid.Separator(1);
  grid.SetSeparator(1, second + 1000);
  EXPECT_EQ(grid.Separator(0), first);
  EXPECT_EQ(grid.Separator(2), third);
  // Four columns give three separators near 2500, 5000 and 7500; moving the middle one by 1000
  // puts it near 6000.
  EXPECT_NEAR(grid.Separator(1), 6000, 1);  // in 1/10 000 of the width, 4 columns

  TOOWriterTableRow& row = grid.Rows().Items(2);
  // A row's own separator moves only within that row: row 2 still sees the table's moved middle
  // separator, and row 1 keeps the first one.
  row.SetSeparator(0, 1000);
  EXPECT_NEAR(row.Separator(0), 1000, 1);
  EXPECT_NEAR(row.Separator(1), 6000, 1);
  EXPECT_EQ(grid.Rows().Items(1).Separator(0), first);
  // Only indexes 0 to 2 exist for four columns.
  EXPECT_THROW(grid.Separator(3), AutomationError);
}

}  // namespace
