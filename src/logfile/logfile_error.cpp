/*
 * Stores the message twice: as UTF-8 for what() and as QString.
 */
#include "logfile/logfile.h"

LogFileError::LogFileError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
