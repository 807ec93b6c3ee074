#pragma once

#include "office/bridge/variant.h"
#include "office/charts/chart_data.h"
#include "office/charts/chart_objects.h"
#include "office/charts/chart_records.h"
#include "office/core/types.h"
#include "office/formatting/declare_property.h"
#include "office/formatting/records.h"

#include <memory>
#include <string>

namespace office {

// The chart kinds: (chart class, collection class, the office's diagram service, the kind's
// name in index messages, its name in other messages).
#define OFFICE_CHART_KINDS(K)                                                               \
  K(TOOBarChart, TOOBarCharts, "com.sun.star.chart.BarDiagram", "BarChart", "bar chart")    \
  K(TOOLineChart, TOOLineCharts, "com.sun.star.chart.XYDiagram", "LineChart", "line chart") \
  K(TOOPieChart, TOOPieCharts, "com.sun.star.chart.PieDiagram", "PieChart", "pie chart")    \
  K(TOOAreaChart, TOOAreaCharts, "com.sun.star.chart.AreaDiagram", "AreaChart", "area chart")

// Properties of the chart document: (property, type, the office's property name).
#define OFFICE_CHART_PROPERTIES(P)      \
  P(HasMainTitle, bool, "HasMainTitle") \
  P(HasSubTitle, bool, "HasSubTitle")   \
  P(HasLegend, bool, "HasLegend")

// Properties of the diagram that every kind has.
#define OFFICE_DIAGRAM_PROPERTIES(P)     \
  P(DataCaption, int32_t, "DataCaption") \
  P(DataSource, TOpenCDS, "DataRowSource")

// Properties of the diagram that only some kinds publish (OFFICE_..._CHART_PUBLISHES).
#define OFFICE_DIAGRAM_KIND_PROPERTIES(P)              \
  P(Dim3D, bool, "Dim3D")                              \
  P(Perspective, int32_t, "Perspective")               \
  P(RotationHorizontal, int32_t, "RotationHorizontal") \
  P(RotationVertical, int32_t, "RotationVertical")     \
  P(Percent, bool, "Percent")                          \
  P(Stacked, bool, "Stacked")                          \
  P(Deep, bool, "Deep")                                \
  P(SymbolType, int32_t, "SymbolType")                 \
  P(SymbolSize, TOpenSize, "SymbolSize")               \
  P(ShowLines, bool, "Lines")                          \
  P(SplineType, TOpenSPT, "SplineType")                \
  P(SplineOrder, int32_t, "SplineOrder")               \
  P(SplineResolution, int32_t, "SplineResolution")

// One chart of a sheet: its embedded chart document. Its collection points it at a chart.
class TOOBaseChart : public TObject {
public:
  TOOBaseChart(const char* DType = "");
  ~TOOBaseChart() override;

  virtual void ReleaseObjects();

  OFFICE_CHART_PROPERTIES(OFFICE_DECLARE_PROPERTY)
  OFFICE_DIAGRAM_PROPERTIES(OFFICE_DECLARE_PROPERTY)
  TOOChartTitle& MainTitle();
  TOOChartTitle& SubTitle();
  TOOChartLegend& Legend();
  // The office's service name of the diagram.
  std::string DiagramType() const;
  // The data row (series) Index, from 0; "Data row index out of bounds." when the chart has
  // no such row.
  TOOChartDataRow& DataRow(int32_t Index);
  // Point PointIndex of data row DataRow, both from 0; "Data point index out of bounds." when
  // the row has no such point.
  TOOChartDataPoint& DataPoint(int32_t DataRow, int32_t PointIndex);

protected:
  OFFICE_DIAGRAM_KIND_PROPERTIES(OFFICE_DECLARE_PROPERTY)
  // Whether bars or areas stand upright (the office's "Vertical" is the opposite: it lays the
  // category axis on its side).
  bool Vertical() const;
  void SetVertical(const bool& Value);

  Variant Diagram() const;

  std::string FDType;
  Variant FDocument;
  Variant FObj;

private:
  friend class TOOBaseCharts;
  // The number of points in each data row.
  int32_t DataPointCount() const;

  std::unique_ptr<TOOChartTitle> FMainTitle;
  std::unique_ptr<TOOChartTitle> FSubTitle;
  std::unique_ptr<TOOChartLegend> FLegend;
  std::unique_ptr<TOOChartDataRow> FDataRow;
  std::unique_ptr<TOOChartDataPoint> FDataPoint;
};

// The diagram properties that each kind publishes.
#define OFFICE_BAR_CHART_PUBLISHES(U) \
  U(Dim3D) U(Perspective) U(RotationHorizontal) U(RotationVertical) U(Percent) U(Stacked) U(Vertical) U(Deep)
#define OFFICE_LINE_CHART_PUBLISHES(U)                                                                       \
  U(Dim3D)                                                                                                   \
  U(Perspective) U(RotationHorizontal) U(RotationVertical) U(Percent) U(Stacked) U(SymbolType) U(SymbolSize) \
      U(ShowLines) U(SplineType) U(SplineOrder) U(SplineResolution)
#define OFFICE_PIE_CHART_PUBLISHES(U) U(Dim3D) U(RotationHorizontal) U(RotationVertical) U(Stacked)
#define OFFICE_AREA_CHART_PUBLISHES(U) \
  U(Dim3D) U(Perspective) U(RotationHorizontal) U(RotationVertical) U(Percent) U(Stacked) U(Vertical) U(Deep)

#define OFFICE_PUBLISH_DIAGRAM_PROPERTY(Name) \
  using TOOBaseChart::Name;                   \
  using TOOBaseChart::Set##Name;

class TOOBarChart : public TOOBaseChart {
public:
  TOOBarChart();
  OFFICE_BAR_CHART_PUBLISHES(OFFICE_PUBLISH_DIAGRAM_PROPERTY)
};

// An XY chart: the first column of its data gives the X values.
class TOOLineChart : public TOOBaseChart {
public:
  TOOLineChart();
  OFFICE_LINE_CHART_PUBLISHES(OFFICE_PUBLISH_DIAGRAM_PROPERTY)
};

class TOOPieChart : public TOOBaseChart {
public:
  TOOPieChart();
  OFFICE_PIE_CHART_PUBLISHES(OFFICE_PUBLISH_DIAGRAM_PROPERTY)
};

class TOOAreaChart : public TOOBaseChart {
public:
  TOOAreaChart();
  OFFICE_AREA_CHART_PUBLISHES(OFFICE_PUBLISH_DIAGRAM_PROPERTY)
};

}  // namespace office
