#include "office/shape_fixture.h"

namespace {

using namespace office;
using office_test::ShapePageTest;

template <class F>
std::string MessageOf(F f) {
  try {
    f();
  } catch (const Exception& e) {
    return e.what();
  }
  return "(nothing raised)";
}

using ShapeCollectionsTest = ShapePageTest;

TEST_F(ShapeCollectionsTest, KindsAreCountedAndAddressedApart) {
  TOOTextShapes texts;
  TOORectangleShapes rectangles;
  TOOEllipseShapes ellipses;
  On(texts).Append(1000, 1000, 3000, 1000, "first text");
  On(rectangles).Append(1000, 3000, 3000, 2000, "box");
  On(texts).Append(1000, 6000, 3000, 1000, "second text");
  On(ellipses);

  EXPECT_EQ(texts.Count(), 2);
  EXPECT_EQ(rectangles.Count(), 1);
  EXPECT_EQ(ellipses.Count(), 0);
  // The second text shape in page order, although the rectangle lies between the two.
  EXPECT_EQ(texts.Items(1).Name(), "second text");
  EXPECT_EQ(texts[0].Name(), "first text");
  EXPECT_EQ(texts.Items(1).Position(), (TOpenPoint{1000, 6000}));
  EXPECT_EQ(rectangles.Items(0).Size(), (TOpenSize{3000, 2000}));
  EXPECT_EQ(rectangles.Items(0).ShapeType(), "com.sun.star.drawing.RectangleShape");

  EXPECT_EQ(MessageOf([&] { texts.Items(2); }), "Text shape index out of bounds.");
  EXPECT_EQ(MessageOf([&] { texts.Items(-1); }), "Text shape index out of bounds.");
  EXPECT_EQ(MessageOf([&] { ellipses.Items(0); }), "Ellipse shape index out of bounds.");

  // Names are looked up per kind, but a new shape's name must be free on the whole page.
  EXPECT_TRUE(texts.IsExist("first text"));
  EXPECT_FALSE(rectangles.IsExist("first text"));
  EXPECT_EQ(MessageOf([&] { rectangles.Append(0, 0, 100, 100, "first text"); }),
            "Shape with specified name already exist.");
  EXPECT_EQ(page.Call("GetCount").AsInt(), 3);
  EXPECT_EQ(MessageOf([&] { rectangles.ItemsByName("first text"); }),
            "Rectangle shape with specified name does not exist.");
  EXPECT_EQ(texts.ItemsByName("second text").Position(), (TOpenPoint{1000, 6000}));
}

TEST_F(ShapeCollectionsTest, UnnamedShapesAndDeleting) {
  TOOLineShapes lines;
  On(lines).Append(0, 0, 1000, 1000, "");
  On(lines).Append(0, 2000, 1000, 1000, "");
  EXPECT_EQ(lines.Count(), 2);

  TOOMeasureShapes measures;
  On(measures).Append(0, 4000, 2000, 500, "width");
  EXPECT_EQ(MessageOf([&] { lines.Delete("width"); }),
            "Line shape with specified name does not exist.");
  measures.Delete("width");
  EXPECT_EQ(measures.Count(), 0);
  EXPECT_EQ(page.Call("GetCount").AsInt(), 2);
}

TEST_F(ShapeCollectionsTest, ReleasedCollectionHasNoPage) {
  TOOTextShapes texts;
  On(texts).Append(0, 0, 1000, 1000, "t");
  TOOTextShape& shape = texts.Items(0);
  texts.ReleaseObjects();
  EXPECT_THROW(texts.Count(), AutomationError);
  EXPECT_THROW(shape.Name(), AutomationError);
}

}  // namespace
