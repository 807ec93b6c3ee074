/*
 * Tests the per-kind shape collections of a sheet's draw page, and the text cursors of text
 * shapes. Each collection counts and indexes only shapes of its own kind, in page order, while the
 * fixture's raw page object shows the total. Names are looked up per kind, but a new shape's name
 * must be unique on the whole page. The fixture empties the page before each test, so every count
 * starts at zero.
 */
#include "office/drawing_fixture.h"

namespace {

using namespace office;
using office_test::ShapePageTest;

template <class F>
std::string MessageOf(F f) {
  // Returns the message of an Exception raised by f, or "(nothing raised)" when f completes.
  try {
    f();
  } catch (const Exception& e) {
    return e.what();
  }
  return "(nothing raised)";
}

using ShapeCollectionsTest = ShapePageTest;

TEST_F(ShapeCollectionsTest, KindsAreCountedAndAddressedApart) {
  TOOTextShapes& texts = Sheet().TextShapes();
  TOORectangleShapes& rectangles = Sheet().RectangleShapes();
  TOOEllipseShapes& ellipses = Sheet().EllipseShapes();
  texts.Append(1000, 1000, 3000, 1000, "first text");
  rectangles.Append(1000, 3000, 3000, 2000, "box");
  texts.Append(1000, 6000, 3000, 1000, "second text");

  EXPECT_EQ(texts.Count(), 2);
  EXPECT_EQ(rectangles.Count(), 1);
  EXPECT_EQ(ellipses.Count(), 0);
  // The second text shape in page order, although the rectangle lies between the two.
  EXPECT_EQ(texts.Items(1).Name(), "second text");
  EXPECT_EQ(texts[0].Name(), "first text");
  // Items and operator[] both use the same kind-local index.
  EXPECT_EQ(texts.Items(1).Position(), (TOpenPoint{1000, 6000}));
  EXPECT_EQ(rectangles.Items(0).Size(), (TOpenSize{3000, 2000}));
  EXPECT_EQ(rectangles.Items(0).ShapeType(), "com.sun.star.drawing.RectangleShape");

  // Index 2 equals the count and -1 lies below zero, so both are out of bounds; the message names
  // the shape kind.
  EXPECT_EQ(MessageOf([&] { texts.Items(2); }), "Text shape index out of bounds.");
  EXPECT_EQ(MessageOf([&] { texts.Items(-1); }), "Text shape index out of bounds.");
  EXPECT_EQ(MessageOf([&] { ellipses.Items(0); }), "Ellipse shape index out of bounds.");

  // Names are looked up per kind, but a new shape's name must be free on the whole page.
  EXPECT_TRUE(texts.IsExist("first text"));
  EXPECT_FALSE(rectangles.IsExist("first text"));
  // Appending a rectangle under a text shape's name is refused, and the page still holds 3 shapes.
  EXPECT_EQ(MessageOf([&] { rectangles.Append(0, 0, 100, 100, "first text"); }),
            "Shape with specified name already exist.");
  EXPECT_EQ(page.Call("GetCount").AsInt(), 3);
  EXPECT_EQ(MessageOf([&] { rectangles.ItemsByName("first text"); }),
            "Rectangle shape with specified name does not exist.");
  EXPECT_EQ(texts.ItemsByName("second text").Position(), (TOpenPoint{1000, 6000}));
}

TEST_F(ShapeCollectionsTest, UnnamedShapesAndDeleting) {
  TOOLineShapes& lines = Sheet().LineShapes();
  lines.Append(0, 0, 1000, 1000, "");
  lines.Append(0, 2000, 1000, 1000, "");
  EXPECT_EQ(lines.Count(), 2);

  TOOMeasureShapes& measures = Sheet().MeasureShapes();
  measures.Append(0, 4000, 2000, 500, "width");
  // Delete looks only within its own kind, so the measure shape's name is unknown to the lines
  // collection.
  EXPECT_EQ(MessageOf([&] { lines.Delete("width"); }), "Line shape with specified name does not exist.");
  measures.Delete("width");
  EXPECT_EQ(measures.Count(), 0);
  // Only the measure shape is removed; the two unnamed lines remain.
  EXPECT_EQ(page.Call("GetCount").AsInt(), 2);
}

TEST_F(ShapeCollectionsTest, ReleasedCollectionHasNoPage) {
  TOOTextShapes& texts = Sheet().TextShapes();
  texts.Append(0, 0, 1000, 1000, "t");
  TOOTextShape& shape = texts.Items(0);
  // After release, both the collection and an item taken from it raise AutomationError.
  texts.ReleaseObjects();
  EXPECT_THROW(texts.Count(), AutomationError);
  EXPECT_THROW(shape.Name(), AutomationError);
}

}  // namespace

namespace {

using namespace office;
using ShapeTextTest = office_test::ShapePageTest;

TEST_F(ShapeTextTest, OneCursorPerShape) {
  TOOTextShapes& texts = Sheet().TextShapes();
  texts.Append(0, 0, 4000, 1000, "named");
  texts.Append(0, 2000, 4000, 1000, "");
  texts.Append(0, 4000, 4000, 1000, "");

  TOOShapeCursor& cursor = texts.Items(0).Text().Cursor();
  Variant first = CursorOwner::CursorObject(cursor);
  // Asking again for the same shape's cursor gives one that shares the same office object.
  EXPECT_TRUE(CursorOwner::CursorObject(texts.Items(0).Text().Cursor()).SharesWith(first));
  cursor.SetText("Title");
  EXPECT_EQ(page.Call("GetByIndex", {0}).Call("GetString").AsString(), "Title");
  // A shape cursor reports octOther as its type.
  EXPECT_EQ(cursor.CursorType(), octOther);

  texts.Items(1).Text().Cursor().SetText("one");
  EXPECT_FALSE(CursorOwner::CursorObject(texts.Items(1).Text().Cursor()).SharesWith(first));
  // Two unnamed shapes of one kind: each gets its own text.
  texts.Items(2).Text().Cursor().SetText("two");
  // Page indexes 1 and 2 are the two unnamed shapes, in the order they were appended.
  EXPECT_EQ(page.Call("GetByIndex", {1}).Call("GetString").AsString(), "one");
  EXPECT_EQ(page.Call("GetByIndex", {2}).Call("GetString").AsString(), "two");

  TOOShapeCursor& again = texts.Items(0).Text().Cursor();
  again.GotoStart(false);
  again.GotoEnd(true);
  // The whole text is selected before the weight is set, so the separate cursor below reads 150 at
  // the end of the text.
  again.Font().SetWeight(150);
  Variant check = page.Call("GetByIndex", {0}).Call("GetText").Call("CreateTextCursor");
  check.Call("GotoEnd", {true});
  EXPECT_EQ(check.Get("CharWeight").AsInt(), 150);
}

}  // namespace
