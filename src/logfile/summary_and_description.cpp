/*
 * Makes one pass over a file, feeding every line to both a SummaryScan and a PanelScan, and
 * classifies the first line to tell whether it is a logger file. The refill hook lets the summary
 * keep the last data line's bytes before the reader reuses its buffer.
 */
#include "logfile/summary_and_description.h"

#include "logfile/first_line.h"
#include "logfile/raw_lines.h"

namespace logfile {

LoggerFileFindings ScanSummaryAndDescription(const QString& path) {
  RawLineReader reader(path);
  return ReadLinesOnce(reader, [&reader](TextEncoding encoding) {
    SummaryScan summary(reader.Path(), encoding);
    PanelScan description(encoding);
    reader.SetBeforeRefill([&summary] { summary.BeforeRefill(); });
    const char* line;
    std::size_t size;
    bool loggerFile = false;
    if (reader.Next(line, size)) {
      switch (ClassifyFirstLine(std::string_view(line, size), reader.SkippedByteOrderMark())) {
        case FirstLine::Utf8DeviceLine:
          // A UTF-8 device line counts only when the file is read as UTF-8.
          loggerFile = encoding == TextEncoding::Utf8;
          break;
        case FirstLine::Windows1251DeviceLine:
          loggerFile = true;
          break;
        case FirstLine::Other:
          break;
      }
      // The first line is scanned too.
      do {
        summary.Line(line, size, reader.LineNumber());
        description.Line(line, size);
      } while (reader.Next(line, size));
    }
    return LoggerFileFindings{loggerFile, summary.Finish(), description.Finish()};
  });
}

}  // namespace logfile
