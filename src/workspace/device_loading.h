// Adding logger files to the workspace as device rows.
#pragma once

#include "workspace/workspace.h"

namespace workspace {

// What the start-up restore could not bring back.
struct RestoreOutcome {
  QStringList unrestored;  // one text per listed file left out, naming it and why
  QStringList missing;     // listed files that no longer exist
  // The one message about them all; empty when every listed file is back.
  QString Message() const;
};

// Start-up restore of the files the settings file lists (`listed`, in
// order; `missing` are those that no longer exist): every one that can be
// read and passes the format test of loading becomes a device, with its
// absent channels switched off; the others are left out with their reason.
// When a listed file that still exists was left out, the listed order stays
// in ListedAtStartup so that the settings file keeps it.
RestoreOutcome RestoreDevices(Workspace& workspace, const QStringList& listed, const QStringList& missing);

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

}  // namespace workspace
