/*
 * Keeps the export marks in step with the device grid. DropUnexportableDevices withdraws the marks
 * of devices that cannot be exported, records the reasons in ExportMarkTaken, and restores the
 * marks once the reasons are gone. ToggleExportMark is the user's side of the same two arrays. The
 * counting, listing and text functions only read SelectedForExport and ExportMarkTaken. Row-based
 * functions use 1-based rows capped at MaxDevices. PanelScanCache separately keeps one panel scan
 * per file, keyed by the file's size and modification time.
 */
#include "workspace/device_table.h"

#include <QFileInfo>
#include <algorithm>

namespace workspace {

namespace {

struct ReasonText {
  ExportMarkTakenReason reason;
  const char* text;
};
const ReasonText kReasonTexts[] = {
    {OutsideRange, "интервал регистрации вне визуализируемого диапазона"},
    {ChannelsOff, "оба канала выключены"},
};

// Names the set bits in kReasonTexts order, joined by " и ". Both bits give two texts, and 0 gives
// an empty string.
QString ReasonsText(std::uint8_t reasons) {
  QStringList why;
  for (const ReasonText& r : kReasonTexts)
    if (reasons & r.reason) why << QString::fromUtf8(r.text);
  return why.join(QString::fromUtf8(" и "));
}

}  // namespace

std::vector<bool> DropUnexportableDevices(Workspace& ws, const std::optional<TimeRange>& range) {
  // Rows past MaxDevices are not examined. The returned vector still spans every DeviceCount row,
  // with false for those rows.
  const int last = std::min(ws.DeviceCount(), int(Workspace::MaxDevices));
  std::vector<bool> marked(std::size_t(ws.DeviceCount()) + 1, false);
  for (int row = 1; row <= last; ++row) {
    std::uint8_t reasons = 0;
    // Both channel switches must read exactly "false" for the device to count as having its
    // channels off.
    if (ws.Check1[row] == "false" && ws.Check2[row] == "false") reasons |= ChannelsOff;
    if (IsOutsideRange(ws.IntervalTexts[row - 1], range)) reasons |= OutsideRange;
    marked[std::size_t(row)] = reasons != 0;
    auto& selected = ws.SelectedForExport[row];
    auto& taken = ws.ExportMarkTaken[row];
    if (reasons != 0) {
      // A mark the user set on a device that cannot be exported is taken as well.
      if (selected == 1 || taken != 0) taken = reasons;
      selected = 0;
    } else if (taken != 0) {
      selected = 1;
      taken = 0;
    }
  }
  return marked;
}

void ToggleExportMark(Workspace& ws, int row) {
  if (row < 1 || row > std::min(ws.DeviceCount(), int(Workspace::MaxDevices))) return;
  auto& selected = ws.SelectedForExport[row];
  auto& taken = ws.ExportMarkTaken[row];
  // A mark the refresh holds back is shown as such; "X" on it takes it out.
  if (taken != 0)
    taken = 0;
  else
    selected = selected == 1 ? 0 : 1;
}

int SelectedDeviceCount(const Workspace& ws) {
  const int last = std::min(ws.DeviceCount(), int(Workspace::MaxDevices));
  int count = 0;
  // Counts only entries equal to 1, so a held-back mark (selected 0) is not counted.
  for (int row = 1; row <= last; ++row) count += ws.SelectedForExport[row] == 1 ? 1 : 0;
  return count;
}

QList<DroppedDevice> DevicesDroppedFromExport(const Workspace& ws) {
  QList<DroppedDevice> dropped;
  const int last = std::min(ws.DeviceCount(), int(Workspace::MaxDevices));
  for (int row = 1; row <= last; ++row)
    if (ws.ExportMarkTaken[row] != 0)
      dropped.append({row, Workspace::FileNameOf(ws.FileNameList[row - 1]), ws.ExportMarkTaken[row]});
  return dropped;
}

QStringList DroppedDeviceLines(const Workspace& ws) {
  QStringList lines;
  for (const DroppedDevice& device : DevicesDroppedFromExport(ws))
    lines << QString::fromUtf8("строка %1, %2 — %3").arg(device.row).arg(device.fileName, ReasonsText(device.reasons));
  return lines;
}

QString HeldBackMarkText(const Workspace& ws, int row) {
  if (row < 1 || row > std::min(ws.DeviceCount(), int(Workspace::MaxDevices)) || ws.ExportMarkTaken[row] == 0)
    return QString();
  return QString::fromUtf8(
             "Отметка снята на время: %1. Она вернётся сама, когда устройство снова можно будет "
             "экспортировать; щелчок по «X» снимает её совсем.")
      .arg(ReasonsText(ws.ExportMarkTaken[row]));
}

QString DroppedDevicesNote(const Workspace& ws) {
  const QStringList lines = DroppedDeviceLines(ws);
  if (lines.isEmpty()) return QString();
  // "• " goes before the first line here and before each later line through the join.
  return QString::fromUtf8("Отмеченные устройства, не вошедшие в экспорт:\n• ") + lines.join(QString::fromUtf8("\n• "));
}

bool Channel2TagsDiffer(const Workspace& ws) {
  std::optional<QString> seen;
  // The loop stops at the shorter of the two lists. i is 0-based while the selection array is
  // 1-based.
  for (int i = 0; i < ws.ListTemp.size() && i < ws.ListTemp2.size(); ++i) {
    if (ws.SelectedForExport[i + 1] != 1 || ws.ListTemp2[i] == "false") continue;
    // With tags "A", "false" and "B" on selected devices, the result is true at the third device.
    // Unselected devices and "false" tags are skipped.
    if (seen && *seen != ws.ListTemp2[i]) return true;
    seen = ws.ListTemp2[i];
  }
  return false;
}

const logfile::DeviceDescription& PanelScanCache::Scan(const QString& path) {
  const QFileInfo info(path);
  // operator[] inserts a default entry with size -1 for a new path, so the first call for a path
  // always reads the file.
  Entry& entry = entries_[path];
  // A path that does not exist is re-scanned on every call rather than served from the cache.
  if (entry.size != info.size() || entry.modified != info.lastModified() || !info.exists()) {
    // reads_ counts attempts. If DevicePanelScan throws, the entry keeps size -1, so the next call
    // tries again.
    ++reads_;
    entry.description = logfile::DevicePanelScan(path);
    entry.size = info.size();
    entry.modified = info.lastModified();
  }
  return entry.description;
}

}  // namespace workspace
