/*
 * On a hidden spreadsheet, checks that Find reports -1 for an unknown format code without adding
 * it, and that Add returns the same key for a repeated code. It also checks that a cell using that
 * key shows 2.5 as "2.500 kg".
 */
#include "office/office_fixture.h"

namespace {

TEST(NumberFormats, FindDoesNotAddAndAddIsIdempotent) {
  office_test::TestCalc calc;
  calc.SetConnect(true);
  calc.OpenDocument("", {office::oomHidden});
  const std::string code = "0.000\" kg\"";
  office::TOONumberFormats& formats = calc.NumberFormats();
  EXPECT_EQ(formats.Find(code), -1);
  EXPECT_EQ(formats.Find(code), -1);
  int key = formats.Add(code);
  EXPECT_GE(key, 0);
  EXPECT_EQ(formats.Add(code), key);
  EXPECT_EQ(formats.Find(code), key);
  EXPECT_NE(formats.Find("0.00"), -1);  // built in

  office::Variant cell = calc.Document().Call("GetSheets").Call("GetByIndex", {0}).Call("GetCellByPosition", {0, 0});
  cell.Call("SetValue", {2.5});
  cell.Set("NumberFormat", key);
  EXPECT_EQ(cell.Call("GetString").AsString(), "2.500 kg");
  calc.CloseDocument();
}

}  // namespace
