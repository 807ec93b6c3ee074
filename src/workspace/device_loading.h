// Adding logger files to the workspace as device rows.
#pragma once

#include "workspace/workspace.h"

namespace workspace {

// What the start-up restore could not bring back.
struct RestoreOutcome {
  QStringList unrestored;  // one text per listed file left out, naming it and why
  QStringList missing;     // listed files that no longer exist
  QStringList pastLimit;   // listed files past the workspace's limit
  // The one message about them all, a few lines long however many there
  // are: each kind of file left out with its first entries and how many
  // more; empty when every listed file is back.
  QString Message() const;
  // Every entry of every kind, in full; empty when the message names them all.
  QString Details() const;
};

// Start-up restore of the files the settings file lists (`listed`, in
// order; `missing` are those that no longer exist, `pastLimit` those the
// workspace has no room for): every one that can be read and passes the
// format test of loading becomes a device, with its absent channels
// switched off; the others are left out with their reason. When a listed
// file that still exists was left out, the listed order stays in
// listedAtStartup so that the settings file keeps it; the files past the
// limit leave the list.
RestoreOutcome RestoreDevices(Workspace& workspace, const QStringList& listed, const QStringList& missing,
                              const QStringList& pastLimit = {});

// What became of one file picked in the open dialog.
struct LoadResult {
  enum Verdict { Added, AlreadyLoaded, WrongFormat, WorkspaceFull } verdict;
  int index = 0;    // the new device's index when Added
  QString message;  // what to tell the user; empty when nothing
};

// One file of "Ввести файлы": a path already loaded is passed over
// silently, a file whose first line is not a device line is refused, and
// beyond the device limit nothing more is taken. Raises LogFileError when
// the file cannot be read or holds a bad sample time; the workspace is then
// unchanged.
LoadResult LoadDevice(Workspace& workspace, const QString& path);

}  // namespace workspace
