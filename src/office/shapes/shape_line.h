#pragma once

#include "office/bridge/variant.h"
#include "office/core/types.h"
#include "office/formatting/declare_property.h"
#include "office/shapes/shape_records.h"

#include <string>

namespace office {

// The line of a shape, a chart title, a legend or a data point:
// (property, type, the office's property name).
#define OFFICE_SH_LINE_PROPERTIES(P)           \
  P(Width, int32_t, "LineWidth")               \
  P(Transparence, int32_t, "LineTransparence") \
  P(Style, TOpenSLS, "LineStyle")              \
  P(Dash, TOpenLineDash, "LineDash")           \
  P(DashName, std::string, "LineDashName")     \
  P(Joint, TOpenSLJ, "LineJoint")

// The ends of a drawn line.
#define OFFICE_SH_LINE_END_PROPERTIES(P)     \
  P(StartName, std::string, "LineStartName") \
  P(EndName, std::string, "LineEndName")     \
  P(StartCenter, bool, "LineStartCenter")    \
  P(EndCenter, bool, "LineEndCenter")        \
  P(StartWidth, int32_t, "LineStartWidth")   \
  P(EndWidth, int32_t, "LineEndWidth")

// The line properties of whatever object its owner points it at.
class TOOBaseShLine : public TObject {
public:
  virtual void ReleaseObjects();

  // The colour of the line: "LineColor", but "FillColor" for the data rows and points of an XY
  // chart: the office ignores "LineColor" there and draws the curve in the series' colour,
  // which "FillColor" sets.
  TColor Color() const;
  void SetColor(const TColor& Value);
  OFFICE_SH_LINE_PROPERTIES(OFFICE_DECLARE_PROPERTY)

protected:
  friend class ShapePartOwner;
  friend class TOOChartDataPoint;
  Variant FObj;
  const char* FColorProperty = "LineColor";
};

// The line of a drawing shape, with its ends.
class TOOShLine : public TOOBaseShLine {
public:
  OFFICE_SH_LINE_END_PROPERTIES(OFFICE_DECLARE_PROPERTY)
};

}  // namespace office
