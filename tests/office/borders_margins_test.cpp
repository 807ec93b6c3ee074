/*
 * Checks the border, margin and shadow wrappers against live office objects. Each wrapper is bound
 * to a cell, range or page style with Owner::PointAt, written through its setters, and read back
 * both through its getters and straight from the office properties. The fixture opens a hidden
 * spreadsheet before each test and closes it afterwards. The page-style test opens its own hidden
 * text document. The last test converts value records to office structs and back with only a
 * service manager.
 */
#include "office/office_fixture.h"

namespace {

using namespace office;
using office_test::Owner;

// The test reads the first field back as Color and the third as OuterLineWidth. Read straight from
// the office, the colour has its lowest and third-lowest bytes swapped: 0x000000FF comes back as
// 0x00FF0000.
const TOpenBorderLine kRed{0x000000FF, 0, 35, 0};
const TOpenBorderLine kBlue{0x00FF0000, 0, 88, 0};
// With every member zero, this is what a line that SetAll cleared reads back as.
const TOpenBorderLine kNone{};

class BorderTest : public ::testing::Test {
protected:
  void SetUp() override {
    calc.SetConnect(true);
    calc.OpenDocument("", {oomHidden});
    sheet = calc.Document().Call("GetSheets").Call("GetByIndex", {0});
  }
  void TearDown() override { calc.CloseDocument(); }

