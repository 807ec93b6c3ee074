#include "workspace/device_loading.h"

int RestoreDevice(Workspace& workspace, const QString& path) {
  const DeviceSummary summary = LoggerFileScan(path);
  const int row = workspace.AddDevice(path, summary);
  workspace.SwitchOffAbsentChannels(row, summary);
  return row;
}

LoadResult LoadDevice(Workspace& workspace, const QString& path) {
  if (workspace.FileNameList.contains(path)) return {LoadResult::AlreadyLoaded, 0, QString()};
  if (workspace.IsFull()) return {LoadResult::WorkspaceFull, 0, Workspace::DeviceLimitMessage(path)};
  if (!IsLoggerFile(path)) return {LoadResult::WrongFormat, 0, QString::fromUtf8("Неверный формат файла - ") + path};
  const DeviceSummary summary = LoggerFileScan(path);
  return {LoadResult::Added, workspace.AddDevice(path, summary), QString()};
}
