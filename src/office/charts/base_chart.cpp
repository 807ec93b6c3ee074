/*
 * Wraps one chart of a sheet through its chart document FObj and that document's diagram, which
 * Diagram fetches anew on every use. Titles, legend, data row and data point are single child
 * wrappers repointed by each accessor, so a reference kept from one call changes with the next.
 * The data row and point wrappers also learn whether the chart is an XY chart, by comparing the
 * diagram service name given at construction. Properties are generated from the header's lists,
 * chart properties on FObj and diagram properties on Diagram().
 */
#include "office/charts/base_chart.h"

#include "office/bridge/automation_error.h"
#include "office/formatting/define_property.h"

namespace office {

TOOBaseChart::TOOBaseChart(const char* DType)
    : FDType(DType),
      FMainTitle(std::make_unique<TOOChartTitle>()),
      FSubTitle(std::make_unique<TOOChartTitle>()),
      FLegend(std::make_unique<TOOChartLegend>()),
      FDataRow(std::make_unique<TOOChartDataRow>()),
      FDataPoint(std::make_unique<TOOChartDataPoint>()) {}

// Resets the children in the reverse of their construction order, data point first and main title
// last.
TOOBaseChart::~TOOBaseChart() {
  FDataPoint.reset();
  FDataRow.reset();
  FLegend.reset();
  FSubTitle.reset();
  FMainTitle.reset();
}

void TOOBaseChart::ReleaseObjects() {
  FDocument.Clear();
  FObj.Clear();
  FMainTitle->ReleaseObjects();
  FSubTitle->ReleaseObjects();
  FLegend->ReleaseObjects();
  FDataRow->ReleaseObjects();
  FDataPoint->ReleaseObjects();
}

Variant TOOBaseChart::Diagram() const { return FObj.Call("GetDiagram"); }

std::string TOOBaseChart::DiagramType() const { return Diagram().Call("GetDiagramType").AsString(); }

TOOChartTitle& TOOBaseChart::MainTitle() {
  FMainTitle->FObj = FObj.Call("GetTitle");
  return *FMainTitle;
}

TOOChartTitle& TOOBaseChart::SubTitle() {
  FSubTitle->FObj = FObj.Call("GetSubTitle");
  return *FSubTitle;
}

TOOChartLegend& TOOBaseChart::Legend() {
  FLegend->FObj = FObj.Call("GetLegend");
  return *FLegend;
}

TOOChartDataRow& TOOBaseChart::DataRow(int32_t Index) {
  // Any std::exception from the office call or the assignment is reported as the bounds Exception,
  // whatever its cause.
  try {
    FDataRow->FObj = Diagram().Call("GetDataRowProperties", {Index});
    FDataRow->FXYChart = FDType == "com.sun.star.chart.XYDiagram";
  } catch (const std::exception&) {
    throw Exception("Data row index out of bounds.");
  }
  return *FDataRow;
}

// The data is a nested array of rows; with columns as data rows each array row holds one point of
// every row, so a 3 by 4 array gives 3 points, else the first array row's length, 4, counts them,
// and an empty array gives 0.
int32_t TOOBaseChart::DataPointCount() const {
  Variant values = FObj.Call("GetData").Call("GetData");
  if (DataSource() == ocdsColumns) return static_cast<int32_t>(values.Length());
  return values.Length() == 0 ? 0 : static_cast<int32_t>(values.Element(0).Length());
}

TOOChartDataPoint& TOOBaseChart::DataPoint(int32_t DataRow, int32_t PointIndex) {
  // The office hands out the properties of a point past the end of a row as well, and then
  // keeps what is written there for no point at all.
  if (PointIndex < 0 || PointIndex >= DataPointCount()) throw Exception("Data point index out of bounds.");
  try {
    FDataPoint->FObj = Diagram().Call("GetDataPointProperties", {PointIndex, DataRow});
    FDataPoint->FXYChart = FDType == "com.sun.star.chart.XYDiagram";
  } catch (const std::exception&) {
    throw Exception("Data point index out of bounds.");
  }
  return *FDataPoint;
}

bool TOOBaseChart::Vertical() const { return !Diagram().Get("Vertical").AsBool(); }

void TOOBaseChart::SetVertical(const bool& Value) { Diagram().Set("Vertical", !Value); }

#define OFFICE_CLASS TOOBaseChart
#define OFFICE_OBJECT FObj
OFFICE_CHART_PROPERTIES(OFFICE_DEFINE_WRAPPER_PROPERTY)
#undef OFFICE_OBJECT
#define OFFICE_OBJECT Diagram()
OFFICE_DIAGRAM_PROPERTIES(OFFICE_DEFINE_WRAPPER_PROPERTY)
OFFICE_DIAGRAM_KIND_PROPERTIES(OFFICE_DEFINE_WRAPPER_PROPERTY)
#undef OFFICE_OBJECT
#undef OFFICE_CLASS

#define OFFICE_CHART_CONSTRUCTOR(Chart, Charts, Service, IndexName, KindName) \
  Chart::Chart() : TOOBaseChart(Service) {}
OFFICE_CHART_KINDS(OFFICE_CHART_CONSTRUCTOR)
#undef OFFICE_CHART_CONSTRUCTOR

}  // namespace office
