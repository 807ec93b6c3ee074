/*
 * Tests the range, sort, row and column wrappers of a spreadsheet, together with the document
 * settings and views. Each test runs on a hidden document from CalcTest, except where a shown one
 * is needed. Data goes in through the wrappers and is read back both through them and directly
 * with Block. Block asks the office for a range's data array and converts it into a CellArray.
 * Several tests compare Block before and after a refused call to prove the sheet was left
 * unchanged. SortTest adds a five-row table with a header row at A1:C5.
 */
#include "office/calc_fixture.h"

#include "office/calc/addresses.h"

namespace {

using namespace office;
using office_test::CalcTest;

// Reads sheet 0's cells straight from the office, not through the range wrapper, so the wrapper's
// view can be compared with the office's. Empty cells come back as default CellValue entries.
CellArray Block(const office_test::OpenCalc& calc, const std::string& name) {
  return ToCellArray(calc.SheetObj(0).Call("GetCellRangeByName", {name}).Call("GetDataArray"));
}

TEST_F(CalcTest, ArraysRoundTripNumbersTextsAndEmptyCells) {
  TOOCalcSheet& sheet = calc.Sheets().Items(0);
  // Three rows of three mix numbers, texts and empty cells; 1e-300 checks that a very small number
  // survives the round trip.
  CellArray rows = {
      {1.5, std::string("Дата"), CellValue()}, {CellValue(), -2.0, std::string("x y")}, {0.0, CellValue(), 1e-300}};
  sheet.CellRangeByName("B2:D4").SetAsArray(rows);
  EXPECT_EQ(calc.CellObj(0, 1, 1).Call("GetValue").AsDouble(), 1.5);
  EXPECT_EQ(calc.CellObj(0, 2, 1).Call("GetString").AsString(), "Дата");
  EXPECT_EQ(calc.CellObj(0, 3, 1).Call("GetType").AsInt(), 0);  // empty
  EXPECT_EQ(sheet.CellRangeByName("B2:D4").AsArray(), rows);
  EXPECT_EQ(Block(calc, "B2:D4"), rows);

  // B2 gets =A1*10 and A1 gets =1+1 = 2, so B2 reads 20.
  sheet.CellRange(0, 0, 1, 1).SetAsFormulaArray({{"=1+1", "text"}, {"3", "=A1*10"}});
  EXPECT_EQ(calc.CellObj(0, 1, 1).Call("GetValue").AsDouble(), 20);
  EXPECT_EQ(sheet.CellRange(0, 0, 1, 1).AsFormulaArray(), (TextArray{{"=1+1", "text"}, {"3", "=A1*10"}}));
  // AsArray gives a formula's result, 2, not its text.
  EXPECT_EQ(sheet.CellRange(0, 0, 0, 0).AsArray(), (CellArray{{2.0}}));
}

// A block of the wrong shape is refused before any cell changes, with both sizes named.
// An error cell is told apart from an empty one, with the error as the office shows it.
TEST_F(CalcTest, ErrorCellsOfABlockCarryTheirError) {
  TOOCalcSheet& sheet = calc.Sheets().Items(0);
  sheet.Cell(1, 1).SetAsNumber(2);
  sheet.Cell(2, 1).SetAsFormula("=1/0");
  sheet.Cell(3, 1).SetAsFormula("=B2*2");
  sheet.Cell(1, 2).SetAsFormula("=B9");
  // Row 9 goes: the formula that referred to it now gives #REF!.
  calc.SheetObj(0).Call("GetRows").Call("RemoveByIndex", {8, 1});
  // B2 = 2, C2 = 1/0, and D2 = B2*2 = 4. B3 holds the #REF! error, while C3 and D3 are empty and
  // read as CellValue().
  EXPECT_EQ(sheet.CellRangeByName("B2:D3").AsArray(),
            (CellArray{{2.0, CellError{"#DIV/0!"}, 4.0}, {CellError{"#REF!"}, CellValue(), CellValue()}}));
  // A block without empty cells asks for no errors.
  EXPECT_EQ(sheet.CellRangeByName("B2:B2").AsArray(), (CellArray{{2.0}}));
}

TEST_F(CalcTest, ArrayOfTheWrongShapeChangesNothing) {
  TOOCalcSheet& sheet = calc.Sheets().Items(0);
  // A1:B2 is filled first, so each refused call can be checked to leave it as it was.
  CellArray before = {{1.0, 2.0}, {3.0, 4.0}};
  sheet.CellRangeByName("A1:B2").SetAsArray(before);
  // The cases are a ragged array, named by the first row whose length differs from row 1, an array
  // of the wrong size, and an empty array, counted as 0 rows of 0 values.
  struct Case {
    CellArray rows;
    const char* message;
  } cases[] = {
      {{{9.0, 9.0}, {9.0}}, "AsArray: row 2 has 1 value where row 1 has 2."},
      {{{9.0, 9.0, 9.0}, {9.0, 9.0, 9.0}},
       "AsArray: the array has 2 rows of 3 values, the range A1:B2 has 2 rows of 2 cells."},
      {{}, "AsArray: the array has 0 rows of 0 values, the range A1:B2 has 2 rows of 2 cells."},
  };
  for (const Case& c : cases) {
    try {
      sheet.CellRangeByName("A1:B2").SetAsArray(c.rows);
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const Exception& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    // The sheet is checked after every refused call, so an error raised after some cells were
    // already written would show here.
    EXPECT_EQ(Block(calc, "A1:B2"), before);
  }
}

TEST_F(CalcTest, CopyWithInsertModeAndMoveFollowTheSource) {
  TOOCalcSheet& sheet = calc.Sheets().Items(0);
  // Columns C to E hold zeros, and F1:F3 hold 10, 11 and 12, which the inserting copy must push
  // down.
  sheet.CellRangeByName("A1:F3").SetAsArray(
      {{1.0, 2.0, 0.0, 0.0, 0.0, 10.0}, {3.0, 4.0, 0.0, 0.0, 0.0, 11.0}, {5.0, 6.0, 0.0, 0.0, 0.0, 12.0}});
  // Room for a 2 x 3 block is made at F1 by shifting F1:G3 down, then A1:B3 is copied there.
  sheet.CellRangeByName("A1:B3").Copy(0, 5, 0, oimDown);
  // After the shift, F1:G3 holds the copy and the old F values sit in F4:F6; G4:G6 were empty and
  // stay so.
  EXPECT_EQ(
      Block(calc, "F1:G6"),
      (CellArray{{1.0, 2.0}, {3.0, 4.0}, {5.0, 6.0}, {10.0, CellValue()}, {11.0, CellValue()}, {12.0, CellValue()}}));

  // Inserting rows above the source moves it; the copy still takes the moved source.
  sheet.CellRangeByName("A1:B3").Copy(0, 0, 0, oimRows);
  // oimRows inserts three whole rows at the top, moving A1:B3 to A4:B6. The copy of the moved
  // block then fills A1:B3, so rows 1 to 6 repeat the block.
  EXPECT_EQ(Block(calc, "A1:B6"), (CellArray{{1.0, 2.0}, {3.0, 4.0}, {5.0, 6.0}, {1.0, 2.0}, {3.0, 4.0}, {5.0, 6.0}}));

  // A plain copy to another sheet, and a move whose wrapper follows the cells.
  calc.Sheets().Insert("Other", 1, false);
  // After the row insert, A4:B4 holds 1, 2, the first row of the moved block.
  TOOCalcCellRange& range = calc.Sheets().Items(0).CellRangeByName("A4:B4");
  // Without a mode, Copy takes a target sheet, column and row: sheet 1, C3, so the values land in
  // C3 and D3.
  range.Copy(1, 2, 2);
  EXPECT_EQ(calc.CellObj(1, 2, 2).Call("GetValue").AsDouble(), 1.0);
  EXPECT_EQ(calc.CellObj(1, 3, 2).Call("GetValue").AsDouble(), 2.0);
  // After Move the wrapper's address is the target I9:J9, so AsArray reads the moved values while
  // A4:B4 is left empty.
  range.Move(0, 8, 8);
  EXPECT_EQ(range.Address(), (TOpenRangeAddress{0, 8, 8, 9, 8}));
  EXPECT_EQ(Block(calc, "I9:J9"), (CellArray{{1.0, 2.0}}));
  EXPECT_EQ(Block(calc, "A4:B4"), (CellArray{{CellValue(), CellValue()}}));
  EXPECT_EQ(range.AsArray(), (CellArray{{1.0, 2.0}}));
}

// The sheet wrapper still finds A1 after cells, rows and columns at the top left were inserted
// or removed (the office shifts its own sheet object with them).
TEST_F(CalcTest, InsertAndRemoveCellsRowsAndColumns) {
  TOOCalcSheet& sheet = calc.Sheets().Items(0);
  sheet.CellRangeByName("A1:A3").SetAsArray({{1.0}, {2.0}, {3.0}});
  // Inserting at A2 downward pushes 2 and 3 to A3:A4 and leaves A2 empty.
  sheet.CellByName("A2").Insert(oimDown);
  EXPECT_EQ(Block(calc, "A1:A4"), (CellArray{{1.0}, {CellValue()}, {2.0}, {3.0}}));
  // Removing A1:A2 upward brings A3:A4 up, giving 2, 3.
  sheet.CellRangeByName("A1:A2").Remove(odmUp);
  EXPECT_EQ(Block(calc, "A1:A2"), (CellArray{{2.0}, {3.0}}));
  EXPECT_EQ(sheet.Cell(0, 0).AsNumber(), 2.0);
  // odmRows removes the whole of row 1, so the 3 in A2 moves to A1.
  sheet.CellByName("A1").Remove(odmRows);
  EXPECT_EQ(Block(calc, "A1:A2"), (CellArray{{3.0}, {CellValue()}}));
  // oimColumns inserts a new column A, moving the 3 to B1.
  sheet.CellByName("A1").Insert(oimColumns);
  EXPECT_EQ(Block(calc, "A1:B1"), (CellArray{{CellValue(), 3.0}}));
  // Two rows inserted at the top and column A deleted move the 3 from B1 to B3 and then A3.
  sheet.Rows().Insert(0, 2);
  sheet.Columns().Delete(0, 1);
  // After every shift, Cell(0, 0) must still reach A1; the check reads A1 from a fresh office
  // object.
  sheet.Cell(0, 0).SetAsText("top left");
  EXPECT_EQ(calc.CellObj(0, 0, 0).Call("GetString").AsString(), "top left");
  EXPECT_EQ(sheet.CellByName("A3").AsNumber(), 3.0);
  EXPECT_EQ(sheet.CellRange(0, 0, 0, 2).Address(), (TOpenRangeAddress{0, 0, 0, 0, 2}));
}

TEST_F(CalcTest, MergeFillSeriesAndReplace) {
  TOOCalcSheet& sheet = calc.Sheets().Items(0);
  TOOCalcCellRange& header = sheet.CellRangeByName("A1:C1");
  // A new wrapper for the same address reads A1:C1 back as merged, and the row below as not
  // merged.
  header.SetMerge(true);
  EXPECT_TRUE(sheet.CellRangeByName("A1:C1").Merge());
  EXPECT_TRUE(calc.SheetObj(0).Call("GetCellRangeByName", {"A1:C1"}).Call("GetIsMerged").AsBool());
  EXPECT_FALSE(sheet.CellRangeByName("A2:C2").Merge());

  sheet.Cell(0, 2).SetAsNumber(1);
  // A linear fill from A3 = 1 with step 2.5 gives 1, 3.5, 6, 8.5, 11; the end value 100 is never
  // reached.
  sheet.CellRangeByName("A3:A7").FillSeries(ofdToBottom, ofmLinear, ofdmDay, 2.5, 100);
  EXPECT_EQ(Block(calc, "A3:A7"), (CellArray{{1.0}, {3.5}, {6.0}, {8.5}, {11.0}}));
  sheet.Cell(1, 2).SetAsNumber(1);
  // Growth doubles from B3 = 1, giving 1, 2, 4, 8. The next value, 16, passes the end value 10, so
  // B7 stays empty.
  sheet.CellRangeByName("B3:B7").FillSeries(ofdToBottom, ofmGrowth, ofdmDay, 2, 10);
  EXPECT_EQ(Block(calc, "B3:B7"), (CellArray{{1.0}, {2.0}, {4.0}, {8.0}, {CellValue()}}));

  // On a spreadsheet "whole words" means whole cells.
  calc.Sheets().Insert("Two", 1, false);
  sheet.Cell(4, 0).SetAsText("Cat cat concat");
  sheet.Cell(4, 1).SetAsText("cat");
  calc.Sheets().Items(1).Cell(0, 0).SetAsText("Cat");
  // The document-wide replace reaches both sheets. With whole words, only cells whose whole text
  // is cat, in any case, change, so the text of three words in E1 is kept.
  calc.ReplaceAll("cat", "dog", {orpWholeWords});
  EXPECT_EQ(calc.CellObj(0, 4, 0).Call("GetString").AsString(), "Cat cat concat");
  EXPECT_EQ(calc.CellObj(0, 4, 1).Call("GetString").AsString(), "dog");
  EXPECT_EQ(calc.CellObj(1, 0, 0).Call("GetString").AsString(), "dog");
  // Case-sensitive and without whole words, this replaces each lowercase cat, even inside concat,
  // and leaves Cat.
  calc.Sheets().Items(0).ReplaceAll("cat", "cow", {orpCaseSensitive});
  EXPECT_EQ(calc.CellObj(0, 4, 0).Call("GetString").AsString(), "Cat cow concow");
  EXPECT_EQ(calc.CellObj(1, 0, 0).Call("GetString").AsString(), "dog");
  // With no options the match ignores case, so COW finds each cow in E1.
  calc.Sheets().Items(0).CellByName("E1").ReplaceAll("COW", "ox", {});
  EXPECT_EQ(calc.CellObj(0, 4, 0).Call("GetString").AsString(), "Cat ox conox");
  EXPECT_EQ(calc.CellObj(0, 4, 1).Call("GetString").AsString(), "dog");
}

class SortTest : public CalcTest {
protected:
  void SetUp() override {
    CalcTest::SetUp();
    // A header row comes first, then four rows of name, group and value. Groups tie in pairs, so a
    // second key decides the order within each group.
    calc.Sheets().Items(0).CellRangeByName("A1:C5").SetAsArray(
        {{std::string("Name"), std::string("Group"), std::string("Value")},
         {std::string("d"), 2.0, 4.0},
         {std::string("a"), 1.0, 3.0},
         {std::string("c"), 2.0, 1.0},
         {std::string("b"), 1.0, 2.0}});
  }
  TOOCalcCellRange& Table() { return calc.Sheets().Items(0).CellRangeByName("A1:C5"); }
};

TEST_F(SortTest, SortsInPlaceByTwoFields) {
  EXPECT_EQ(Table().MaxSortFieldsCount(), 3);
  // With both flags true, the rows below the header row are sorted while the header stays in
  // place. They go by group ascending as numbers, then by value descending. Group 1 gives a (3)
  // before b (2), and group 2 gives d (4) before c (1).
  Table().Sort(true, true, {{1, true, false, osrNumeric}, {2, false, false, osrAuto}});
  EXPECT_EQ(Block(calc, "A2:C5"), (CellArray{{std::string("a"), 1.0, 3.0},
                                             {std::string("b"), 1.0, 2.0},
                                             {std::string("d"), 2.0, 4.0},
                                             {std::string("c"), 2.0, 1.0}}));
}

TEST_F(SortTest, SortToLeavesTheSourceAsItWas) {
  CellArray before = Block(calc, "A1:C5");
  // F1:F5 receives column A sorted alphabetically below its header, while A1:C5 is left as it was.
  Table().SortTo(0, 5, 0, true, true, true, {{0, true, false, osrAlphaNumeric}});
  EXPECT_EQ(Block(calc, "A1:C5"), before);
  EXPECT_EQ(
      Block(calc, "F1:F5"),
      (CellArray{
          {std::string("Name")}, {std::string("a")}, {std::string("b")}, {std::string("c")}, {std::string("d")}}));
}

TEST_F(SortTest, BadFieldsAreRefusedBeforeAnythingChanges) {
  CellArray before = Block(calc, "A1:C5");
  struct Case {
    TOpenSortFields fields;
    const char* message;
  } cases[] = {
      {TOpenSortFields(4), "Too many values in FieldsArray."},
      {{}, "No values in FieldsArray."},
      {{{0}, {3}}, "FieldsArray[1]: FieldNum 3 is outside the range A1:C5, which has 3 columns (0 to 2)."},
      {{{-1}}, "FieldsArray[0]: FieldNum -1 is outside the range A1:C5, which has 3 columns (0 to 2)."},
  };
  // Each bad array is tried through Sort and SortTo alike, and neither may change the table.
  for (const Case& c : cases) {
    for (bool to : {false, true}) {
      try {
        if (to)
          Table().SortTo(0, 5, 0, true, false, true, c.fields);
        else
          Table().Sort(true, true, c.fields);
        ADD_FAILURE() << "no error for " << c.message;
      } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), c.message);
      }
    }
    EXPECT_EQ(Block(calc, "A1:C5"), before);
    // F1:H5 must still be five rows of three empty cells, which shows that SortTo wrote nothing
    // before refusing.
    EXPECT_EQ(Block(calc, "F1:H5"), CellArray(5, std::vector<CellValue>(3)));
  }
  // Sorting the columns by a row: the fields are rows.
  try {
    // Field numbers count from 0 within the range: columns 0 to 2 when rows are sorted, rows 0 to
    // 4 when columns are sorted.
    Table().Sort(false, false, {{5}});
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "FieldsArray[0]: FieldNum 5 is outside the range A1:C5, which has 5 rows (0 to 4).");
  }
}

