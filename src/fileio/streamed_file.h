// File output: atomic replace, claiming names, what a failure or a signal leaves behind.
// A file written as it is made, by anything that writes to a QIODevice (a
// PDF writer page by page), yet put in place whole or not at all: the bytes
// go to a ReplacingFile beside the target, buffered, and the first failed
// write is kept and raised when the file is finished.
#pragma once

#include "fileio/file_output.h"
#include "fileio/replacing_file.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace fileio {

class StreamedFile : public QIODevice {
public:
  // Creates the temporary file; raises FileOutputError as ReplacingFile does.
  explicit StreamedFile(const QString& target, const WriteCall& write = {});

  // Writes what is buffered, flushes it to the disk and renames it onto the
  // target; raises FileOutputError with the system's reason of the first
  // failure, the temporary file gone then. Without it the temporary file
  // is removed when this goes.
  void PutInPlace();

  bool isSequential() const override { return true; }

protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override;

private:
  void WriteOut();

  ReplacingFile file_;
  WriteCall write_;
  QByteArray buffer_;
  int error_ = 0;  // errno of the first failed write
};

}  // namespace fileio
