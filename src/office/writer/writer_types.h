#pragma once

#include <cstdint>

namespace office {

// Where TOOWriter::InsertDocument inserts a file.
enum TOpenIP : uint8_t { oipCurrent, oipEnd, oipEndNewPage };

// The kind of a cursor: only octWriter cursors stand in the document's own text, where new
// text content (frames, tables, bookmarks) may be anchored.
enum TOpenCT : uint8_t { octOther, octWriter };

// The header or footer text that a model cursor of a text page style stands in.
enum TOpenWH : uint8_t {
  owhNone,
  owhHeader,
  owhLeftPageHeader,
  owhRightPageHeader,
  owhFooter,
  owhLeftPageFooter,
  owhRightPageFooter
};

// Text wrap around a frame.
enum TOpenFSR : uint8_t { owmNone, owmThrought, owmParallel, owmDynamic, owmLeft, owmRight };

// Horizontal orientation of frames and text tables.
enum TOpenFHO : uint8_t { ofhoNone, ofhoRight, ofhoCenter, ofhoLeft, ofhoInside, ofhoOutside, ofhoFull, ofhoLeftWidth };

// Vertical orientation of frames and text-table cells.
enum TOpenFVO : uint8_t {
  ofvoNone,
  ofvoTop,
  ofvoCenter,
  ofvoBottom,
  ofvoCharTop,
  ofvoCharCenter,
  ofvoCharBottom,
  ofvoLineTop,
  ofvoLineCenter,
  ofvoLineBottom
};

// What an orientation position is relative to.
enum TOpenRO : uint8_t {
  oroFrame,
  oroPrintArea,
  oroChar,
  oroPageLeft,
  oroPageRight,
  oroFrameLeft,
  oroFrameRight,
  oroPageFrame,
  oroPagePrintArea
};

// Colour mode of graphics.
enum TOpenCR : uint8_t { ocrStandard, ocrGreys, ocrMono, ocrWatermark };

// How much of a picture is cut off at each edge, in 1/100 mm.
struct TOpenGraphicCrop {
  int32_t Top = 0;
  int32_t Bottom = 0;
  int32_t Left = 0;
  int32_t Right = 0;
  bool operator==(const TOpenGraphicCrop& o) const {
    return Top == o.Top && Bottom == o.Bottom && Left == o.Left && Right == o.Right;
  }
};

}  // namespace office
