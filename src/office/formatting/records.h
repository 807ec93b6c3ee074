/*
 * Holds the records and enumerations that cross to the office's structs and properties. Each
 * record starts all-zero, with the first enumerator as its default, and compares equal only when
 * every field matches. Each enumeration is sent as its position in its list, so reordering
 * enumerators changes the values the office receives.
 */
#pragma once

#include "office/core/types.h"

#include <cstdint>

namespace office {

// Records through which the library passes the office's structs (widths and distances in
// 1/100 mm). Each record's fields are in the order in which they are written to the struct.

struct TOpenBorderLine {
  // Converted by SuiteColor on write and by HostColor on read.
  TColor Color = 0;
  int32_t InnerLineWidth = 0;
  int32_t OuterLineWidth = 0;
  int32_t LineDistance = 0;
  // Compares all four fields, so lines of equal width but different colour are unequal.
  bool operator==(const TOpenBorderLine& o) const {
    return Color == o.Color && InnerLineWidth == o.InnerLineWidth && OuterLineWidth == o.OuterLineWidth &&
           LineDistance == o.LineDistance;
  }
};

// Ordinals 0 to 4; osfNone is 0 and osfBottomRight is 4.
enum TOpenSF : uint8_t { osfNone, osfTopLeft, osfTopRight, osfBottomLeft, osfBottomRight };

struct TOpenShadowFormat {
  TOpenSF Location = osfNone;
  int32_t ShadowWidth = 0;
  // Sent as a bool member, not as an ordinal.
  bool IsTransparent = false;
  TColor Color = 0;
  bool operator==(const TOpenShadowFormat& o) const {
    return Location == o.Location && ShadowWidth == o.ShadowWidth && IsTransparent == o.IsTransparent &&
           Color == o.Color;
  }
};

// Ordinals 0 to 3; olsFix is 3.
enum TOpenLS : uint8_t { olsProp, olsMinimum, olsLeading, olsFix };

struct TOpenLineSpacing {
  TOpenLS Mode = olsProp;
  // Sent next to Mode in a LineSpacing struct.
  int32_t Height = 0;
  bool operator==(const TOpenLineSpacing& o) const { return Mode == o.Mode && Height == o.Height; }
};

struct TOpenDropCapFormat {
  // A default record has all three members at 0.
  int32_t Lines = 0;
  int32_t Count = 0;
  int32_t Distance = 0;
  bool operator==(const TOpenDropCapFormat& o) const {
    return Lines == o.Lines && Count == o.Count && Distance == o.Distance;
  }
};

struct TOpenSize {
  int32_t Width = 0;
  int32_t Height = 0;
  bool operator==(const TOpenSize& o) const { return Width == o.Width && Height == o.Height; }
};

struct TOpenPoint {
  int32_t X = 0;
  int32_t Y = 0;
  bool operator==(const TOpenPoint& o) const { return X == o.X && Y == o.Y; }
};

// Member order X, Y, Width, Height matches the struct fill order.
struct TOpenRect {
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  bool operator==(const TOpenRect& o) const { return X == o.X && Y == o.Y && Width == o.Width && Height == o.Height; }
};

// Enumerations of the formatting properties; each is passed to the office as its ordinal.
enum TOpenFU : uint8_t {
  ofuNone,
  ofuSingle,
  ofuDouble,
  ofuDotted,
  ofuDontKnow,
  ofuDash,
  ofuLongDash,
  ofuDashDot,
  ofuDashDotDot,
  ofuSmallWave,
  ofuWave,
  ofuDoubleWave,
  ofuBold,
  ofuBoldDotted,
  ofuBoldDash,
  ofuBoldLongDash,
  ofuBoldDashDot,
  ofuBoldDashDotDot,
  ofuBoldWave
};
// ofpItalic is sent as 2.
enum TOpenFP : uint8_t { ofpNone, ofpOblique, ofpItalic, ofpDontKnow, ofpReverseOblique, ofpReverseItalic };
enum TOpenCM : uint8_t { ocmNone, ocmUpper, ocmLower, ocmTitle, ocmSmallcaps };
// ofsSlash is 5 and ofsX is 6.
enum TOpenFS : uint8_t { ofsNone, ofsSingle, ofsDouble, ofsDontKnow, ofsBold, ofsSlash, ofsX };
enum TOpenFE : uint8_t {
  ofeNone,
  ofeDotAbove,
  ofeCircleAbove,
  ofeDiskAbove,
  ofeAccentAbove,
  ofeDotBelow,
  ofeCircleBelow,
  ofeDiskBelow,
  ofeAccentBelow
};
enum TOpenFR : uint8_t { ofrNone, ofrEmbossed, ofrEngraved };
// ophCenter is sent as 3, after ophBlock at 2.
enum TOpenPHA : uint8_t { ophLeft, ophRight, ophBlock, ophCenter, ophStretch };
enum TOpenPVA : uint8_t { opvAutomatic, opvBaseLine, opvTop, opvCenter, opvBottom };
// obtPageBefore is 4 and obtPageBoth is 6.
enum TOpenBT : uint8_t {
  obtNone,
  obtColumnBefore,
  obtColumnAfter,
  obtColumnBoth,
  obtPageBefore,
  obtPageAfter,
  obtPageBoth
};
// Tells SetAll which lines receive the value; otbNone clears all six lines.
enum TOpenTB : uint8_t { otbNone, otbOuter, otbOuterHori, otbOuterVert, otbOuterHoriVert };

}  // namespace office
