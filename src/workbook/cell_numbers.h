// The numbers of a chart's data range, read from the workbook's cells for
// the pictures of the chart.
#pragma once

#include "chart/chart_description.h"

namespace workbook {

class Workbook;

// Read in place from the sheet's column when it holds every row of the
// range (its cells without a number are NaN already), otherwise copied; a
// cell without a number gives NaN. The column stays valid while those
// cells are not changed. Raises WorkbookError when no sheet has the name.
chart::ValueColumn CellNumbers(const Workbook& book, const chart::DataRange& range);

}  // namespace workbook
