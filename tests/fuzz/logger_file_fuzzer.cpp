// The reader's four scans over one input taken as a logger file's bytes:
// each may refuse it with LogFileError, and nothing else may happen.
#include "logfile/logfile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const LoggerFileBytes file{reinterpret_cast<const char*>(data), size, QStringLiteral("fuzz.txt")};
  try {
    IsLoggerFile(file);
  } catch (const LogFileError&) {
  }
  try {
    const DeviceSummary summary = LoggerFileScan(file);
    if (summary.earliest > summary.latest) __builtin_trap();
  } catch (const LogFileError&) {
  }
  try {
    DevicePanelScan(file);
  } catch (const LogFileError&) {
  }
  try {
    LabelTextScan(file);
  } catch (const LogFileError&) {
  }
  return 0;
}
