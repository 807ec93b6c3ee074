// What the device grid keeps up to date in the workspace each time it is
// refreshed, and the decisions behind the controls beside it.
#pragma once

#include "logfile/panel_scan.h"
#include "workspace/time_range.h"
#include "workspace/workspace.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <cstdint>
#include <vector>

namespace workspace {

// Devices with both channels switched off, or outside the range, lose their
// export selection; a device whose mark was taken so gets it back once
// neither holds (ExportMarkTaken). Returns, per row (index = row, slot 0
// unused), whether the row is marked so.
std::vector<bool> DropUnexportableDevices(Workspace& workspace, const std::optional<TimeRange>& range);

// The user's "X" on the row (a click or Space): toggles its export mark,
// which is the user's own choice from then on. A mark the refresh holds back
// counts as set: "X" takes it out for good.
void ToggleExportMark(Workspace& workspace, int row);

// How many devices are marked for export.
int SelectedDeviceCount(const Workspace& workspace);

// A device that was marked for export and lost the mark to the refresh.
struct DroppedDevice {
  int row = 0;
  QString fileName;          // without directory, as the grid shows it
  std::uint8_t reasons = 0;  // ExportMarkTakenReason bits
};

// Those devices now, in row order.
QList<DroppedDevice> DevicesDroppedFromExport(const Workspace& workspace);

// One line per such device, naming it and why:
// "строка 2, b.txt — интервал регистрации вне визуализируемого диапазона".
QStringList DroppedDeviceLines(const Workspace& workspace);

// What the grid says over the row's "X" and interval while the refresh
// holds its mark back; empty otherwise.
QString HeldBackMarkText(const Workspace& workspace, int row);

// What the end of an export and the preview say about them: a heading and
// the lines, one a line, each after "• "; empty when no marked device was dropped.
QString DroppedDevicesNote(const Workspace& workspace);

// True when two devices selected for export have a data channel with
// different comparison tags: channel 2 can then only be shown relative to
// its maximum.
bool Channel2TagsDiffer(const Workspace& workspace);

// DevicePanelScan results by file, re-read only when the file's size or
// modification time changed.
class PanelScanCache {
public:
  // Raises LogFileError when the file cannot be read.
  const logfile::DeviceDescription& Scan(const QString& path);
  // How many times a file was actually read.
  int Reads() const { return reads_; }

private:
  struct Entry {
    qint64 size = -1;
    QDateTime modified;
    logfile::DeviceDescription description;
  };
  QHash<QString, Entry> entries_;
  int reads_ = 0;
};

}  // namespace workspace
