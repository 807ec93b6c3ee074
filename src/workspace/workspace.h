// The workspace: every per-device list and setting of the loaded devices,
// the visualised time bounds, the graph settings and the directories.
// Owned by the main window, read and written by the dialogs and the export.
// No widgets in here.
#pragma once

#include "workspace/prompts.h"
#include "logfile/summary_scan.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace workspace {

// Why a device cannot take part in the export just now.
enum ExportMarkTakenReason : std::uint8_t {
  OutsideRange = 1,  // its interval lies outside the visualised range
  ChannelsOff = 2,   // both of its channels are switched off
};

// Axis and time-axis settings of the chart.
struct GraphSettingsRecord {
  double Channel1Step = 0;
  double Channel2Step = 0;
  double TimeStep = 4.0;  // days
  double Channel1Max = 999999.0;
  double Channel2Max = 999999.0;
  double Channel1Min = 999999.0;
  double Channel2Min = 999999.0;
  QString VerticalGrid = "NO";  // "OK" / "NO"
  QString TimeAuto = "OK";
  QString Channel1Auto = "OK";
  QString Channel2Auto = "OK";
};

class Workspace {
public:
  static constexpr int MaxDevices = 200;       // SelectedForExport serves rows 1..200
  static constexpr int ColourSlots = 256;      // colour and marker arrays serve rows 1..256
  static constexpr int ChannelSwitches = 500;  // Check1/Check2 entries 0..499

  template <typename T>
  using RowArray = std::array<T, ColourSlots + 1>;  // index = row, slot 0 unused

  // Lists indexed by row - 1.
  QStringList FileNameList;
  QStringList ListName1, ListName2;
  QStringList ListKoif1;       // channel-2 smoothing coefficient as typed
  QStringList Koif11, Koif12;  // T = a*t + b
  QStringList Koif21, Koif22;  // M = c*m + d
  QStringList ListTemp;        // row numbers; only the count is used
  QStringList ListTemp2;       // channel-2 comparison tags
  QStringList DeviceLabels;    // label of the device (grid column "Ярлык")
  QStringList IntervalTexts;  // first + " - " + last sample time (grid column "Интервал регистрации")
  QList<bool> Channel1Present, Channel2Present;  // the device's file has that channel

  // Lists indexed by the row itself: "true" / "false".
  QStringList Check1, Check2;

  int StrokaSt = 1;  // row the next loaded device gets
  int StrokaL = 1;   // row whose settings the channel panels show

  double globmin = 0, globmax = 0;  // bounds over all loaded devices; 0 = not set
  double a = 0, m = 0, min = 0;     // working values of loading and "Весь диапазон"

  std::array<std::uint8_t, MaxDevices + 1> SelectedForExport{};
  // Why the grid's refresh took a marked device's export mark away
  // (ExportMarkTaken bits, index = row); 0 while the user's own choice stands.
  // The mark comes back once the reasons have gone.
  std::array<std::uint8_t, MaxDevices + 1> ExportMarkTaken{};
  RowArray<TColor> LineColor1{}, LineColor2{};
  RowArray<int> MarkerStyle1{}, MarkerColor1{}, MarkerBack1{}, MarkerSize1{};
  RowArray<int> MarkerStyle2{}, MarkerColor2{}, MarkerBack2{}, MarkerSize2{};

  int CurrentDevice = 1;   // row on which the marker dialogs act
  QStringList LabelLines;  // what the label viewer shows
  QString LoadDirectory;   // directory of the last loaded file, with a trailing separator
  // The files the settings file listed at start-up, in order, while some of
  // them that still exist could not be restored: the settings file keeps
  // them until the user loads a file or resets. Empty otherwise.
  QStringList ListedAtStartup;
  QString SupportMail;  // support address shown in the About box; empty = none
  GraphSettingsRecord GraphSettings;

  // The state right after start-up without files.
  Workspace();

  int DeviceCount() const { return FileNameList.size(); }
  // Whether the device of `row` has channel 1 or 2: a one-channel device,
  // or one whose sensor was removed, has no channel 2 to show or to set up.
  bool HasChannel(int row, int channel) const;
  // The files the settings file lists: ListedAtStartup while it holds any, else the devices' files.
  const QStringList& SettingsFileList() const { return ListedAtStartup.isEmpty() ? FileNameList : ListedAtStartup; }
  bool IsFull() const { return DeviceCount() >= MaxDevices; }

  // Graph settings, bounds, lists, channel switches, colours and markers as
  // at start-up; the directories, LabelLines and SupportMail are kept.
  void SetStartupDefaults();

  // "Сброс": empties the workspace. Keeps LoadDirectory, SupportMail, the
  // time step and the fixed axis limits of the graph settings.
  void Reset();

  // Curve colour and marker defaults for all 256 rows of both channels.
  void SetColourAndMarkerDefaults();

  // Appends the device of `path` whose load-time scan gave `summary`: default
  // names and coefficients, widened time bounds, selected for export, and
  // LoadDirectory := the file's directory. Returns the device's row.
  // The caller checks IsFull() first.
  int AddDevice(const QString& path, const logfile::DeviceSummary& summary);

  // Switches off the channels the restored device's file marks absent.
  void SwitchOffAbsentChannels(int row, const logfile::DeviceSummary& summary);

  // Message shown when `path` would be device number MaxDevices + 1.
  static QString DeviceLimitMessage(const QString& path);

  // The file name without directory, and the directory with a trailing "/".
  static QString FileNameOf(const QString& path);
  static QString DirectoryOf(const QString& path);

private:
  void ClearDeviceLists();
  void WidenBounds(double t);
};

}  // namespace workspace
