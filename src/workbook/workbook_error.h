// The error the workbook model raises for a call it refuses: the message
// says what was asked and why it is refused.
#pragma once

#include "errors/error.h"

#include <QString>

namespace workbook {

class WorkbookError : public errors::Error {
public:
  using Error::Error;
};

// A file the workbook could not be written to (a full disk, a folder without
// write permission, a target in the way): which file and the system's
// reason, for callers that tell the user about it in their own words.
// File() is the full path with native separators.
class FileWriteError : public WorkbookError {
public:
  FileWriteError(const QString& message, const QString& file, const QString& reason)
      : WorkbookError(message, file, reason) {}
};

// A save stopped by its caller (SaveProgress said no): nothing was written.
class SaveStopped : public WorkbookError {
public:
  SaveStopped() : WorkbookError(QStringLiteral("The save was stopped before the workbook was written")) {}
};

}  // namespace workbook
