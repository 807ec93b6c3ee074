// The chart renderer's view of a workbook chart: its title, legend, axes and
// series, the values read in place from the worksheet's cells.
#pragma once

#include "chartview/chart_model.h"

namespace workbook {

class Chart;

// The columns stay valid while the referenced cells are not changed.
chartview::ChartModel ChartModelOf(const Chart& chart);

}  // namespace workbook
