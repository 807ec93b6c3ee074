/*
 * Restores one listed logger file at start-up as a workspace device row.
 */
#include "app/device_loading.h"

int RestoreDevice(Workspace& workspace, const QString& path) {
  const DeviceSummary summary = LoggerFileScan(path);
  const int row = workspace.AddDevice(path, summary);
  workspace.SwitchOffAbsentChannels(row, summary);
  return row;
}
