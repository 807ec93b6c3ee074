/*
 * Turns an exception that ended an export into its message: export and log-file errors keep their
 * text; any other becomes an internal workbook fault.
 */
#include "export/export_error.h"

#include "logfile/logfile.h"

namespace export_ {

QString FaultMessage(const std::exception& fault) {
  if (const auto* error = dynamic_cast<const ExportError*>(&fault)) return error->Message();
  if (const auto* error = dynamic_cast<const logfile::LogFileError*>(&fault)) return error->Message();
  if (const auto* error = dynamic_cast<const errors::Error*>(&fault)) return WorkbookFaultMessage(error->Message());
  return WorkbookFaultMessage(QString::fromUtf8(fault.what()));
}

}  // namespace export_
