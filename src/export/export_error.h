// A fault that ends an export. The text is the user-facing Russian message
// (UTF-8) and names what is wrong and where.
#pragma once

#include <QString>
#include <stdexcept>

class ExportError : public std::runtime_error {
public:
  explicit ExportError(const QString& message) : std::runtime_error(message.toStdString()) {}
  QString Message() const { return QString::fromUtf8(what()); }
};
