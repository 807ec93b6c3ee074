#include "logfile/logfile.h"

#include "logfile/panel_scan.h"
#include "logfile/rawlines.h"
#include "logfile/summary_scan.h"

LoggerFileFindings ScanSummaryAndDescription(const QString& path) {
  using namespace logfile;
  RawLineReader reader(path);
  return ReadLinesOnce(reader, [&reader](TextEncoding encoding) {
    SummaryScan summary(reader.Path(), encoding);
    PanelScan description(encoding);
    reader.SetBeforeRefill([&summary] { summary.BeforeRefill(); });
    const char* line;
    std::size_t size;
    while (reader.Next(line, size)) {
      summary.Line(line, size, reader.LineNumber());
      description.Line(line, size);
    }
    return LoggerFileFindings{summary.Finish(), description.Finish()};
  });
}
