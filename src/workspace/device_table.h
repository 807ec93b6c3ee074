// What the device grid keeps up to date in the workspace each time it is
// refreshed, and the decisions behind the controls beside it.
#pragma once

#include "workspace/time_range.h"
#include "workspace/workspace.h"

#include <QDateTime>
#include <QHash>
#include <vector>

// Devices with both channels switched off, or outside the range, lose their
// export selection. Returns, per row (index = row, slot 0 unused), whether
// the row is marked so.
std::vector<bool> DropUnexportableDevices(Workspace& workspace, const std::optional<TimeRange>& range);

// True when two devices selected for export have a data channel with
// different comparison tags: channel 2 can then only be shown relative to
// its maximum.
bool Channel2TagsDiffer(const Workspace& workspace);

// DevicePanelScan results by file, re-read only when the file's size or
// modification time changed.
class PanelScanCache {
public:
  // Raises LogFileError when the file cannot be read.
  const DeviceDescription& Scan(const QString& path);
  // How many times a file was actually read.
  int Reads() const { return reads_; }

private:
  struct Entry {
    qint64 size = -1;
    QDateTime modified;
    DeviceDescription description;
  };
  QHash<QString, Entry> entries_;
  int reads_ = 0;
};
