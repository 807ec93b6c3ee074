#include "workspace/device_table.h"

#include <QFileInfo>

std::vector<bool> DropUnexportableDevices(Workspace& ws, const std::optional<TimeRange>& range) {
  std::vector<bool> marked(std::size_t(ws.DeviceCount()) + 1, false);
  for (int row = 1; row <= ws.DeviceCount(); ++row) {
    const bool switchedOff = ws.Check1[row] == "false" && ws.Check2[row] == "false";
    if (switchedOff || IsOutsideRange(ws.IntervalTexts[row - 1], range)) {
      marked[std::size_t(row)] = true;
      ws.SelectedForExport[row] = 0;
    }
  }
  return marked;
}

bool Channel2TagsDiffer(const Workspace& ws) {
  std::optional<QString> seen;
  for (int i = 0; i < ws.ListTemp.size() && i < ws.ListTemp2.size(); ++i) {
    if (ws.SelectedForExport[i + 1] != 1 || ws.ListTemp2[i] == "false") continue;
    if (seen && *seen != ws.ListTemp2[i]) return true;
    seen = ws.ListTemp2[i];
  }
  return false;
}

const DeviceDescription& PanelScanCache::Scan(const QString& path) {
  const QFileInfo info(path);
  Entry& entry = entries_[path];
  if (entry.size != info.size() || entry.modified != info.lastModified() || !info.exists()) {
    ++reads_;
    entry.description = DevicePanelScan(path);
    entry.size = info.size();
    entry.modified = info.lastModified();
  }
  return entry.description;
}
