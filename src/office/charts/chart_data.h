#pragma once

#include "office/bridge/variant.h"
#include "office/charts/chart_records.h"
#include "office/core/types.h"
#include "office/formatting/char_properties.h"
#include "office/formatting/declare_property.h"
#include "office/formatting/value_object_owner.h"
#include "office/shapes/shape_fill_shadow.h"
#include "office/shapes/shape_line.h"
#include "office/shapes/shape_part_owner.h"

#include <memory>
#include <string>

namespace office {

// Properties of a data point, or of a whole data row:
// (property, type, the office's property name).
#define OFFICE_CHART_DATA_POINT_PROPERTIES(P)               \
  P(DataCaption, int32_t, "DataCaption")                    \
  P(LabelSeparator, std::string, "LabelSeparator")          \
  P(NumberFormat, int32_t, "NumberFormat")                  \
  P(PercentNumberFormat, int32_t, "PercentageNumberFormat") \
  P(LabelPlacement, TOpenDLP, "LabelPlacement")             \
  P(LabelRotation, int32_t, "TextRotation")                 \
  P(SymbolType, int32_t, "SymbolType")                      \
  P(SegmentOffset, int32_t, "SegmentOffset")                \
  P(Bar3DType, TOpenCST, "SolidType")

// One point of a data row (or, through the row's DataPoints, the whole row).
class TOOChartDataPoint : public TObject, private ValueObjectOwner, private ShapePartOwner {
public:
  TOOChartDataPoint();
  ~TOOChartDataPoint() override;

  void ReleaseObjects();

  TOOCharProperties& Font();
  TOOBaseShLine& Line();
  TOOShFill& Fill();
  OFFICE_CHART_DATA_POINT_PROPERTIES(OFFICE_DECLARE_PROPERTY)

private:
  friend class TOOBaseChart;
  friend class TOOChartDataRow;
  Variant FObj;
  // The point belongs to an XY chart, whose curves take the series' colour ("FillColor").
  bool FXYChart = false;
  std::unique_ptr<TOOCharProperties> FFont;
  std::unique_ptr<TOOBaseShLine> FLine;
  std::unique_ptr<TOOShFill> FFill;
};

// One data row (series) of a chart.
class TOOChartDataRow : public TObject {
public:
  TOOChartDataRow();
  ~TOOChartDataRow() override;

  void ReleaseObjects();

  // The row's own properties, through a data point that stands for every point of the row.
  TOOChartDataPoint& DataPoints();

private:
  friend class TOOBaseChart;
  Variant FObj;
  bool FXYChart = false;
  std::unique_ptr<TOOChartDataPoint> FDataPoint;
};

}  // namespace office
