// A fault that ends an export. The text is the user-facing Russian message
// and names what is wrong and where.
#pragma once

#include <QString>
#include <stdexcept>

namespace export_ {

class ExportError : public std::runtime_error {
public:
  explicit ExportError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
  // The whole text, even where a file put a NUL character into it.
  const QString& Message() const { return message_; }

private:
  QString message_;
};

// The user's message for a refusal of the workbook component that no check
// before it caught (its own text names the call and the value, in the
// developer's words): what failed, in Russian, with that text kept.
inline QString WorkbookFaultMessage(const QString& detail) {
  return QStringLiteral("Книга не построена: внутренняя ошибка программы при построении книги (%1).").arg(detail);
}

}  // namespace export_
