// The chart renderer's view of a workbook chart: its title, legend, axes and
// series, the values read in place from the worksheet's cells.
#pragma once

#include "chart/chart_description.h"

namespace workbook {

class Chart;

// The columns stay valid while the referenced cells are not changed.
chart::ChartDescription ChartModelOf(const Chart& chart);

}  // namespace workbook
