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

QString ReasonsText(std::uint8_t reasons) {
  QStringList why;
  for (const ReasonText& r : kReasonTexts)
    if (reasons & r.reason) why << QString::fromUtf8(r.text);
  return why.join(QString::fromUtf8(" и "));
}

}  // namespace

std::vector<bool> DropUnexportableDevices(Workspace& ws, const std::optional<TimeRange>& range) {
  std::vector<bool> marked(ws.devices.size(), false);
  for (std::size_t i = 0; i < ws.devices.size(); ++i) {
    Device& device = ws.devices[i];
    std::uint8_t reasons = 0;
    if (!device.Channel(1).on && !device.Channel(2).on) reasons |= ChannelsOff;
    if (IsOutsideRange(device.interval, range)) reasons |= OutsideRange;
    marked[i] = reasons != 0;
    if (reasons != 0) {
      // A mark the user set on a device that cannot be exported is taken as well.
      if (device.exportMark || device.markTaken != 0) device.markTaken = reasons;
      device.exportMark = false;
    } else if (device.markTaken != 0) {
      device.exportMark = true;
      device.markTaken = 0;
    }
  }
  return marked;
}

void ToggleExportMark(Workspace& ws, int index) {
  if (!ws.HasDevice(index)) return;
  Device& device = ws.devices[std::size_t(index)];
  // A mark the refresh holds back is shown as such; "X" on it takes it out.
  if (device.markTaken != 0)
    device.markTaken = 0;
  else
    device.exportMark = !device.exportMark;
}

int SelectedDeviceCount(const Workspace& ws) {
  return int(std::count_if(ws.devices.begin(), ws.devices.end(), [](const Device& d) { return d.exportMark; }));
}

QList<DroppedDevice> DevicesDroppedFromExport(const Workspace& ws) {
  QList<DroppedDevice> dropped;
  for (int i = 0; i < ws.DeviceCount(); ++i) {
    const Device& device = ws.devices[std::size_t(i)];
    if (device.markTaken != 0) dropped.append({i, Workspace::FileNameOf(device.path), device.markTaken});
  }
  return dropped;
}

QStringList DroppedDeviceLines(const Workspace& ws) {
  QStringList lines;
  for (const DroppedDevice& device : DevicesDroppedFromExport(ws))
    lines << QString::fromUtf8("строка %1, %2 — %3")
                 .arg(device.index + 1)
                 .arg(device.fileName, ReasonsText(device.reasons));
  return lines;
}

QString HeldBackMarkText(const Workspace& ws, int index) {
  if (!ws.HasDevice(index) || ws.devices[std::size_t(index)].markTaken == 0) return QString();
  return QString::fromUtf8(
             "Отметка снята на время: %1. Она вернётся сама, когда устройство снова можно будет "
             "экспортировать; щелчок по «X» снимает её совсем.")
      .arg(ReasonsText(ws.devices[std::size_t(index)].markTaken));
}

QString DroppedDevicesNote(const Workspace& ws) {
  const QStringList lines = DroppedDeviceLines(ws);
  if (lines.isEmpty()) return QString();
  return QString::fromUtf8("Отмеченные устройства, не вошедшие в экспорт:\n• ") + lines.join(QString::fromUtf8("\n• "));
}

bool Channel2TagsDiffer(const Workspace& ws) {
  std::optional<QString> seen;
  for (const Device& device : ws.devices) {
    if (!device.exportMark || device.dataTag == "false") continue;
    if (seen && *seen != device.dataTag) return true;
    seen = device.dataTag;
  }
  return false;
}

const logfile::DeviceDescription& PanelScanCache::Scan(const QString& path) {
  const QFileInfo info(path);
  Entry& entry = entries_[path];
  if (entry.size != info.size() || entry.modified != info.lastModified() || !info.exists()) {
    ++reads_;
    entry.description = logfile::DevicePanelScan(path);
    entry.size = info.size();
    entry.modified = info.lastModified();
  }
  return entry.description;
}

}  // namespace workspace
