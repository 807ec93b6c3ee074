// Sample-time parsing: as text of any characters, and through the load scan,
// whose byte-level path for data lines must agree with the general parser.
#include "logfile/logfile.h"
#include "logfile/sample_time.h"
#include "logfile/summary_scan.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const auto parsed = logfile::TryParseSampleTime(QString::fromUtf8(bytes.data(), qsizetype(bytes.size())));
  if (parsed && (!std::isfinite(*parsed) || !logfile::DayCountToDateTime(*parsed).isValid())) __builtin_trap();

  // The text as positions 2-20 of a data line.
  const std::string time = bytes.substr(0, 19);
  bool printable = time.size() == 19;
  for (char c : time) printable = printable && c >= 0x20 && c < 0x7F;
  if (!printable) return 0;
  const std::string file = "Значения измеренных величин:\n " + time + " - 21.5 °C\n";
  const auto expected = logfile::TryParseSampleTime(QString::fromLatin1(time.data(), 19));
  try {
    const logfile::DeviceSummary summary =
        logfile::LoggerFileScan(logfile::LoggerFileBytes{file.data(), file.size(), QStringLiteral("fuzz")});
    if (!expected || summary.earliest != *expected) __builtin_trap();
  } catch (const logfile::LogFileError&) {
    if (expected) __builtin_trap();
  }
  return 0;
}
