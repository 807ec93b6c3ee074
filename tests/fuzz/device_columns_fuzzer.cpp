// The export's work on one device: the input's first line holds the
// settings (switches, relative mode, the five coefficient texts separated by
// '|'), the rest is the device's file. The file is read, its data lines
// split and the values computed; a fault may only end the export with its
// message.
#include "export/device_columns.h"
#include "export/export_error.h"
#include "export/export_file.h"
#include "logfile/logfile.h"
#include "export/export_lines.h"
#include "logfile/rawlines.h"

#include <QStringList>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

using namespace export_;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const char* bytes = reinterpret_cast<const char*>(data);
  const char* newline = static_cast<const char*>(std::memchr(bytes, '\n', size));
  if (!newline) return 0;
  const QString head = QString::fromUtf8(bytes, qsizetype(newline - bytes));
  const QStringList fields = head.split(QLatin1Char('|'));
  DeviceChannelSettings settings;
  const QString flags = fields.value(0);
  settings.channel1On = !flags.contains(QLatin1Char('1'));
  settings.channel2On = !flags.contains(QLatin1Char('2'));
  settings.relative = flags.contains(QLatin1Char('r'));
  settings.a = fields.value(1, QStringLiteral("1"));
  settings.b = fields.value(2, QStringLiteral("0"));
  settings.c = fields.value(3, QStringLiteral("1"));
  settings.d = fields.value(4, QStringLiteral("0"));
  settings.smoothing = fields.value(5, QStringLiteral("1"));

  static const ExportLocale locale{QLocale(QLocale::Russian, QLocale::Russia), QLatin1Char(',')};
  const VisualisedRange everything{-1e9, 1e9};
  const LoggerFileBytes file{newline + 1, size - std::size_t(newline + 1 - bytes), QStringLiteral("fuzz.txt")};
  try {
    logfile::RawLineReader reader(file.data, file.size, file.name);
    ExportLines lines(reader, reader.PrepareDecoding());
    const ExportFileHeader header = ReadExportHeader(lines);
    const DeviceColumns columns = BuildDeviceColumns(lines, header, everything, settings, locale);
    if (!columns.channel1.empty() && columns.channel1.size() != columns.times.size()) __builtin_trap();
    if (!columns.channel2.empty() && columns.channel2.size() != columns.times.size()) __builtin_trap();
    for (double value : columns.channel2)
      if (!std::isfinite(value)) __builtin_trap();
  } catch (const LogFileError&) {
  } catch (const ExportError&) {
  }
  return 0;
}
