/*
 * Tests the spreadsheet page-style collection: appending, finding by name and by index, renaming
 * and deleting styles, and the Exception message raised for each refused operation. Checks on what
 * the office actually holds go through Family(), which reads the page-style family straight from
 * the document instead of through the wrapper. That way a rename or delete is confirmed as the
 * office sees it.
 */
#include "office/calc_fixture.h"

namespace {

using namespace office;

class PageStyleCollectionTest : public office_test::CalcTest {
protected:
  // Fetched anew on every call, so each HasByName check reads the office's current page-style
  // family, not the wrapper's view of it.
  Variant Family() { return calc.Document().Get("StyleFamilies").Call("GetByName", {"PageStyles"}); }
};

TEST_F(PageStyleCollectionTest, AppendFindRenameAndDelete) {
  TOOCalcPageStyles& styles = calc.PageStyles();
  // Counts are compared against the starting count, because a new document already holds at least
  // the default page style.
  int before = styles.Count();
  styles.Append("Chart page");
  EXPECT_EQ(styles.Count(), before + 1);
  TOOCalcPageStyle& style = styles.ItemsByName("Chart page");
  EXPECT_EQ(style.Name(), "Chart page");
  EXPECT_TRUE(style.IsUserDefined());
  EXPECT_FALSE(style.IsInUse());

  style.SetName("Data page");
  EXPECT_TRUE(Family().Call("HasByName", {"Data page"}).AsBool());
  EXPECT_FALSE(Family().Call("HasByName", {"Chart page"}).AsBool());

  styles.DeleteByName("Data page");
  EXPECT_EQ(styles.Count(), before);

  styles.Append("By index");
  // The appended style's index is found by scanning names, so the test does not depend on where
  // Append places it. If no name matches, index stays -1 and the ASSERT stops the test.
  int index = -1;
  for (int i = 0; i < styles.Count(); ++i)
    if (styles.Items(i).Name() == "By index") index = i;
  ASSERT_GE(index, 0);
  styles.DeleteByIndex(index);
  EXPECT_FALSE(Family().Call("HasByName", {"By index"}).AsBool());
}

TEST_F(PageStyleCollectionTest, RefusalsNameWhatIsWrong) {
  TOOCalcPageStyles& styles = calc.PageStyles();
  // Runs the action and returns the text of the Exception it raises, or "no exception", so each
  // refusal can be compared by its message.
  auto message = [](auto&& action) -> std::string {
    try {
      action();
    } catch (const Exception& e) {
      return e.what();
    }
    return "no exception";
  };
  int count = styles.Count();
  // Item 0 is taken as the default style; the expectations below that deleting or renaming it is
  // refused rely on that.
  std::string defaultName = styles.Items(0).Name();
  EXPECT_EQ(message([&] { styles.Append(""); }), "Cannot append new page style with empty name.");
  EXPECT_EQ(message([&] { styles.DeleteByName("No such style"); }), "Page style with specified name not exist.");
  EXPECT_EQ(message([&] { styles.DeleteByName(defaultName); }), "Specified page style is the default style.");
  EXPECT_EQ(message([&] { styles.DeleteByIndex(0); }), "Specified page style is the default style.");
  // The index is checked before anything else, also at the count itself.
  EXPECT_EQ(message([&] { styles.DeleteByIndex(count); }), "Page style index out of bounds.");
  EXPECT_EQ(message([&] { styles.DeleteByIndex(-1); }), "Page style index out of bounds.");
  EXPECT_EQ(message([&] { styles.Items(0).SetName("Renamed"); }), "Specified page style is the default style.");
  // After all the refusals, the count and the default style's name are unchanged.
  EXPECT_EQ(styles.Count(), count);
  EXPECT_EQ(styles.Items(0).Name(), defaultName);

  // A name that another page style has is refused; a style may keep its own.
  styles.Append("First");
  styles.Append("Second");
  EXPECT_EQ(message([&] { styles.ItemsByName("Second").SetName("First"); }),
            "Page style with specified name already exist.");
  // The default style's name counts as taken, just like the name of any other style.
  EXPECT_EQ(message([&] { styles.ItemsByName("Second").SetName(defaultName); }),
            "Page style with specified name already exist.");
  EXPECT_TRUE(Family().Call("HasByName", {"Second"}).AsBool());
  EXPECT_EQ(styles.Count(), count + 2);
  // Renaming a style to its own current name raises nothing.
  styles.ItemsByName("Second").SetName("Second");
  EXPECT_EQ(styles.ItemsByName("Second").Name(), "Second");
}

}  // namespace
