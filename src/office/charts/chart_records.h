#pragma once

#include <cstdint>

namespace office {

// Enumerations of charts; each is passed to the office as its ordinal.
enum TOpenCDS : uint8_t { ocdsRows, ocdsColumns };                          // where the data series come from
enum TOpenCLP : uint8_t { olpNone, olpLeft, olpTop, olpRight, olpBottom };  // legend position
enum TOpenDLP : uint8_t {                                                   // where a data label stands
  odlpAvoidOverlap,
  odlpCenter,
  odlpTop,
  odlpTopLeft,
  odlpLeft,
  odlpBottomLeft,
  odlpBottom,
  odlpBottomRight,
  odlpRight,
  odlpTopRight,
  odlpInside,
  odlpOutside,
  odlpNearOrigin
};
enum TOpenCST : uint8_t {  // the solid of a 3-D bar
  ocstRectangularSolid,
  ocstCylinder,
  ocstCone,
  ocstPyramid
};
enum TOpenSPT : uint8_t { osptNone, osptCubic, osptBSpline };  // how lines are smoothed

}  // namespace office