TEST_F(CalcTest, RowsAndColumnsAreSizedHiddenInsertedAndDeleted) {
  TOOCalcSheet& sheet = calc.Sheets().Items(0);
  sheet.Columns().Items(1).SetWidth(4000);
  sheet.Rows().Items(2).SetHeight(1200);
  sheet.Columns().Items(2).SetIsVisible(false);
  sheet.Rows().Items(3).SetIsVisible(false);
  sheet.Rows().Items(4).SetIsStartOfNewPage(true);
  Variant columns = calc.SheetObj(0).Call("GetColumns");
  Variant rows = calc.SheetObj(0).Call("GetRows");
  // The office keeps sizes in its own units: a written size reads back within 1/100 mm.
  EXPECT_NEAR(columns.Call("GetByIndex", {1}).Get("Width").AsInt(), 4000, 2);
  EXPECT_NEAR(rows.Call("GetByIndex", {2}).Get("Height").AsInt(), 1200, 2);
  EXPECT_FALSE(columns.Call("GetByIndex", {2}).Get("IsVisible").AsBool());
  EXPECT_FALSE(rows.Call("GetByIndex", {3}).Get("IsVisible").AsBool());
  EXPECT_TRUE(rows.Call("GetByIndex", {4}).Get("IsStartOfNewPage").AsBool());
  EXPECT_NEAR(sheet.Columns().Items(1).Width(), 4000, 2);
  EXPECT_FALSE(sheet.Rows().Items(3).IsVisible());

  sheet.Cell(0, 0).SetAsText("a rather long text that needs a wide column");
  // Optimal width fits column A to its long text, which needs more than 4000.
  sheet.Columns().Items(0).SetOptimalWidth(true);
  EXPECT_GT(columns.Call("GetByIndex", {0}).Get("Width").AsInt(), 4000);
  EXPECT_TRUE(sheet.Columns().Items(0).OptimalWidth());
  sheet.Rows().Items(2).SetOptimalHeight(true);
  // Row 3 was set to 1200, higher than its content needs, so optimal height shrinks it.
  EXPECT_LT(rows.Call("GetByIndex", {2}).Get("Height").AsInt(), 1200);
  EXPECT_TRUE(sheet.Rows().Items(2).OptimalHeight());

  sheet.Cell(1, 1).SetAsNumber(5);
  // Two columns and one row inserted at the start move the 5 from B2 to D3, and column B's width
  // moves with it to column D.
  sheet.Columns().Insert(0, 2);
  sheet.Rows().Insert(0, 1);
  EXPECT_EQ(calc.CellObj(0, 3, 2).Call("GetValue").AsDouble(), 5);
  EXPECT_NEAR(columns.Call("GetByIndex", {3}).Get("Width").AsInt(), 4000, 2);
  // Deleting the first three columns and row index 1 brings the 5 from D3 back to A2.
  sheet.Columns().Delete(0, 3);
  sheet.Rows().Delete(1, 1);
  EXPECT_EQ(calc.CellObj(0, 0, 1).Call("GetValue").AsDouble(), 5);
}

