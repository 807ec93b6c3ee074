// The workspace: the loaded devices, the visualised time bounds, the graph
// settings and the directories. Owned by the main window, read and written
// by the dialogs and the export. No widgets in here.
#pragma once

#include "logfile/summary_scan.h"
#include "workspace/device.h"
#include "workspace/device_settings.h"
#include "workspace/prompts.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace workspace {

// Axis and time-axis settings of the chart.
struct GraphSettings {
  double channel1Step = 0;  // 0: the axis chooses its division
  double channel2Step = 0;
  double timeStep = 4.0;  // days
  double channel1Max = 999999.0;
  double channel2Max = 999999.0;
  double channel1Min = 999999.0;
  double channel2Min = 999999.0;
  bool verticalGrid = false;
  bool timeAuto = true;
  bool channel1Auto = true;  // the axis chooses its limits
  bool channel2Auto = true;
};

class Workspace {
public:
  static constexpr int MaxDevices = 200;

  // In the order they were loaded: device 0 is the grid's first row.
  std::vector<Device> devices;
  int panelDevice = 0;   // the device whose settings the channel panels show
  int dialogDevice = 0;  // the device the marker dialogs act on
  // Whether channel 1 and channel 2 of a device loaded from now on start
  // switched on: the switches "for all devices" set them.
  std::array<bool, 2> newDevicesOn{true, true};

  double earliest = 0, latest = 0;  // bounds over all loaded devices; 0 = not set

  QStringList labelLines;  // what the label viewer shows
  QString loadDirectory;   // directory of the last loaded file, with a trailing separator
  // The files the settings file listed at start-up, in order, while some of
  // them that still exist could not be restored: the settings file keeps
  // them until the user loads a file or resets. Empty otherwise.
  QStringList listedAtStartup;
  // The device settings the settings file held at start-up: kept for the
  // listed files that are not loaded, as long as listedAtStartup holds any.
  std::vector<DeviceSettings> settingsAtStartup;
  QString supportMail;  // support address shown in the About box; empty = none
  GraphSettings graph;

  // The state right after start-up without files.
  Workspace();

  int DeviceCount() const { return int(devices.size()); }
  bool HasDevice(int index) const { return index >= 0 && index < DeviceCount(); }
  // Whether the device has channel 1 or 2: a one-channel device, or one
  // whose sensor was removed, has no channel 2 to show or to set up.
  bool HasChannel(int index, int channel) const;
  // The devices' files, and their intervals, in order.
  QStringList FilePaths() const;
  QStringList Intervals() const;
  // The files the settings file lists: listedAtStartup while it holds any, else the devices' files.
  QStringList SettingsFileList() const { return listedAtStartup.isEmpty() ? FilePaths() : listedAtStartup; }
  bool IsFull() const { return DeviceCount() >= MaxDevices; }

  // Graph settings, bounds and devices as at start-up; the directories,
  // labelLines and supportMail are kept.
  void SetStartupDefaults();

  // "Сброс": empties the workspace. Keeps loadDirectory, supportMail, the
  // time step and the fixed axis limits of the graph settings.
  void Reset();

  // Appends the device of `path` whose load-time scan gave `summary`: default
  // names, colours, markers and coefficients, widened time bounds, marked for
  // export, and loadDirectory := the file's directory. Returns the device's
  // index. The caller checks IsFull() first.
  int AddDevice(const QString& path, const logfile::DeviceSummary& summary);

  // Switches off the channels the restored device's file marks absent.
  void SwitchOffAbsentChannels(int index, const logfile::DeviceSummary& summary);

  // The curve colour a device at `index` starts with.
  static RgbColour DefaultLineColour(int index, int channel);

  // Message shown when `path` would be device number MaxDevices + 1.
  static QString DeviceLimitMessage(const QString& path);

  // The file name without directory, and the directory with a trailing "/".
  static QString FileNameOf(const QString& path);
  static QString DirectoryOf(const QString& path);

private:
  void ClearDevices();
  void WidenBounds(double t);
};

}  // namespace workspace
