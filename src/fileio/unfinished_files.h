// Files the program is making and has not finished yet (a workbook's
// placeholder, a temporary file, the PDF copy of an export under way). A
// signal that ends the process removes them, so that an interrupted export
// leaves nothing behind.
#pragma once

#include <QString>

namespace fileio {

// Marks `path` as unfinished for the object's lifetime; the file itself is
// neither made nor removed here. Up to 32 files at a time (more are not
// marked).
class UnfinishedFile {
public:
  explicit UnfinishedFile(const QString& path);
  ~UnfinishedFile();
  UnfinishedFile(const UnfinishedFile&) = delete;
  UnfinishedFile& operator=(const UnfinishedFile&) = delete;

private:
  int slot_;
};

// While such an object lives, a signal that would end the process waits
// for it to go: a file made meanwhile is marked unfinished before the signal
// removes the unfinished files (made first, marked next, nothing in between
// is left behind).
class EndingSignalsHeld {
public:
  EndingSignalsHeld();
  ~EndingSignalsHeld();
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;
};

// Removes every file marked unfinished. Async-signal-safe.
void RemoveUnfinishedFiles();

// SIGINT, SIGTERM and SIGHUP remove the unfinished files, then end the
// process as the signal would have.
void RemoveUnfinishedFilesOnSignals();

}  // namespace fileio
