// The error the workbook model raises for a call it refuses: the message
// says what was asked and why it is refused.
#pragma once

#include <QString>
#include <stdexcept>

namespace workbook {

class WorkbookError : public std::runtime_error {
public:
  explicit WorkbookError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& Message() const { return message_; }

private:
  QString message_;
};

// A file the workbook could not be written to (a full disk, a folder without
// write permission, a target in the way): which file and the system's
// reason, for callers that tell the user about it in their own words.
class FileWriteError : public WorkbookError {
public:
  FileWriteError(const QString& message, const QString& file, const QString& reason)
      : WorkbookError(message), file_(file), reason_(reason) {}
  const QString& File() const { return file_; }      // full path, native separators
  const QString& Reason() const { return reason_; }  // the system's text

private:
  QString file_, reason_;
};

}  // namespace workbook
