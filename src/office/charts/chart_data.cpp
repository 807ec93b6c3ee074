/*
 * Wraps a chart data row and its data point. The row hands its own FObj and XY flag to one reused
 * point wrapper, so the point's properties then act on the whole row. Font, Line and Fill repoint
 * their sub-wrappers at FObj each time they are called, and the listed properties read and write
 * FObj through generated accessors.
 */
#include "office/charts/chart_data.h"

#include "office/formatting/define_property.h"

namespace office {

TOOChartDataPoint::TOOChartDataPoint()
    : FFont(std::make_unique<TOOCharProperties>()),
      FLine(std::make_unique<TOOBaseShLine>()),
      FFill(std::make_unique<TOOShFill>()) {}

TOOChartDataPoint::~TOOChartDataPoint() {
  FFill.reset();
  FLine.reset();
  FFont.reset();
}

void TOOChartDataPoint::ReleaseObjects() {
  FObj.Clear();
  FLine->ReleaseObjects();
  FFont->ReleaseObjects();
  FFill->ReleaseObjects();
}

TOOCharProperties& TOOChartDataPoint::Font() {
  ValueObjectOwner::PointAt(*FFont, FObj);
  return *FFont;
}

TOOBaseShLine& TOOChartDataPoint::Line() {
  ShapePartOwner::PointAt(*FLine, FObj);
  // Chosen on every call, so a point moved between XY and other charts gets the right colour
  // property.
  FLine->FColorProperty = FXYChart ? "FillColor" : "LineColor";
  return *FLine;
}

TOOShFill& TOOChartDataPoint::Fill() {
  ShapePartOwner::PointAt(*FFill, FObj);
  return *FFill;
}

TOOChartDataRow::TOOChartDataRow() : FDataPoint(std::make_unique<TOOChartDataPoint>()) {}

TOOChartDataRow::~TOOChartDataRow() { FDataPoint.reset(); }

void TOOChartDataRow::ReleaseObjects() {
  FDataPoint->ReleaseObjects();
  FObj.Clear();
}

TOOChartDataPoint& TOOChartDataRow::DataPoints() {
  // Copied on every call, so the point always follows the row's current object.
  FDataPoint->FObj = FObj;
  FDataPoint->FXYChart = FXYChart;
  return *FDataPoint;
}

// The generated accessors read and write FObj under the class named here.
#define OFFICE_OBJECT FObj
#define OFFICE_CLASS TOOChartDataPoint
OFFICE_CHART_DATA_POINT_PROPERTIES(OFFICE_DEFINE_WRAPPER_PROPERTY)
#undef OFFICE_CLASS
#undef OFFICE_OBJECT

}  // namespace office