  office_test::TestCalc calc;
  Variant sheet;
};

TEST_F(BorderTest, CellBorderLines) {
  Variant cell = sheet.Call("GetCellByPosition", {2, 2});
  TOOBorder border;
  // Once bound, each setter writes the cell's property at once, which is why the checks on the
  // cell object below see the values without any further call.
  Owner::PointAt(border, cell);
  border.SetLeft(kRed);
  border.SetRight(kBlue);
  border.SetTop(kBlue);
  border.SetBottom(kRed);
  EXPECT_EQ(border.Left(), kRed);
  EXPECT_EQ(border.Right(), kBlue);
  EXPECT_EQ(border.Top(), kBlue);
  EXPECT_EQ(border.Bottom(), kRed);
  EXPECT_EQ(cell.Get("LeftBorder").Get("Color").AsInt(), 0x00FF0000);
  EXPECT_EQ(cell.Get("LeftBorder").Get("OuterLineWidth").AsInt(), 35);
}

// The other lines set by SetAll must survive each single-line write, including Vertical, an inner
// line of the range.
TEST_F(BorderTest, WritingOneTableBorderLineKeepsTheOthers) {
  TOOTableBorder table;
  Owner::PointAt(table, sheet.Call("GetCellRangeByName", {"B2:D4"}));
  table.SetAll(kRed, otbOuterHoriVert);
  table.SetLeft(kBlue);
  EXPECT_EQ(table.Left(), kBlue);
  EXPECT_EQ(table.Right(), kRed);
  EXPECT_EQ(table.Top(), kRed);
  EXPECT_EQ(table.Bottom(), kRed);
  EXPECT_EQ(table.Horizontal(), kRed);
  EXPECT_EQ(table.Vertical(), kRed);
  table.SetVertical(kBlue);
  EXPECT_EQ(table.Vertical(), kBlue);
  EXPECT_EQ(table.Left(), kBlue);
  EXPECT_EQ(table.Horizontal(), kRed);
}

TEST_F(BorderTest, SetAllDrawsTheLinesAskedForAndClearsTheRest) {
  struct Case {
    TOpenTB lines;
    bool horizontal, vertical;
  } cases[] = {
      {otbOuter, false, false},
      {otbOuterHori, true, false},
      {otbOuterVert, false, true},
      {otbOuterHoriVert, true, true},
  };
  TOOTableBorder table;
  Owner::PointAt(table, sheet.Call("GetCellRangeByName", {"B2:D4"}));
  for (const Case& c : cases) {
    // Every line is drawn blue first, so a line reading kNone afterwards proves that SetAll
    // cleared it, not that it was never drawn.
    table.SetAll(kBlue, otbOuterHoriVert);
    table.SetAll(kRed, c.lines);
    SCOPED_TRACE(static_cast<int>(c.lines));
    EXPECT_EQ(table.Left(), kRed);
    EXPECT_EQ(table.Right(), kRed);
    EXPECT_EQ(table.Top(), kRed);
    EXPECT_EQ(table.Bottom(), kRed);
    EXPECT_EQ(table.Horizontal(), c.horizontal ? kRed : kNone);
    EXPECT_EQ(table.Vertical(), c.vertical ? kRed : kNone);
  }
  // otbNone draws no line even though a colour is passed; a cleared line shows as OuterLineWidth
  // 0.
  table.SetAll(kRed, otbNone);
  for (const TOpenBorderLine& line :
       {table.Left(), table.Right(), table.Top(), table.Bottom(), table.Horizontal(), table.Vertical()})
    EXPECT_EQ(line.OuterLineWidth, 0);
}

// The page style of a text document carries the margins and the border distances of a page.
TEST(PageStyleValueObjects, MarginAndHeaderBorderDistance) {
  office_test::TestWriter writer;
  writer.SetConnect(true);
  writer.OpenDocument("", {oomHidden});
  Variant style =
      writer.Document().Get("StyleFamilies").Call("GetByName", {"PageStyles"}).Call("GetByName", {"Standard"});
  TOOMargin margin;
  Owner::PointAt(margin, style);
  int changes = 0;
  // The callback fires once per setter call, so four margin writes count four changes.
  Owner::SetOnChange(margin, [&](TObject*) { ++changes; });
  margin.SetLeft(2540);
  margin.SetRight(1270);
  margin.SetTop(1016);
  margin.SetBottom(762);
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(margin.Left(), 2540);
  EXPECT_EQ(style.Get("RightMargin").AsInt(), 1270);
  EXPECT_EQ(margin.Bottom(), 762);

  TOOHeaderBorderDistance border;
  Owner::PointAt(border, style);
  border.SetLeft(kRed);
  border.SetLeftDistance(254);
  border.SetBottomDistance(508);
  EXPECT_EQ(border.Left(), kRed);
  EXPECT_EQ(style.Get("LeftBorderDistance").AsInt(), 254);
  EXPECT_EQ(border.BottomDistance(), 508);
  writer.CloseDocument();
}

TEST(Records, ShadowFormatIsWrittenMemberByMember) {
  Variant sm = CreateServiceManager();
  // osfTopRight goes into the struct as its ordinal, 2, and the colour gets the same byte swap as
  // border lines.
  Variant shadow = ToStruct(sm, TOpenShadowFormat{osfTopRight, 150, true, 0x000000FF});
  EXPECT_EQ(shadow.TypeName(), "com.sun.star.table.ShadowFormat");
  EXPECT_EQ(shadow.Get("Location").AsInt(), 2);
  EXPECT_EQ(shadow.Get("ShadowWidth").AsInt(), 150);
  EXPECT_TRUE(shadow.Get("IsTransparent").AsBool());
  EXPECT_EQ(shadow.Get("Color").AsInt(), 0x00FF0000);
  // FromStruct undoes ToStruct exactly for each of these records, negative members included.
  EXPECT_EQ(FromStruct<TOpenShadowFormat>(shadow), (TOpenShadowFormat{osfTopRight, 150, true, 0x000000FF}));
  EXPECT_EQ(FromStruct<TOpenRect>(ToStruct(sm, TOpenRect{1, 2, 3, 4})), (TOpenRect{1, 2, 3, 4}));
  EXPECT_EQ(FromStruct<TOpenPoint>(ToStruct(sm, TOpenPoint{-5, 6})), (TOpenPoint{-5, 6}));
  EXPECT_EQ(FromStruct<TOpenSize>(ToStruct(sm, TOpenSize{7, 8})), (TOpenSize{7, 8}));
}

}  // namespace
