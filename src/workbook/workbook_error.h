// The error every object-model call raises when the spreadsheet application
// would refuse it: the message says what was asked and why it is refused.
#pragma once

#include <QString>
#include <stdexcept>

namespace workbook {

class WorkbookError : public std::runtime_error {
public:
  explicit WorkbookError(const QString& message)
      : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& Message() const { return message_; }

private:
  QString message_;
};

}  // namespace workbook
