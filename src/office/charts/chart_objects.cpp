/*
 * Wraps a chart's title or legend, whose FObj the chart sets. Position goes through the office's
 * point struct, and Font and Line repoint their sub-wrappers at FObj on each call. The title and
 * legend properties are generated accessors on FObj.
 */
#include "office/charts/chart_objects.h"

#include "office/bridge/service_manager.h"
#include "office/formatting/define_property.h"

namespace office {

TOOBaseChartObj::TOOBaseChartObj()
    : FFont(std::make_unique<TOOCharProperties>()), FLine(std::make_unique<TOOBaseShLine>()) {}

TOOBaseChartObj::~TOOBaseChartObj() {
  FLine.reset();
  FFont.reset();
}

void TOOBaseChartObj::ReleaseObjects() {
  FObj.Clear();
  FFont->ReleaseObjects();
  FLine->ReleaseObjects();
}

// Converts the office's point struct into the host record, in 1/100 mm.
TOpenPoint TOOBaseChartObj::Position() const { return FromStruct<TOpenPoint>(FObj.Call("GetPosition")); }

void TOOBaseChartObj::SetPosition(const TOpenPoint& Value) {
  // A service manager is needed to build the struct that holds the new position.
  FObj.Call("SetPosition", {ToStruct(CreateServiceManager(), Value)});
}

TOOCharProperties& TOOBaseChartObj::Font() {
  ValueObjectOwner::PointAt(*FFont, FObj);
  return *FFont;
}

TOOBaseShLine& TOOBaseChartObj::Line() {
  ShapePartOwner::PointAt(*FLine, FObj);
  return *FLine;
}

// Title and legend get their own accessors, each under its class name and over the FObj of the
// base.
#define OFFICE_OBJECT FObj
#define OFFICE_CLASS TOOChartTitle
OFFICE_CHART_TITLE_PROPERTIES(OFFICE_DEFINE_WRAPPER_PROPERTY)
#undef OFFICE_CLASS
#define OFFICE_CLASS TOOChartLegend
OFFICE_CHART_LEGEND_PROPERTIES(OFFICE_DEFINE_WRAPPER_PROPERTY)
#undef OFFICE_CLASS
#undef OFFICE_OBJECT

}  // namespace office
