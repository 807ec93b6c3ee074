// The settings file reader over any bytes: it reads what it can and never
// fails; every source file it keeps exists, every marker it keeps can be drawn.
#include "logfile/file_name.h"
#include "workspace/chart_value_checks.h"
#include "workspace/settings_file.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const workspace::SettingsFileContent content = workspace::ReadSettingsBytes(
      reinterpret_cast<const char*>(data), size, QStringLiteral("/nonexistent-program-directory"));
  for (const QString& file : content.sourceFiles)
    if (!logfile::RegularFileExistsAt(file)) __builtin_trap();
  for (const workspace::DeviceSettings& device : content.devices)
    for (const workspace::ChannelSettings& channel : device.channels)
      if (channel.marker && workspace::MarkerFault(QString(), channel.marker->shape, channel.marker->size))
        __builtin_trap();
  return 0;
}
