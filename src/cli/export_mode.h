// `tervika-export [options] FILE...`: loads the files into a workspace as
// "Ввести файлы" does, applies the window's selection rules and runs the
// same export as the "Excel" button. Prints the workbook's path (and the
// PDF's) on `out`; every message the window would show goes to `err`.
#pragma once

#include "cli/export_options.h"

#include <cstdio>

namespace cli {

// Returns the exit code: 0 when the workbook (and the PDF copy, if asked)
// was written, kUsageExitCode when the export was refused before the work
// (a device with more samples than a sheet holds, more series than a chart
// holds), 1 otherwise.
int RunExportMode(const ExportOptions& options, std::FILE* out, std::FILE* err);

}  // namespace cli
