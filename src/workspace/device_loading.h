// Adding logger files to the workspace as device rows.
#pragma once

#include "workspace/workspace.h"

// Start-up restore of one listed file: scans it (without the format test),
// adds it and switches off the channels its file marks absent. Returns the
// row. Raises LogFileError when the file cannot be read; the workspace is
// then unchanged.
int RestoreDevice(Workspace& workspace, const QString& path);

// What became of one file picked in the open dialog.
struct LoadResult {
  enum Verdict { Added, AlreadyLoaded, WrongFormat, WorkspaceFull } verdict;
  int row = 0;      // the new device's row when Added
  QString message;  // what to tell the user; empty when nothing
};

// One file of "Ввести файлы": a path already loaded is passed over
// silently, a file whose first line is not a device line is refused, and
// beyond the device limit nothing more is taken. Raises LogFileError when
// the file cannot be read or holds a bad sample time; the workspace is then
// unchanged.
LoadResult LoadDevice(Workspace& workspace, const QString& path);
