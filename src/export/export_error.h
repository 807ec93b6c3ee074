// Export: the steps of one export and the sheets it fills.
// A fault that ends an export. The text is the user-facing Russian message
// and names what is wrong and where.
#pragma once

#include "errors/error.h"

#include <QString>
#include <exception>

namespace export_ {

class ExportError : public errors::Error {
public:
  using Error::Error;
};

// The user's message for a refusal of the workbook component that no check
// before it caught (its own text names the call and the value, in the
// developer's words): what failed, in Russian, with that text kept.
inline QString WorkbookFaultMessage(const QString& detail) {
  return QStringLiteral("Книга не построена: внутренняя ошибка программы при построении книги (%1).").arg(detail);
}

// The user's message for a fault that ended an export or a preview's build:
// the export's and a logger file's own messages as they are, anything else
// as a refusal of the workbook component.
QString FaultMessage(const std::exception& fault);

}  // namespace export_
