// A fault that ends an export. The text is the user-facing Russian message
// and names what is wrong and where.
#pragma once

#include <QString>
#include <stdexcept>

class ExportError : public std::runtime_error {
public:
  explicit ExportError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
  // The whole text, even where a file put a NUL character into it.
  const QString& Message() const { return message_; }

private:
  QString message_;
};
