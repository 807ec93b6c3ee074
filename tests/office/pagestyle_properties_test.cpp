/*
 * Tests that page-style properties set through the wrappers read back unchanged, through the
 * wrapper and, for some, straight from the office's page-style object. ExpectLandscapeTurnsOnce is
 * shared by a text document and a spreadsheet. It checks that setting landscape swaps width and
 * height once, even when set twice, and that turning back restores the portrait size.
 */
#include "office/calc_fixture.h"

namespace {

using namespace office;

// A border line in the wrapper's colour order; only its outer width and colour are compared below.
const TOpenBorderLine kRedLine{0x000000FF, 0, 35, 0};
const TOpenShadowFormat kShadow{osfBottomRight, 150, false, 0x00808080};

// A portrait A4 style turned to landscape, twice, and back. The office keeps lengths in twips,
// so 21000 may come back as 21001.
void ExpectLandscapeTurnsOnce(TOOPageStyle& style) {
  ASSERT_FALSE(style.Landscape());
  TOpenSize portrait = style.Size();
  EXPECT_NEAR(portrait.Width, 21000, 1);
  EXPECT_NEAR(portrait.Height, 29700, 1);

  style.SetLandscape(true);
  EXPECT_TRUE(style.Landscape());
  // Turning to landscape swaps the two stored lengths exactly, with no further rounding.
  EXPECT_EQ(style.Width(), portrait.Height);
  EXPECT_EQ(style.Height(), portrait.Width);
  // Setting landscape a second time must not swap the lengths again.
  style.SetLandscape(true);
  EXPECT_EQ(style.Size(), (TOpenSize{portrait.Height, portrait.Width}));
  style.SetLandscape(false);
  EXPECT_FALSE(style.Landscape());
  EXPECT_EQ(style.Size(), portrait);
}

TEST(PageStyleTest, LandscapeTurnsTheTextPageOnce) {
  TOOWriter writer;
  writer.SetConnect(true);
  writer.OpenDocument("", {oomHidden});
  ExpectLandscapeTurnsOnce(writer.PageStyles().ItemsByName("Standard"));
  writer.CloseDocument();
}

TEST(PageStyleTest, LandscapeTurnsTheSpreadsheetPageOnce) {
  TOOCalc calc;
  calc.SetConnect(true);
  calc.OpenDocument("", {oomHidden});
  ExpectLandscapeTurnsOnce(calc.PageStyles().ItemsByName("Default"));
  calc.CloseDocument();
}

// Every kind of page-style property travels to the office and back, on a spreadsheet style.
TEST(PageStyleTest, PropertiesOfPageHeaderAndFooter) {
  office_test::OpenCalc calc;
  calc.SetConnect(true);
  calc.OpenDocument("", {oomHidden});
  TOOCalcPageStyle& style = calc.PageStyles().Items(0);
  // The same first page style, read directly from the office to see how the values arrive there.
  Variant raw = calc.Document().Get("StyleFamilies").Call("GetByName", {"PageStyles"}).Call("GetByIndex", {0});

  style.SetBackColor(0x000000FF);
  EXPECT_EQ(style.BackColor(), 0x000000FFu);
  // The wrapper's 0x000000FF arrives at the office as 0x00FF0000, so the colour's byte order
  // differs between the two sides. BackColor still reads back as it was set.
  EXPECT_EQ(raw.Get("BackColor").AsInt(), 0x00FF0000);
  style.SetPageStyleLayout(oplMirrored);
  EXPECT_EQ(style.PageStyleLayout(), oplMirrored);
  style.SetShadowFormat(kShadow);
  EXPECT_EQ(style.ShadowFormat(), kShadow);
  style.SetDistance(300);
  // SetDistance shows up as the border's left distance.
  EXPECT_NEAR(style.Border().LeftDistance(), 300, 1);
  style.Margin().SetLeft(1500);
  EXPECT_NEAR(raw.Get("LeftMargin").AsInt(), 1500, 1);

  style.SetHeaderIsOn(true);
  style.SetFooterIsOn(true);
  style.SetHeaderHeight(1200);
  style.SetFooterBodyDistance(400);
  style.SetHeaderLeftBorder(kRedLine);
  style.SetFooterBackColor(0x0000FF00);
  style.SetFooterLeftDistance(120);
  EXPECT_TRUE(style.HeaderIsOn());
  EXPECT_TRUE(style.FooterIsOn());
  EXPECT_NEAR(style.HeaderHeight(), 1200, 1);
  EXPECT_NEAR(style.FooterBodyDistance(), 400, 1);
  EXPECT_EQ(style.HeaderLeftBorder().OuterLineWidth, kRedLine.OuterLineWidth);
  EXPECT_EQ(style.HeaderLeftBorder().Color, kRedLine.Color);
  EXPECT_EQ(style.FooterBackColor(), 0x0000FF00u);
  EXPECT_NEAR(style.FooterLeftDistance(), 120, 1);

  // Print scaling, grid printing and centring options of the spreadsheet page style.
  style.SetScaleToPages(1);
  style.SetPrintGrid(true);
  style.SetCenterHorizontally(true);
  EXPECT_EQ(style.ScaleToPages(), 1);
  EXPECT_TRUE(style.PrintGrid());
  EXPECT_TRUE(raw.Get("CenterHorizontally").AsBool());
  calc.CloseDocument();
}

}  // namespace
