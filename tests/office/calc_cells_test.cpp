/*
 * Tests the spreadsheet cell wrapper on a hidden document from CalcTest: values, texts, dates and
 * formulas, geometry, formatting and named ranges. Each is checked against the office's own cell
 * object through CellObj. Cell and CellByName hand back one shared wrapper per sheet and repoint
 * it on each call, so a reference taken earlier follows the latest access. ReleaseObjects drops
 * the office objects the wrappers hold, after which using them raises AutomationError.
 */
#include "office/calc_fixture.h"

namespace {

using namespace office;
using office_test::CalcTest;

TEST_F(CalcTest, CellValuesTextsAndFormulas) {
  TOOCalcSheet& sheet = calc.Sheets().Items(0);
  TOOCalcCell& cell = sheet.Cell(0, 0);
  EXPECT_EQ(cell.DataType(), odtEmpty);
  cell.SetAsNumber(2.5);
  EXPECT_EQ(cell.DataType(), odtNumber);
  sheet.Cell(0, 1).SetAsText("Температура");
  EXPECT_EQ(sheet.Cell(0, 1).DataType(), odtText);
  // SetAsDate stores the serial value unchanged, so GetValue returns exactly the number written.
  sheet.Cell(0, 2).SetAsDate(43367.6458333333);
  sheet.Cell(0, 3).SetAsFormula("=A1*2+A3");
  EXPECT_EQ(sheet.Cell(0, 3).DataType(), odtFormula);

  EXPECT_EQ(calc.CellObj(0, 0, 0).Call("GetValue").AsDouble(), 2.5);
  EXPECT_EQ(calc.CellObj(0, 0, 1).Call("GetString").AsString(), "Температура");
  EXPECT_EQ(calc.CellObj(0, 0, 2).Call("GetValue").AsDouble(), 43367.6458333333);
  // The formula reads A1 = 2.5 and A3: 2.5 * 2 + A3 = 5 + A3. The sum is compared with
  // EXPECT_DOUBLE_EQ because of floating-point rounding.
  EXPECT_DOUBLE_EQ(calc.CellObj(0, 0, 3).Call("GetValue").AsDouble(), 5 + 43367.6458333333);
  EXPECT_EQ(sheet.Cell(0, 3).AsFormula(), "=A1*2+A3");
  EXPECT_EQ(sheet.CellByName("A2").AsText(), "Температура");
  EXPECT_EQ(sheet.CellByName("A3").AsDate(), 43367.6458333333);
  EXPECT_EQ(sheet.Cell(0, 0).AsNumber(), 2.5);
}

TEST_F(CalcTest, OneCellWrapperIsRepointedByEachAccess) {
  TOOCalcSheet& sheet = calc.Sheets().Items(0);
  TOOCalcCell& first = sheet.Cell(0, 0);
  TOOCalcCell& second = sheet.Cell(1, 0);
  // Both calls return the same wrapper, now pointing at column 1, row 0, so writing through first
  // changes B1 and leaves A1 empty.
  EXPECT_EQ(&first, &second);
  first.SetAsText("B1");
  EXPECT_EQ(calc.CellObj(0, 1, 0).Call("GetString").AsString(), "B1");
  EXPECT_EQ(calc.CellObj(0, 0, 0).Call("GetString").AsString(), "");

  // Released with the document wrapper's objects.
  Variant document = calc.Document();
  calc.ReleaseObjects();
  EXPECT_THROW(first.AsText(), AutomationError);
  EXPECT_THROW(calc.Sheets().Count(), AutomationError);
  document.Call("Close", {true});
  calc.OpenDocument("", {oomHidden});
}

TEST_F(CalcTest, CellByNameRefusesARangeBeforeAnything) {
  TOOCalcSheet& sheet = calc.Sheets().Items(0);
  sheet.Cell(3, 3).SetAsText("kept");
  try {
    // B2:C3 names a range, not a cell.
    sheet.CellByName("B2:C3");
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Try to return CellRange, expect Cell.");
  }
  // The wrapper still points at the cell it had.
  EXPECT_EQ(sheet.Cell(3, 3).AsText(), "kept");
}

TEST_F(CalcTest, CellGeometryAndAddress) {
  TOOCalcSheet& sheet = calc.Sheets().Items(0);
  sheet.Columns().Items(0).SetWidth(3000);
  sheet.Rows().Items(0).SetHeight(1000);
  TOOCalcCell& cell = sheet.Cell(1, 1);
  // Column A is 3000 wide and row 1 is 1000 high, so B2 starts at 3000, 1000; the tolerance of 2
  // allows for the office's own units.
  EXPECT_NEAR(cell.Left(), 3000, 2);
  EXPECT_NEAR(cell.Top(), 1000, 2);
  EXPECT_GT(cell.Width(), 0);
  EXPECT_GT(cell.Height(), 0);
  // The address is sheet, start column, start row, end column, end row, so a single cell starts
  // and ends at 1, 1.
  EXPECT_EQ(cell.Address(), (TOpenRangeAddress{0, 1, 1, 1, 1}));
  EXPECT_EQ(sheet.CellRangeByName("B2:D7").Address(), (TOpenRangeAddress{0, 1, 1, 3, 6}));
}

TEST_F(CalcTest, CellFormattingGoesToTheCell) {
  TOOCalcSheet& sheet = calc.Sheets().Items(0);
  TOOCalcCell& cell = sheet.Cell(2, 3);
  cell.Font().SetWeight(150);
  cell.Font().SetColor(0x0000FF);  // red
  cell.Para().SetHoriAlignment(ophCenter);
  cell.Border().SetTop(TOpenBorderLine{0x00FF00, 0, 35, 0});
  cell.SetBackColor(0x00FFFF);  // yellow
  cell.SetHoriAlignment(ohaRight);
  cell.SetVertAlignment(ovaCenter);
  cell.SetTextWrap(true);
  cell.SetRotate(9000);
  int32_t key = calc.NumberFormats().Add("0.000");
  cell.SetFormat(key);

  Variant obj = calc.CellObj(0, 2, 3);
  EXPECT_EQ(obj.Get("CharWeight").AsInt(), 150);
  // Colours written through the wrapper come back with the lowest and third-lowest bytes swapped:
  // 0x0000FF as 0xFF0000 and 0x00FFFF as 0xFFFF00, while the border's 0x00FF00 is unchanged by the
  // swap.
  EXPECT_EQ(obj.Get("CharColor").AsInt(), 0xFF0000);
  EXPECT_EQ(obj.Get("CellBackColor").AsInt(), 0xFFFF00);
  EXPECT_EQ(obj.Get("TopBorder").Get("Color").AsInt(), 0x00FF00);
  // ohaRight reaches the cell as ordinal 3 and ovaCenter as 2.
  EXPECT_EQ(obj.Get("HoriJustify").AsInt(), 3);
  EXPECT_EQ(obj.Get("VertJustify").AsInt(), 2);
  EXPECT_TRUE(obj.Get("IsTextWrapped").AsBool());
  EXPECT_EQ(obj.Get("RotateAngle").AsInt(), 9000);
  EXPECT_EQ(obj.Get("NumberFormat").AsInt(), key);
  EXPECT_EQ(cell.Format(), key);
  // Read through the wrapper, the colour is swapped back to the value written.
  EXPECT_EQ(cell.BackColor(), 0x00FFFFu);
  EXPECT_FALSE(cell.BackColorTransparent());
  cell.SetBackColorTransparent(true);
  EXPECT_TRUE(obj.Get("IsCellBackgroundTransparent").AsBool());
}

// A named range stands for its cells wherever it is used, on any sheet.
TEST_F(CalcTest, NamedRangesReferToTheirCells) {
  calc.Sheets().Insert("Other", 1, false);
  TOOCalcSheet& sheet = calc.Sheets().Items(0);
  // CellArray(6, ...) gives six rows of 1, 2, 3 for B2:D7, and B2 is then overwritten with 10.
  sheet.CellRange(1, 1, 3, 6).SetAsArray(CellArray(6, std::vector<CellValue>{1.0, 2.0, 3.0}));
  sheet.Cell(1, 1).SetAsNumber(10);
  sheet.Cell(1, 1).SetCellName("Single");
  sheet.CellRange(1, 1, 3, 6).SetCellName("Block");

  Variant names = calc.Document().Get("NamedRanges");
  // A named range's content is an absolute reference that includes the sheet name.
  EXPECT_EQ(names.Call("GetByName", {"Single"}).Call("GetContent").AsString(), "$Sheet1.$B$2");
  EXPECT_EQ(names.Call("GetByName", {"Block"}).Call("GetContent").AsString(), "$Sheet1.$B$2:$D$7");
  calc.CellObj(0, 7, 7).Call("SetFormula", {"=Single"});
  calc.CellObj(1, 0, 0).Call("SetFormula", {"=SUM(Block)"});
  EXPECT_EQ(calc.CellObj(0, 7, 7).Call("GetValue").AsDouble(), 10);
  // SUM(Block) covers B2:D7. B2 is 10 and the other five B cells are 1 each. Column C has six 2s
  // and column D six 3s, so the total is 10 + 12 + 18 + 5 = 45.
  EXPECT_EQ(calc.CellObj(1, 0, 0).Call("GetValue").AsDouble(), 10 + 2 * 6 + 3 * 6 + 5);
}

// Even with a quote in the sheet name, the range's content must still parse: =Seven*2 gives 7 * 2
// = 14.
TEST_F(CalcTest, NamedRangeOfASheetWithAQuoteInItsName) {
  TOOCalcSheet& sheet = calc.Sheets().Items(0);
  sheet.SetName("Bob's data");
  sheet.Cell(0, 0).SetAsNumber(7);
  sheet.Cell(0, 0).SetCellName("Seven");
  calc.CellObj(0, 2, 2).Call("SetFormula", {"=Seven*2"});
  EXPECT_EQ(calc.CellObj(0, 2, 2).Call("GetValue").AsDouble(), 14);
}

}  // namespace
