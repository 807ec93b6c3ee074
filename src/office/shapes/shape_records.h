#pragma once

#include "office/core/types.h"
#include "office/formatting/record_codec.h"
#include "office/formatting/records.h"

#include <cstdint>

namespace office {

// Enumerations of drawing shapes; each is passed to the office as its ordinal.
enum TOpenSLS : uint8_t { oslsNone, oslsSolid, oslsDash };                             // line style
enum TOpenSDS : uint8_t { osdsRect, osdsRound, osdsRectRelative, osdsRoundRelative };  // dash style
enum TOpenSLJ : uint8_t { osljNone, osljMiddle, osljBevel, osljMiter, osljRound };     // line joint
enum TOpenSFS : uint8_t { osfsNone, osfsSolid, osfsGradient, osfsHatch, osfsBitmap };  // fill style
enum TOpenSGS : uint8_t {                                                              // gradient style
  osgsLinear,
  osgsAxial,
  osgsRadial,
  osgsElliptical,
  osgsSquare,
  osgsRect
};
enum TOpenSHS : uint8_t { oshsSingle, oshsDouble, oshsTriple };  // hatch style
enum TOpenSTF : uint8_t {                                        // how text fits its shape
  ostfNone,
  ostfProportional,
  ostfAllLines,
  ostfResizeAttr
};
enum TOpenSHA : uint8_t { oshaLeft, oshaCenter, oshaRight, oshaBlock };  // text across
enum TOpenSVA : uint8_t { osvaTop, osvaCenter, osvaBottom, osvaBlock };  // text up and down
enum TOpenSAD : uint8_t { osadLeft, osadRight, osadUp, osadDown };       // text animation direction
enum TOpenSAK : uint8_t {                                                // text animation kind
  osakNone,
  osakBlink,
  osakScroll,
  osakAlternate,
  osakSlide
};
enum TOpenSCK : uint8_t { osckFull, osckSection, osckCut, osckArc };  // circle kind
enum TOpenSMK : uint8_t { osmkStandard, osmkRadius };                 // measure kind
enum TOpenSMH : uint8_t {                                             // where a measure's text stands along the line
  osmhAuto,
  osmhLeftOutside,
  osmhInside,
  osmhRightOutside
};
enum TOpenSMV : uint8_t {  // where a measure's text stands across the line
  osmvAuto,
  osmvEast,
  osmvBreakedLine,
  osmvWest,
  osmvCentered
};

// Records of drawing shapes, numbers in the office's own units; each record's fields are in
// the order in which they are written to the struct.

struct TOpenLineDash {
  TOpenSDS Style = osdsRect;
  int32_t Dots = 0;
  int32_t DotLen = 0;
  int32_t Dashes = 0;
  int32_t DashLen = 0;
  int32_t Distance = 0;
  bool operator==(const TOpenLineDash& o) const {
    return Style == o.Style && Dots == o.Dots && DotLen == o.DotLen && Dashes == o.Dashes && DashLen == o.DashLen &&
           Distance == o.Distance;
  }
};

struct TOpenGradient {
  TOpenSGS Style = osgsLinear;
  TColor StartColor = 0;
  TColor EndColor = 0;
  int32_t Angle = 0;
  int32_t Border = 0;
  int32_t XOffset = 0;
  int32_t YOffset = 0;
  int32_t StartIntensity = 0;
  int32_t EndIntensity = 0;
  int32_t StepCount = 0;
  bool operator==(const TOpenGradient& o) const {
    return Style == o.Style && StartColor == o.StartColor && EndColor == o.EndColor && Angle == o.Angle &&
           Border == o.Border && XOffset == o.XOffset && YOffset == o.YOffset && StartIntensity == o.StartIntensity &&
           EndIntensity == o.EndIntensity && StepCount == o.StepCount;
  }
};

struct TOpenHatch {
  TOpenSHS Style = oshsSingle;
  TColor Color = 0;
  int32_t Distance = 0;
  int32_t Angle = 0;
  bool operator==(const TOpenHatch& o) const {
    return Style == o.Style && Color == o.Color && Distance == o.Distance && Angle == o.Angle;
  }
};

// One line of a shape's 3x3 transformation matrix.
struct TOpenLine {
  double C1 = 0;
  double C2 = 0;
  double C3 = 0;
  bool operator==(const TOpenLine& o) const { return C1 == o.C1 && C2 == o.C2 && C3 == o.C3; }
};

// A shape's transformation: scaling, shearing, rotation and translation in one matrix.
struct TOpenMatrix {
  TOpenLine L1;
  TOpenLine L2;
  TOpenLine L3;
  bool operator==(const TOpenMatrix& o) const { return L1 == o.L1 && L2 == o.L2 && L3 == o.L3; }
};

template <>
struct RecordStruct<TOpenLineDash> {
  static constexpr const char* Name = "com.sun.star.drawing.LineDash";
  static constexpr auto Fields =
      std::make_tuple(Member("Style", &TOpenLineDash::Style), Member("Dots", &TOpenLineDash::Dots),
                      Member("DotLen", &TOpenLineDash::DotLen), Member("Dashes", &TOpenLineDash::Dashes),
                      Member("DashLen", &TOpenLineDash::DashLen), Member("Distance", &TOpenLineDash::Distance));
};

template <>
struct RecordStruct<TOpenGradient> {
  static constexpr const char* Name = "com.sun.star.awt.Gradient";
  static constexpr auto Fields = std::make_tuple(
      Member("Style", &TOpenGradient::Style), Member("StartColor", &TOpenGradient::StartColor),
      Member("EndColor", &TOpenGradient::EndColor), Member("Angle", &TOpenGradient::Angle),
      Member("Border", &TOpenGradient::Border), Member("XOffset", &TOpenGradient::XOffset),
      Member("YOffset", &TOpenGradient::YOffset), Member("StartIntensity", &TOpenGradient::StartIntensity),
      Member("EndIntensity", &TOpenGradient::EndIntensity), Member("StepCount", &TOpenGradient::StepCount));
};

template <>
struct RecordStruct<TOpenHatch> {
  static constexpr const char* Name = "com.sun.star.drawing.Hatch";
  static constexpr auto Fields =
      std::make_tuple(Member("Style", &TOpenHatch::Style), Member("Color", &TOpenHatch::Color),
                      Member("Distance", &TOpenHatch::Distance), Member("Angle", &TOpenHatch::Angle));
};

}  // namespace office
