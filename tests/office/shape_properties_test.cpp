/*
 * Checks shape properties against what the office itself stores: a matrix rotation that must
 * survive a saved copy, host-order colours that the office keeps with their bytes reversed, a
 * setter/getter round trip for each property of each shape kind and part, and loading a picture
 * from a file. Each test compares the library wrapper with the raw office shape read from the
 * fixture's draw page, whose first element is the shape just appended.
 */
#include "office/drawing_fixture.h"

#include <cmath>
#include <fstream>
#include <functional>

namespace {

using namespace office;
using office_test::ShapePageTest;
using office_test::TempDir;

using ShapePropertiesTest = ShapePageTest;

// Runs `f` and returns the text of the library Exception it raises, or a marker when nothing is
// raised, so a comparison against the expected message fails readably instead of throwing.
// Exceptions of other types are not caught.
template <class F>
std::string MessageOf(F f) {
  try {
    f();
  } catch (const Exception& e) {
    return e.what();
  }
  return "(nothing raised)";
}

// Writes a property through its setter and expects the getter to read the same value back.
template <class Object, class Declaring, class T>
std::function<void(Object&)> RoundTrip(const char* name, void (Declaring::*set)(const T&), T (Declaring::*get)() const,
                                       const T& value) {
  // The setter, getter, name and value are captured by copy, so the returned check outlives the
  // arguments and can be applied to any object of the class. Equality is tested with == so structs
  // such as points and dashes need only that operator.
  return [=](Object& object) {
    (object.*set)(value);
    EXPECT_TRUE((object.*get)() == value) << name;
  };
}
// The literal is first converted to the getter's return type, so that T is deduced the same from
// setter, getter and value; a bare 300 or false would clash with a non-int property type. #Name
// gives the failure message and Set##Name the setter.
#define CASE(Class, Name, value) \
  RoundTrip<Class>(#Name, &Class::Set##Name, &Class::Name, decltype(std::declval<Class>().Name())(value))

// Binary mode keeps the text byte for byte; the temporary stream is flushed and closed at the end
// of the statement, before the file is read.
void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

TEST_F(ShapePropertiesTest, RotationThroughTheMatrixIsKeptInTheStoredFile) {
  TOORectangleShapes& rectangles = Sheet().RectangleShapes();
  rectangles.Append(1000, 2000, 4000, 2000, "turned");
  TOORectangleShape& box = rectangles.ItemsByName("turned");
  // A quarter turn of a 4000 x 2000 shape whose corner lies at (5000, 6000).
  TOpenMatrix quarter{{0, 2000, 5000}, {-4000, 0, 6000}, {0, 0, 1}};
  // The shape's geometry is written only through the matrix, so the angle below must come from the
  // office decomposing it.
  box.SetTransformation(quarter);

  TOpenMatrix back = box.Transformation();
  const double read[] = {back.L1.C1, back.L1.C2, back.L1.C3, back.L2.C1, back.L2.C2,
                         back.L2.C3, back.L3.C1, back.L3.C2, back.L3.C3};
  const double wrote[] = {0, 2000, 5000, -4000, 0, 6000, 0, 0, 1};
  // A tolerance of 1.5 per element allows for rounding in the matrix the office rebuilds from its
  // own geometry.
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(read[i], wrote[i], 1.5) << "matrix element " << i;
  // 9000 is the quarter turn as the office reports it in hundredths of a degree.
  EXPECT_EQ(page.Call("GetByIndex", {0}).Get("RotateAngle").AsInt(), 9000);

  TempDir dir;
  // The copy is then opened in a separate wrapper, so the check below sees only what the stored
  // file kept.
  StoreCopy(dir.Path("turned.ods"));
  office_test::OpenCalc reopened;
  reopened.SetConnect(true);
  reopened.OpenDocument(dir.Path("turned.ods"), {oomHidden});
  EXPECT_EQ(reopened.Sheets().Items(0).RectangleShapes().Count(), 1);
  EXPECT_EQ(reopened.SheetObj(0).Call("GetDrawPage").Call("GetByIndex", {0}).Get("RotateAngle").AsInt(), 9000);
  reopened.CloseDocument();
}

TEST_F(ShapePropertiesTest, ColoursTravelInTheHostOrder) {
  TOOEllipseShapes& ellipses = Sheet().EllipseShapes();
  ellipses.Append(0, 0, 3000, 3000, "coloured");
  TOOEllipseShape& shape = ellipses.Items(0);
  // The raw office shape, read past the wrapper to see the stored values.
  Variant raw = page.Call("GetByIndex", {0});
  const TColor red = 0x000000FF, blue = 0x00FF0000;

  shape.Fill().SetColor(red);
  shape.Shadow().SetColor(blue);
  // 0x00123456 checks the order of all three bytes, not just a swap of red and blue: the office
  // reads it back as 0x563412.
  shape.Line().SetColor(0x00123456);
  EXPECT_EQ(raw.Get("FillColor").AsInt(), 0xFF0000);
  EXPECT_EQ(raw.Get("ShadowColor").AsInt(), 0x0000FF);
  EXPECT_EQ(raw.Get("LineColor").AsInt(), 0x563412);
  // The wrapper turns the stored value back into host order, so each colour reads as written.
  EXPECT_EQ(shape.Fill().Color(), red);
  EXPECT_EQ(shape.Shadow().Color(), blue);
  EXPECT_EQ(shape.Line().Color(), 0x00123456u);

  // The gradient carries the same host-order colours inside a struct, so the conversion must reach
  // nested fields too.
  TOpenGradient gradient{osgsRadial, red, blue, 450, 10, 40, 60, 100, 80, 0};
  shape.Fill().SetGradient(gradient);
  EXPECT_EQ(raw.Get("FillGradient").Get("StartColor").AsInt(), 0xFF0000);
  // 2 is the office's number for the radial style given as osgsRadial.
  EXPECT_EQ(raw.Get("FillGradient").Get("Style").AsInt(), 2);
  EXPECT_TRUE(shape.Fill().Gradient() == gradient);

  TOpenHatch hatch{oshsDouble, red, 150, 300};
  shape.Fill().SetHatch(hatch);
  EXPECT_EQ(raw.Get("FillHatch").Get("Color").AsInt(), 0xFF0000);
  EXPECT_TRUE(shape.Fill().Hatch() == hatch);
}

TEST_F(ShapePropertiesTest, PropertiesOfEveryKindAndPart) {
  TOOTextShapes& texts = Sheet().TextShapes();
  TOOLineShapes& lines = Sheet().LineShapes();
  TOOEllipseShapes& ellipses = Sheet().EllipseShapes();
  TOOMeasureShapes& measures = Sheet().MeasureShapes();
  TOOGraphicShapes& graphics = Sheet().GraphicShapes();
  texts.Append(0, 0, 4000, 1500, "text");
  lines.Append(0, 2000, 4000, 1000, "line");
  ellipses.Append(0, 4000, 3000, 3000, "ellipse");
  measures.Append(0, 8000, 4000, 500, "measure");
  graphics.Append(5000, 0, 2000, 2000, "picture");

  // Position and Size come before the two protect flags, so they are written while the shape is
  // still unprotected.
  std::function<void(TOOBaseShape&)> common[] = {
      CASE(TOOBaseShape, Position, (TOpenPoint{500, 700})),
      CASE(TOOBaseShape, Size, (TOpenSize{2500, 1200})),
      CASE(TOOBaseShape, Printable, false),
      CASE(TOOBaseShape, PositionProtect, true),
      CASE(TOOBaseShape, SizeProtect, true),
  };
  for (auto& check : common) check(texts.Items(0));

  std::function<void(TOOTextShape&)> text[] = {CASE(TOOTextShape, CornerRadius, 300)};
  for (auto& check : text) check(texts.Items(0));
  // These checks act on the text part of the shape rather than on the shape itself.
  std::function<void(TOOShText&)> textParts[] = {
      CASE(TOOShText, AutoGrowHeight, false),     CASE(TOOShText, FitToSize, ostfProportional),
      CASE(TOOShText, HoriAlignment, oshaRight),  CASE(TOOShText, VertAlignment, osvaBottom),
      CASE(TOOShText, LeftDistance, 120),         CASE(TOOShText, MinimumFrameHeight, 900),
      CASE(TOOShText, AnimationKind, osakScroll), CASE(TOOShText, AnimationDirection, osadUp),
      CASE(TOOShText, AnimationCount, 3),
  };
  for (auto& check : textParts) check(texts.Items(0).Text());

  // Style is set to dashed before the dash itself is written.
  std::function<void(TOOShLine&)> lineParts[] = {
      CASE(TOOShLine, Width, 80),
      CASE(TOOShLine, Style, oslsDash),
      CASE(TOOShLine, Dash, (TOpenLineDash{osdsRound, 2, 50, 1, 200, 100})),
      CASE(TOOShLine, Joint, osljRound),
      CASE(TOOShLine, Transparence, 40),
      CASE(TOOShLine, EndName, std::string("Arrow")),
      CASE(TOOShLine, EndWidth, 400),
      CASE(TOOShLine, EndCenter, true),
  };
  for (auto& check : lineParts) check(lines.Items(0).Line());

  std::function<void(TOOShShadow&)> shadow[] = {
      CASE(TOOShShadow, Enable, true),
      CASE(TOOShShadow, XDistance, 150),
      CASE(TOOShShadow, YDistance, -150),
      CASE(TOOShShadow, Transparence, 50),
  };
  for (auto& check : shadow) check(ellipses.Items(0).Shadow());

  std::function<void(TOOShFill&)> fill[] = {
      CASE(TOOShFill, Style, osfsHatch),
      CASE(TOOShFill, Transparence, 30),
      CASE(TOOShFill, Background, true),
  };
  for (auto& check : fill) check(ellipses.Items(0).Fill());

  std::function<void(TOOEllipseShape&)> ellipse[] = {
      CASE(TOOEllipseShape, Kind, osckSection),
      CASE(TOOEllipseShape, StartAngle, 4500),
      CASE(TOOEllipseShape, EndAngle, 27000),
  };
  for (auto& check : ellipse) check(ellipses.Items(0));

  std::function<void(TOOMeasureShape&)> measure[] = {
      CASE(TOOMeasureShape, StartPosition, (TOpenPoint{1000, 9000})),
      CASE(TOOMeasureShape, EndPosition, (TOpenPoint{6000, 9000})),
      CASE(TOOMeasureShape, BelowReferenceEdge, true),
      CASE(TOOMeasureShape, HelpLineOverhang, 150),
      CASE(TOOMeasureShape, Kind, osmkRadius),
      CASE(TOOMeasureShape, ShowUnit, true),
      CASE(TOOMeasureShape, TextHorizontalPosition, osmhInside),
      CASE(TOOMeasureShape, TextVerticalPosition, osmvCentered),
      CASE(TOOMeasureShape, TextRotate90, true),
      CASE(TOOMeasureShape, DecimalPlaces, 3),
  };
  for (auto& check : measure) check(measures.Items(0));

  std::function<void(TOOGraphicShape&)> graphic[] = {
      CASE(TOOGraphicShape, Transparence, 25),    CASE(TOOGraphicShape, AdjustLuminance, 10),
      CASE(TOOGraphicShape, AdjustContrast, -20), CASE(TOOGraphicShape, AdjustRed, 5),
      CASE(TOOGraphicShape, Gamma, 1.5),          CASE(TOOGraphicShape, ColorMode, ocrGreys),
  };
  for (auto& check : graphic) check(graphics.Items(0));
}

TEST_F(ShapePropertiesTest, PictureLoadedFromAFile) {
  TOOGraphicShapes& graphics = Sheet().GraphicShapes();
  graphics.Append(0, 0, 2000, 2000, "picture");
  TOOGraphicShape& shape = graphics.Items(0);
  Variant raw = page.Call("GetByIndex", {0});
  TempDir dir;
  // The file name holds a space, so the path must reach the office intact.
  WriteFile(dir.Path("square picture.svg"),
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"20\">"
            "<rect width=\"20\" height=\"20\" fill=\"#c00000\"/></svg>");
  WriteFile(dir.Path("notes.txt"), "not a picture\n");

  shape.LoadFromFile(dir.Path("square picture.svg"));
  Variant graphic = raw.Get("Graphic");
  ASSERT_FALSE(graphic.IsEmpty());
  EXPECT_NE(graphic.Get("GraphicType").AsInt(), 0);

  // A text file is refused by format, a missing file by its absence; each gives its own message.
  EXPECT_EQ(MessageOf([&] { shape.LoadFromFile(dir.Path("notes.txt")); }), "File format not support.");
  EXPECT_EQ(MessageOf([&] { shape.LoadFromFile(dir.Path("missing.png")); }), "File not found.");
  // A refused file leaves the picture that was there.
  EXPECT_TRUE(raw.Get("Graphic").SharesWith(graphic) || raw.Get("Graphic").Get("GraphicType").AsInt() != 0);
}

}  // namespace
