// The format test reads only the first line. Written in Windows-1251, the
// device line is not valid UTF-8, so those bytes settle the question alone;
// written in UTF-8, it holds only if the file is read as UTF-8 (otherwise
// the file is read as Windows-1251 and the line does not match).
#include "logfile/first_line.h"

#include "logfile/encoding.h"
#include "logfile/markers.h"
#include "logfile/raw_lines.h"

#include <string_view>

namespace logfile {
namespace {

constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view Utf8DeviceLine = "Устройство -";
constexpr std::size_t FirstLineBlock = 4096;

bool FirstLineIsDeviceLine(RawLineReader& reader) {
  const char* data;
  std::size_t size;
  if (!reader.Next(data, size)) return false;
  switch (ClassifyFirstLine(std::string_view(data, size), false)) {
    case FirstLine::Utf8DeviceLine:
      return reader.PrepareDecoding() == TextEncoding::Utf8;
    case FirstLine::Windows1251DeviceLine:
      return true;
    case FirstLine::Other:
      break;
  }
  return false;
}

}  // namespace

FirstLine ClassifyFirstLine(std::string_view line, bool markRemoved) {
  if (!markRemoved && line.substr(0, Utf8ByteOrderMark.size()) == Utf8ByteOrderMark)
    line.remove_prefix(Utf8ByteOrderMark.size());
  if (line.substr(0, Utf8DeviceLine.size()) == Utf8DeviceLine) return FirstLine::Utf8DeviceLine;
  return BeginsWith(DecodeLine(line.data(), line.size(), TextEncoding::Windows1251), DeviceLine)
             ? FirstLine::Windows1251DeviceLine
             : FirstLine::Other;
}

bool IsLoggerFile(const QString& path) {
  RawLineReader reader(path, FirstLineBlock);
  return FirstLineIsDeviceLine(reader);
}

bool IsLoggerFile(const LoggerFileBytes& file) {
  RawLineReader reader(file.data, file.size, file.name);
  return FirstLineIsDeviceLine(reader);
}

}  // namespace logfile
