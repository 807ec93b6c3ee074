/*
 * Lists the drawing shape kinds in one table, OFFICE_SHAPE_KINDS, whose rows give the shape class,
 * collection class, service name and message name. The collection header expands the same table
 * into the collection classes. Each kind derives from TOOBaseShape and publishes, through
 * using-declarations, only the parts it has. Line and measure shapes get no Fill, and graphic
 * shapes get neither Line nor Fill. The service name is both what collections compare with
 * GetShapeType and what Append passes to CreateInstance. Each kind's own properties come from
 * per-kind tables, declared here and defined in shape_kinds.cpp.
 */
#pragma once

#include "office/shapes/base_shape.h"
#include "office/writer/writer_types.h"

#include <string>

namespace office {

// The drawing shape kinds: (shape class, collection class, the office's service name, the
// kind's name in messages).
#define OFFICE_SHAPE_KINDS(K)                                                                  \
  K(TOOTextShape, TOOTextShapes, "com.sun.star.drawing.TextShape", "Text")                     \
  K(TOOLineShape, TOOLineShapes, "com.sun.star.drawing.LineShape", "Line")                     \
  K(TOOGraphicShape, TOOGraphicShapes, "com.sun.star.drawing.GraphicObjectShape", "Graphic")   \
  K(TOOEllipseShape, TOOEllipseShapes, "com.sun.star.drawing.EllipseShape", "Ellipse")         \
  K(TOORectangleShape, TOORectangleShapes, "com.sun.star.drawing.RectangleShape", "Rectangle") \
  K(TOOMeasureShape, TOOMeasureShapes, "com.sun.star.drawing.MeasureShape", "Measure")

// Own properties of the kinds: (property, type, the office's property name).
#define OFFICE_CORNER_PROPERTIES(P) P(CornerRadius, int32_t, "CornerRadius")

// The Transparence accessor maps to the office's "Transparency", unlike the "…Transparence" names
// of the other parts.
#define OFFICE_GRAPHIC_SHAPE_PROPERTIES(P)       \
  P(Transparence, int32_t, "Transparency")       \
  P(AdjustLuminance, int32_t, "AdjustLuminance") \
  P(AdjustContrast, int32_t, "AdjustContrast")   \
  P(AdjustRed, int32_t, "AdjustRed")             \
  P(AdjustGreen, int32_t, "AdjustGreen")         \
  P(AdjustBlue, int32_t, "AdjustBlue")           \
  P(Gamma, double, "Gamma")                      \
  P(ColorMode, TOpenCR, "GraphicColorMode")

// Kind is passed as the ordinal of TOpenSCK (full, section, cut, arc). The two angles are the
// office's "CircleStartAngle" and "CircleEndAngle".
#define OFFICE_ELLIPSE_SHAPE_PROPERTIES(P)   \
  P(Kind, TOpenSCK, "CircleKind")            \
  P(StartAngle, int32_t, "CircleStartAngle") \
  P(EndAngle, int32_t, "CircleEndAngle")

// The end points, help lines, text placement and number format of a dimension line. Kind and both
// text positions are passed as the ordinals of their enums.
#define OFFICE_MEASURE_SHAPE_PROPERTIES(P)                             \
  P(StartPosition, TOpenPoint, "StartPosition")                        \
  P(EndPosition, TOpenPoint, "EndPosition")                            \
  P(BelowReferenceEdge, bool, "MeasureBelowReferenceEdge")             \
  P(HelpLine1Length, int32_t, "MeasureHelpLine1Length")                \
  P(HelpLine2Length, int32_t, "MeasureHelpLine2Length")                \
  P(HelpLineDistance, int32_t, "MeasureHelpLineDistance")              \
  P(HelpLineOverhang, int32_t, "MeasureHelpLineOverhang")              \
  P(Kind, TOpenSMK, "MeasureKind")                                     \
  P(LineDistance, int32_t, "MeasureLineDistance")                      \
  P(Overhang, int32_t, "MeasureOverhang")                              \
  P(ShowUnit, bool, "MeasureShowUnit")                                 \
  P(TextAutoAngle, bool, "MeasureTextAutoAngle")                       \
  P(TextAutoAngleView, int32_t, "MeasureTextAutoAngleView")            \
  P(TextFixedAngle, int32_t, "MeasureTextFixedAngle")                  \
  P(TextHorizontalPosition, TOpenSMH, "MeasureTextHorizontalPosition") \
  P(TextVerticalPosition, TOpenSMV, "MeasureTextVerticalPosition")     \
  P(TextIsFixedAngle, bool, "MeasureTextIsFixedAngle")                 \
  P(TextRotate90, bool, "MeasureTextRotate90")                         \
  P(TextUpsideDown, bool, "MeasureTextUpsideDown")                     \
  P(DecimalPlaces, int32_t, "MeasureDecimalPlaces")

// Publishes all four parts plus a corner radius.
class TOOTextShape : public TOOBaseShape {
public:
  // Sets FSType to the text shape service, so its collection matches only text shapes.
  TOOTextShape();
  using TOOBaseShape::Fill;
  using TOOBaseShape::Line;
  using TOOBaseShape::Shadow;
  using TOOBaseShape::Text;
  OFFICE_CORNER_PROPERTIES(OFFICE_DECLARE_PROPERTY)
};

// Its Line part is a TOOShLine, so the line-end properties (arrow names, widths, centring) apply
// here.
class TOOLineShape : public TOOBaseShape {
public:
  TOOLineShape();
  using TOOBaseShape::Line;
  using TOOBaseShape::Shadow;
  using TOOBaseShape::Text;
};

// A picture on the draw page.
class TOOGraphicShape : public TOOBaseShape {
public:
  // Has no Line or Fill part, only Shadow and Text.
  TOOGraphicShape();
  using TOOBaseShape::Shadow;
  using TOOBaseShape::Text;
  OFFICE_GRAPHIC_SHAPE_PROPERTIES(OFFICE_DECLARE_PROPERTY)

  // Shows the picture of a file. A missing file raises "File not found.", a file that the
  // office cannot read as a picture "File format not support."; the shape keeps its old
  // picture then.
  void LoadFromFile(const std::string& FileName);
};

// Publishes all four parts; the own properties pick the circle kind and its angles.
class TOOEllipseShape : public TOOBaseShape {
public:
  TOOEllipseShape();
  using TOOBaseShape::Fill;
  using TOOBaseShape::Line;
  using TOOBaseShape::Shadow;
  using TOOBaseShape::Text;
  OFFICE_ELLIPSE_SHAPE_PROPERTIES(OFFICE_DECLARE_PROPERTY)
};

// Publishes the same parts and corner property as TOOTextShape, but with the rectangle service
// name.
class TOORectangleShape : public TOOBaseShape {
public:
  TOORectangleShape();
  using TOOBaseShape::Fill;
  using TOOBaseShape::Line;
  using TOOBaseShape::Shadow;
  using TOOBaseShape::Text;
  OFFICE_CORNER_PROPERTIES(OFFICE_DECLARE_PROPERTY)
};

// A dimension line with its help lines and its measured text.
class TOOMeasureShape : public TOOBaseShape {
public:
  // Has no Fill part; its own table controls the measured text and help lines.
  TOOMeasureShape();
  using TOOBaseShape::Line;
  using TOOBaseShape::Shadow;
  using TOOBaseShape::Text;
  OFFICE_MEASURE_SHAPE_PROPERTIES(OFFICE_DECLARE_PROPERTY)
};

}  // namespace office
