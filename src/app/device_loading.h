// Adding logger files to the workspace as device rows.
#pragma once

#include "app/workspace.h"

// Start-up restore of one listed file: scans it (without the format test),
// adds it and switches off the channels its file marks absent. Returns the
// row. Raises LogFileError when the file cannot be read; the workspace is
// then unchanged.
int RestoreDevice(Workspace& workspace, const QString& path);
