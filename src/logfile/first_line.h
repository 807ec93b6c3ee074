// The format test: whether a file is a logger file, by its first line alone
// (also used by the batch command's one-pass scan).
#pragma once

#include "logfile/logfile.h"

#include <QString>
#include <string_view>

namespace logfile {

// The first line begins with "Устройство -". A file that cannot be opened
// raises LogFileError.
bool IsLoggerFile(const QString& path);
bool IsLoggerFile(const LoggerFileBytes& file);

enum class FirstLine {
  Utf8DeviceLine,         // a logger file when the file reads as UTF-8
  Windows1251DeviceLine,  // a logger file
  Other,
};

// The first line's bytes without the line end; a UTF-8 byte order mark in
// front is passed over unless `markRemoved` says the reader took it away.
FirstLine ClassifyFirstLine(std::string_view line, bool markRemoved);

}  // namespace logfile
