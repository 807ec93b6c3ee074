// What the first line of a file says about it being a logger file (see
// IsLoggerFile): the format test and the batch command's one-pass scan.
#pragma once

#include <string_view>

namespace logfile {

enum class FirstLine {
  Utf8DeviceLine,         // a logger file when the file reads as UTF-8
  Windows1251DeviceLine,  // a logger file
  Other,
};

// The first line's bytes without the line end; a UTF-8 byte order mark in
// front is passed over unless `markRemoved` says the reader took it away.
FirstLine ClassifyFirstLine(std::string_view line, bool markRemoved);

}  // namespace logfile
