#include "logfile/logfile.h"

LogFileError::LogFileError(const QString& message) : std::runtime_error(message.toStdString()) {}

QString LogFileError::Message() const { return QString::fromUtf8(what()); }
