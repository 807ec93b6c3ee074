// The reader's four scans over one input taken as a logger file's bytes:
// each may refuse it with LogFileError, and nothing else may happen.
#include "logfile/first_line.h"
#include "logfile/label_text_scan.h"
#include "logfile/logfile.h"
#include "logfile/panel_scan.h"
#include "logfile/summary_scan.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const logfile::LoggerFileBytes file{reinterpret_cast<const char*>(data), size, QStringLiteral("fuzz.txt")};
  try {
    logfile::IsLoggerFile(file);
  } catch (const logfile::LogFileError&) {
  }
  try {
    const logfile::DeviceSummary summary = logfile::LoggerFileScan(file);
    if (summary.earliest > summary.latest) __builtin_trap();
  } catch (const logfile::LogFileError&) {
  }
  try {
    logfile::DevicePanelScan(file);
  } catch (const logfile::LogFileError&) {
  }
  try {
    logfile::LabelTextScan(file);
  } catch (const logfile::LogFileError&) {
  }
  return 0;
}
