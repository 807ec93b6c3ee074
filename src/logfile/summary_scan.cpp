// The load-time scan. Data lines take a byte-level path when their first
// twenty characters are ASCII (the usual case): no line marker can match
// such a line, so only its sample time is read, straight from the bytes.
// Every other line is decoded and goes through the full set of steps.
#include "logfile/summary_scan.h"

#include "logfile/raw_lines.h"

namespace logfile {
namespace {

DeviceSummary Scan(RawLineReader& reader) {
  return ReadLinesOnce(reader, [&reader](TextEncoding encoding) {
    SummaryScan scan(reader.Path(), encoding);
    reader.SetBeforeRefill([&scan] { scan.BeforeRefill(); });
    const char* line;
    std::size_t size;
    while (reader.Next(line, size)) scan.Line(line, size, reader.LineNumber());
    return scan.Finish();
  });
}

}  // namespace

DeviceSummary LoggerFileScan(const QString& path) {
  RawLineReader reader(path);
  return Scan(reader);
}

DeviceSummary LoggerFileScan(const LoggerFileBytes& file) {
  RawLineReader reader(file.data, file.size, file.name);
  return Scan(reader);
}

}  // namespace logfile
