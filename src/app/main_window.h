// The main window: the device grid, the channel panels, the range selectors
// and the commands. It owns the workspace and creates the dialogs.
#pragma once

#include "app/main_window_layout.h"
#include "dialogs/link_opener.h"
#include "export/export_request.h"
#include "workspace/device_table.h"
#include "workspace/settings_file.h"
#include "workspace/time_range.h"
#include "workspace/workspace.h"

#include <QWidget>
#include <array>

namespace export_ {
struct BuiltWorkbook;
}  // namespace export_
namespace dialogs {
class AboutDialog;
class GraphSettingsDialog;
class LabelViewer;
class MarkerDialog;
}  // namespace dialogs

namespace app {

class DeviceGrid;
class ChartPreviewWindow;

class MainWindow : public QWidget {
  Q_OBJECT
public:
  // Creates the main window, then the label viewer, the channel-1 marker
  // dialog, the graph settings dialog, the About box and the channel-2
  // marker dialog, in this order. `paths` says where the settings file is.
  MainWindow(workspace::Prompts& prompts, const workspace::ProgramPaths& paths, QWidget* parent = nullptr);
  ~MainWindow() override;

  workspace::Workspace& workspace() { return workspace_; }
  dialogs::LabelViewer* labelViewer() const { return labelViewer_; }
  dialogs::GraphSettingsDialog* graphSettingsDialog() const { return graphSettings_; }
  dialogs::AboutDialog* aboutDialog() const { return aboutBox_; }
  // The marker dialog of channel 1 or 2.
  dialogs::MarkerDialog* markerDialog(int channel) const { return markerDialogs_[std::size_t(channel - 1)]; }

  // The settings file this window reads at start-up and writes on closing.
  QString SettingsFile() const { return settingsFile_; }

  // Start-up sequence: defaults, settings file, restore of the listed files.
  // Runs once, when the window is first shown; the files are restored once
  // the window is on the screen.
  void StartUp();
  // Whether listed files still wait for the window to be on the screen.
  bool RestorePending() const { return restorePending_; }
  // Writes the settings file; a failure is reported, the window closes anyway.
  void SaveSettings();

  void LoadFiles();            // "Ввести файлы"
  void ExportWorkbook();       // "Excel": checks, then the workbook
  void ShowWholeRange();       // "Весь диапазон"
  void ShowAboutBox();         // "О программе": the About box, modal
  void ResetDevices();         // "Сброс"
  void ChooseSaveDirectory();  // "...": choose the save directory
  void ShowGraphSettings();    // "Настройка графика": the graph settings dialog, modal
  void Quit();                 // "Выход"
  void ShowPreview();          // "Просмотр": the preview window of the chart

  // What the "Excel" button asks the export for, from the window's controls.
  export_::ExportRequest CurrentExportRequest() const;
  ChartPreviewWindow* PreviewWindow() const { return preview_; }

  // "Repaint the grid": brings the export selection, the current device and
  // the channel panels up to date, then repaints. Every command that changes
  // what the grid shows calls it.
  void RefreshGrid();
  // Fills the channel panels from the device workspace().panelDevice.
  void RefreshChannelPanels();
  // Whether channel 2 may be shown with its actual values.
  void UpdateChannel2ValueMode();
  // Where the folder of a workbook that could not be opened is handed to;
  // the desktop unless a test replaces it.
  void SetLinkOpener(dialogs::LinkOpener& opener) { linkOpener_ = &opener; }

  // The window's controls, by role.
  const MainWindowControls& controls() const { return controls_; }

  // Files read so far to fill the channel panels.
  int PanelFileReads() const { return panelScans_.Reads(); }

  // The texts of the eight range selectors, and the range they give.
  workspace::RangeTexts CurrentRangeTexts() const;
  std::optional<workspace::TimeRange> CurrentRange() const;
  void SetRangeTexts(const workspace::RangeTexts& texts);
  // Empties the range selectors and fills them from the workspace's earliest and latest times.
  void FillRangeSelectors();

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void CreateControls();
  void ConnectDeviceTable();
  void ConnectExport();
  void SetUpGrid();
  void AddGridRow(int index);
  void RestorePendingFiles();
  // After files were restored or loaded: range selectors, current cell (1, 1), value mode.
  void ShowDevicesFromRowOne();
  // "Excel" and "Просмотр" need a device.
  void EnableExportButtons();
  workspace::SettingsFileContent CurrentSettings() const;
  // After a finished export: where the files are; the folder is offered when
  // the workbook could not be opened.
  void ReportExportEnd(const export_::BuiltWorkbook& files);

  // Grid events.
  void ActOnPressedCell();           // the interval, a channel's colour or the label of the pressed cell
  void FinishCellClick();            // a click on "X" toggles the mark; any click refreshes
  void ActOnCurrentCell();           // Enter: as a click on the current cell
  void ToggleExportMark(int index);  // "X" of the device, then the refresh
  void AskRangeFromInterval(int index);
  void ChooseCurveColour(int index, int channel);
  void ShowLabel(int index);

  // Check boxes beside the grid.
  void ActualValuesToggled(bool checked);
  void RelativeValuesToggled(bool checked);
  // "1 канал"/"2 канал": the channel of every device, and of devices loaded later.
  void SwitchChannelOfAll(int channel, bool on);
  // "Вкл/Выкл" of a channel panel: the channel of the device the panels show.
  void SwitchPanelChannel(int channel, bool on);
  void EnableChannel2Coefficients(bool enabled);
  void ShowRangeValidity();
  void ClearRangeSelectors();

  MainWindowControls controls_;
  workspace::Workspace workspace_;
  workspace::Prompts& prompts_;
  dialogs::DesktopLinkOpener desktopOpener_;
  dialogs::LinkOpener* linkOpener_ = &desktopOpener_;
  workspace::ProgramPaths paths_;
  QString settingsFile_;
  bool shown_ = false;
  bool restorePending_ = false;
  QStringList pendingRestore_;                             // listed files not restored yet
  QStringList pendingMissing_;                             // listed files that no longer exist
  std::vector<workspace::DeviceSettings> pendingDevices_;  // the kept settings of the listed files
  std::optional<workspace::RangeTexts> pendingRange_;      // the range of the last session
  workspace::PanelScanCache panelScans_;
  QString panelFailure_;  // the panel scan failure last reported
  bool refreshing_ = false;
  bool refreshAgain_ = false;
  bool fillingRange_ = false;
  bool eventChannel_ = false;  // the current device's data channel records events

  dialogs::LabelViewer* labelViewer_ = nullptr;
  dialogs::GraphSettingsDialog* graphSettings_ = nullptr;
  dialogs::AboutDialog* aboutBox_ = nullptr;
  std::array<dialogs::MarkerDialog*, 2> markerDialogs_{};  // channel 1, channel 2
  ChartPreviewWindow* preview_ = nullptr;
};

}  // namespace app
