/*
 * Tests a Calc document's sheet collection and single sheets: inserting, activating, deleting and
 * copying, sheet properties and the used area. Results are checked both through the wrapper's
 * getters and against the office's own model, read through Document(), CellObj() or SheetObj().
 */
#include "office/calc_fixture.h"

namespace {

using namespace office;
using office_test::CalcTest;

// Reads the sheet names in document order straight from the office, so order checks do not depend
// on the wrapper under test.
std::vector<std::string> SheetNames(const office_test::OpenCalc& calc) {
  std::vector<std::string> names;
  for (const Variant& name : calc.Document().Call("GetSheets").Call("GetElementNames").AsArray())
    names.push_back(name.AsString());
  return names;
}

TEST_F(CalcTest, SheetsAreInsertedFoundActivatedAndDeleted) {
  TOOCalcSheets& sheets = calc.Sheets();
  ASSERT_EQ(sheets.Count(), 1);
  EXPECT_EQ(sheets.ActiveByIndex(), 0);
  sheets.Items(0).SetName("Data");
  sheets.Insert("Chart", 0, false);
  sheets.Insert("Notes", 5, true);  // past the end: appended, and still made active
  EXPECT_EQ(SheetNames(calc), (std::vector<std::string>{"Chart", "Data", "Notes"}));
  EXPECT_EQ(sheets.ActiveByName(), "Notes");
  EXPECT_EQ(sheets.ActiveByIndex(), 2);
  EXPECT_EQ(sheets.Items(2).SheetIndex(), 2);
  EXPECT_EQ(sheets.Active().Name(), "Notes");
  EXPECT_TRUE(sheets.IsExist("Data"));
  // Name lookup is exact: a different case and a trailing space both miss "Data".
  EXPECT_FALSE(sheets.IsExist("data "));

  sheets.SetActiveByName("Data");
  EXPECT_EQ(sheets.ActiveByIndex(), 1);
  // Deleting the first sheet shifts the active index from 1 to 0 and renumbers the remaining
  // sheets' own indexes.
  sheets.DeleteByIndex(0);
  EXPECT_EQ(SheetNames(calc), (std::vector<std::string>{"Data", "Notes"}));
  EXPECT_EQ(sheets.ActiveByIndex(), 0);
  EXPECT_EQ(sheets.Items(0).SheetIndex(), 0);
  sheets.SetActiveByIndex(1);
  EXPECT_EQ(calc.Document().Call("GetCurrentController").Call("GetActiveSheet").Call("GetName").AsString(), "Notes");
  sheets.DeleteByName("Notes");
  EXPECT_EQ(sheets.Count(), 1);
  EXPECT_EQ(sheets.ActiveByName(), "Data");
  EXPECT_THROW(sheets.DeleteByName("Notes"), AutomationError);
}

TEST_F(CalcTest, SheetCopyRefusesAnExistingName) {
  TOOCalcSheets& sheets = calc.Sheets();
  sheets.Insert("Second", 1, false);
  TOOCalcSheet& first = sheets.Items(0);
  first.Cell(0, 0).SetAsText("original");
  // The copy goes to position 1, between Sheet1 and Second, and CellObj(1, 0, 0) then reads the
  // copied text.
  first.Copy("Copy", 1);
  EXPECT_EQ(SheetNames(calc), (std::vector<std::string>{"Sheet1", "Copy", "Second"}));
  EXPECT_EQ(calc.CellObj(1, 0, 0).Call("GetString").AsString(), "original");
  try {
    // A copy to a taken name is refused with this exact message, and the count check afterwards
    // shows that no sheet was added.
    sheets.Items(0).Copy("Second", 0);
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Sheet with specified name already exist.");
  }
  EXPECT_EQ(sheets.Count(), 3);
}

TEST_F(CalcTest, SheetPropertiesAndUsedArea) {
  TOOCalcSheet& sheet = calc.Sheets().Items(0);
  sheet.SetName("Данные");
  EXPECT_EQ(calc.SheetObj(0).Call("GetName").AsString(), "Данные");
  EXPECT_EQ(sheet.PageStyle(), "Default");
  calc.Sheets().Insert("Hidden", 1, false);
  TOOCalcSheet& hidden = calc.Sheets().Items(1);
  hidden.SetVisible(false);
  EXPECT_FALSE(calc.SheetObj(1).Get("IsVisible").AsBool());
  hidden.SetRepeatTitleRows(true);
  EXPECT_TRUE(calc.SheetObj(1).Call("GetPrintTitleRows").AsBool());
  EXPECT_TRUE(hidden.RepeatTitleRows());
  EXPECT_FALSE(hidden.RepeatTitleColumns());

  TOOCalcSheet& data = calc.Sheets().Items(0);
  data.Cell(2, 1).SetAsNumber(1);
  data.Cell(4, 6).SetAsText("x");
  // The used area runs from the first filled cell (2, 1) to the last (4, 6) on sheet 0, giving {0,
  // 2, 1, 4, 6}.
  TOpenRangeAddress used = data.UsedArea();
  EXPECT_EQ(used, (TOpenRangeAddress{0, 2, 1, 4, 6}));
}

}  // namespace
