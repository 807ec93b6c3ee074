/*
 * Keeps the message as QString so that text after a NUL character survives.
 */
#include "logfile/logfile.h"

namespace logfile {

LogFileError::LogFileError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}

}  // namespace logfile
