// The description scan of the current device: channel lines, limit lines and
// the kind of the data channel, which decides the channel-2 panel's caption.
#include "logfile/panel_scan.h"

#include "logfile/raw_lines.h"

namespace logfile {
namespace {

DeviceDescription Scan(RawLineReader& reader) {
  return ReadLinesOnce(reader, [&reader](TextEncoding encoding) {
    PanelScan scan(encoding);
    const char* line;
    std::size_t size;
    while (reader.Next(line, size)) scan.Line(line, size);
    return scan.Finish();
  });
}

}  // namespace

DeviceDescription DevicePanelScan(const QString& path) {
  RawLineReader reader(path);
  return Scan(reader);
}

DeviceDescription DevicePanelScan(const LoggerFileBytes& file) {
  RawLineReader reader(file.data, file.size, file.name);
  return Scan(reader);
}

}  // namespace logfile