TEST_F(CalcTest, DocumentSettingsAndViews) {
  // The office keeps no view settings for a hidden document: freezing it is refused rather than
  // lost. A shown document freezes, and its stored file keeps the frozen panes.
  office_test::ExpectMessage([&] { calc.FreezeAtCurrentSheet(1, 2); },
                             "Cannot freeze rows and columns of a hidden document: the office "
                             "keeps no view settings for it.");
  office_test::TempDir dir;
  office_test::OpenCalc shown;
  shown.SetConnect(true);
  // Without oomHidden the document is shown, so it has a controller whose frozen panes can be
  // read.
  shown.OpenDocument("");
  shown.FreezeAtCurrentSheet(1, 2);
  Variant controller = shown.Document().Call("GetCurrentController");
  EXPECT_TRUE(controller.Call("HasFrozenPanes").AsBool());
  EXPECT_EQ(controller.Get("SplitColumn").AsInt(), 1);
  EXPECT_EQ(controller.Get("SplitRow").AsInt(), 2);
  // The file is saved, closed and reopened, so the frozen panes read next come from the stored
  // file.
  shown.SaveDocument(dir.Path("frozen.ods"), "");
  shown.CloseDocument();
  shown.OpenDocument(dir.Path("frozen.ods"));
  controller = shown.Document().Call("GetCurrentController");
  EXPECT_TRUE(controller.Call("HasFrozenPanes").AsBool());
  EXPECT_EQ(controller.Get("SplitRow").AsInt(), 2);
  shown.CloseDocument();

  EXPECT_FALSE(calc.ScreenUpdating());
  calc.SetScreenUpdating(false);
  calc.SetScreenUpdating(false);
  EXPECT_TRUE(calc.Document().Call("HasControllersLocked").AsBool());
  calc.SetScreenUpdating(true);
  EXPECT_TRUE(calc.ScreenUpdating());
  // One True undoes any number of False.
  EXPECT_FALSE(calc.Document().Call("HasControllersLocked").AsBool());
  calc.SetScreenUpdating(true);
  EXPECT_FALSE(calc.Document().Call("HasControllersLocked").AsBool());

  // Both settings are flipped, checked and restored, because the office keeps them globally rather
  // than per document.
  bool expand = calc.ExpandReferences();
  bool extend = calc.ExtendFormat();
  calc.SetExpandReferences(!expand);
  calc.SetExtendFormat(!extend);
  // ExpandReferences is checked through a new instance of the office's global sheet settings, not
  // through the document.
  Variant settings = office::CreateServiceManager().Call("CreateInstance", {"com.sun.star.sheet.GlobalSheetSettings"});
  EXPECT_EQ(settings.Get("ExpandReferences").AsBool(), !expand);
  EXPECT_EQ(calc.ExtendFormat(), !extend);
  calc.SetExpandReferences(expand);
  calc.SetExtendFormat(extend);

  TOOCalcSheet& sheet = calc.Sheets().Items(0);
  // Title rows A1:A2 are rows 0 to 1, and title columns B1:C1 are columns 1 to 2, as the office's
  // addresses below show.
  sheet.CellRangeByName("A1:A2").SetAsTitleRows();
  sheet.CellRangeByName("B1:C1").SetAsTitleColumns();
  EXPECT_EQ(RangeAddressOf(calc.SheetObj(0).Call("GetTitleRows")), (TOpenRangeAddress{0, 0, 0, 0, 1}));
  EXPECT_EQ(RangeAddressOf(calc.SheetObj(0).Call("GetTitleColumns")), (TOpenRangeAddress{0, 1, 0, 2, 0}));
}

}  // namespace
