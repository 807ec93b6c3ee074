#pragma once

#include "office/formatting/declare_property.h"
#include "office/pagestyles/page_style.h"

namespace office {

// Print scaling and print options of a spreadsheet page style: (property, type, the office's
// property name).
#define OFFICE_CALC_PAGE_STYLE_PROPERTIES(P)                   \
  P(PageScale, int32_t, "PageScale")                           \
  P(ScaleToPages, int32_t, "ScaleToPages")                     \
  P(ScaleToPagesX, int32_t, "ScaleToPagesX")                   \
  P(ScaleToPagesY, int32_t, "ScaleToPagesY")                   \
  P(FirstPageNumber, int32_t, "FirstPageNumber")               \
  P(CenterHorizontally, bool, "CenterHorizontally")            \
  P(CenterVertically, bool, "CenterVertically")                \
  P(PrintAnnotations, bool, "PrintAnnotations")                \
  P(PrintGrid, bool, "PrintGrid")                              \
  P(PrintHeaders, bool, "PrintHeaders")                        \
  P(PrintCharts, bool, "PrintCharts")                          \
  P(PrintObjects, bool, "PrintObjects")                        \
  P(PrintDrawing, bool, "PrintDrawing")                        \
  P(PrintFormulas, bool, "PrintFormulas")                      \
  P(PrintZeroValues, bool, "PrintZeroValues")                  \
  P(PrintDownFirst, bool, "PrintDownFirst")

// A page style of a spreadsheet.
class TOOCalcPageStyle : public TOOPageStyle {
public:
  OFFICE_CALC_PAGE_STYLE_PROPERTIES(OFFICE_DECLARE_PROPERTY)
};

}  // namespace office
