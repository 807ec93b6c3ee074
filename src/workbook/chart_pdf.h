// The PDF copy of a sheet's charts: one page of the sheet's paper size,
// orientation and margins, each chart at its place (scaled down together
// when they would not fit inside the margins), drawn by the chart renderer.
#pragma once

#include "chartview/chart_page.h"
#include "fileio/file_output.h"

#include <QString>
#include <functional>

namespace workbook {

class Worksheet;

// The sheet's page with its charts; the models read the sheet's cells, so
// the page is used while the sheet is unchanged.
struct SheetChartPage {
  std::vector<chartview::ChartModel> models;
  chartview::ChartPage page;
};
void MakeSheetChartPage(const Worksheet& sheet, SheetChartPage& out);

// Writes `path` beside-and-rename, so a failure leaves an existing file
// intact and no partial file behind; raises FileWriteError with the
// system's reason when the file cannot be written (a full disk included).
void WriteChartsPdf(const Worksheet& sheet, const QString& path, const fileio::WriteCall& write = {});

// The same page as a PNG image at `dotsPerInch`, written the same way.
void WriteChartsPng(const Worksheet& sheet, const QString& path, int dotsPerInch = 150);

}  // namespace workbook
