// The PDF copy of a sheet's charts: one page of the sheet's paper size,
// orientation and margins, each chart at its place (scaled down together
// when they would not fit inside the margins).
#pragma once

#include <QString>

namespace workbook {

class Worksheet;

// Writes `path` beside-and-rename, so a failure leaves an existing file
// intact; raises WorkbookError when the file cannot be written.
void WriteChartsPdf(const Worksheet& sheet, const QString& path);

}  // namespace workbook
