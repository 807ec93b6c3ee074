#pragma once

#include "office/bridge/variant.h"
#include "office/charts/chart_records.h"
#include "office/core/types.h"
#include "office/formatting/char_properties.h"
#include "office/formatting/declare_property.h"
#include "office/formatting/records.h"
#include "office/formatting/value_object_owner.h"
#include "office/shapes/shape_line.h"
#include "office/shapes/shape_part_owner.h"

#include <memory>
#include <string>

namespace office {

// Own properties of a title and of the legend: (property, type, the office's property name).
#define OFFICE_CHART_TITLE_PROPERTIES(P) \
  P(Text, std::string, "String")         \
  P(Rotation, int32_t, "TextRotation")

#define OFFICE_CHART_LEGEND_PROPERTIES(P) P(Alignment, TOpenCLP, "Alignment")

// A title or the legend of a chart, with its font and its frame line. Its chart points it.
class TOOBaseChartObj : public TObject, private ValueObjectOwner, private ShapePartOwner {
public:
  TOOBaseChartObj();
  ~TOOBaseChartObj() override;

  virtual void ReleaseObjects();

  // Position on the chart in 1/100 mm.
  TOpenPoint Position() const;
  void SetPosition(const TOpenPoint& Value);
  TOOCharProperties& Font();
  TOOBaseShLine& Line();

protected:
  Variant FObj;

private:
  friend class TOOBaseChart;
  std::unique_ptr<TOOCharProperties> FFont;
  std::unique_ptr<TOOBaseShLine> FLine;
};

// The main title or the subtitle.
class TOOChartTitle : public TOOBaseChartObj {
public:
  OFFICE_CHART_TITLE_PROPERTIES(OFFICE_DECLARE_PROPERTY)
};

class TOOChartLegend : public TOOBaseChartObj {
public:
  OFFICE_CHART_LEGEND_PROPERTIES(OFFICE_DECLARE_PROPERTY)
};

}  // namespace office
