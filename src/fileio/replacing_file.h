// File output: atomic replace, claiming names, what a failure or a signal leaves behind.
// A file written beside its target under a temporary name and renamed onto
// the target only once it is complete, so that a failure never leaves a
// partial file in the target's place and an existing target stays as it
// was until then. The temporary file is marked unfinished while it lives
// (unfinished_files.h) and removed unless it was put in place.
#pragma once

#include "fileio/unfinished_files.h"

#include <QByteArray>
#include <QString>

namespace fileio {

class ReplacingFile {
public:
  // Creates the temporary file beside `target`; raises FileOutputError
  // naming `target` and the system's reason when it cannot.
  explicit ReplacingFile(const QString& target);
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // The open temporary file, to write to.
  int Descriptor() const { return fd_; }

  // Flushes it to the disk when `flush` (a file system that cannot flush
  // is taken as flushed), closes it and renames it onto the target.
  // Raises FileOutputError with the system's reason; the temporary file is
  // gone then.
  void PutInPlace(bool flush);

  // Closes and removes the temporary file, then raises FileOutputError
  // naming the target and `reason`.
  [[noreturn]] void Fail(const QString& reason);

private:
  QString target_;
  QString temporary_;
  QByteArray temporaryName_;
  UnfinishedFile unfinished_;
  int fd_ = -1;
  bool done_ = false;
};

// The system's text for the C library's error number `code`.
QString SystemText(int code);

}  // namespace fileio
