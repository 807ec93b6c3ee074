// The main window: the device grid, the channel panels, the range selectors
// and the commands. It owns the workspace and creates the dialogs.
#pragma once

#include "dialogs/link_opener.h"
#include "export/export_request.h"
#include "workspace/device_table.h"
#include "workspace/settings_file.h"
#include "workspace/time_range.h"
#include "workspace/workspace.h"

#include <QHash>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class DeviceGrid;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm8;
namespace export_ {
struct BuiltWorkbook;
}  // namespace export_
class ChartPreviewWindow;

class TForm1 : public QWidget {
  Q_OBJECT
public:
  // Creates the main window, then the label viewer, the channel-1 marker
  // dialog, the graph settings dialog, the About box and the channel-2
  // marker dialog, in this order. `paths` says where the settings file is.
  TForm1(Prompts& prompts, const ProgramPaths& paths, QWidget* parent = nullptr);
  ~TForm1() override;

  Workspace& workspace() { return workspace_; }
  TForm2* Form2() const { return form2_; }
  TForm3* Form3() const { return form3_; }
  TForm4* Form4() const { return form4_; }
  TForm5* Form5() const { return form5_; }
  TForm8* Form8() const { return form8_; }

  // The settings file this window reads at start-up and writes on closing.
  QString SettingsFile() const { return settingsFile_; }

  // Start-up sequence: defaults, settings file, restore of the listed files.
  // Runs once, when the window is first shown; the files are restored once
  // the window is on the screen.
  void FormShow();
  // Whether listed files still wait for the window to be on the screen.
  bool RestorePending() const { return restorePending_; }
  // Writes the settings file; a failure is reported, the window closes anyway.
  void FormClose();

  void Button1Click();   // "Ввести файлы": LoadFiles
  void Button3Click();   // "Excel": checks, then the workbook
  void Button4Click();   // "Весь диапазон"
  void Button5Click();   // "О программе": the About box, modal
  void Button6Click();   // "Сброс"
  void Button7Click();   // "...": choose the save directory
  void Button8Click();   // "Настройка графика": the graph settings dialog, modal
  void Button10Click();  // "Выход"
  void Button11Click();  // "Просмотр": the preview window of the chart

  // What the "Excel" button asks the export for, from the window's controls.
  export_::ExportRequest CurrentExportRequest() const;
  ChartPreviewWindow* PreviewWindow() const { return preview_; }

  // "Repaint the grid": brings the export selection, the current device and
  // the channel panels up to date, then repaints. Every command that changes
  // what the grid shows calls it.
  void RefreshGrid();
  // Fills the channel panels from the device of StrokaL.
  void RefreshChannelPanels();
  // Whether channel 2 may be shown with its actual values.
  void UpdateChannel2ValueMode();
  // Where the folder of a workbook that could not be opened is handed to;
  // the desktop unless a test replaces it.
  void SetLinkOpener(LinkOpener& opener) { linkOpener_ = &opener; }

  // Files read so far to fill the channel panels.
  int PanelFileReads() const { return panelScans_.Reads(); }

  // The texts of the eight range selectors, and the range they give.
  RangeTexts CurrentRangeTexts() const;
  std::optional<TimeRange> CurrentRange() const;
  void SetRangeTexts(const RangeTexts& texts);
  // Empties the range selectors and fills them from globmin/globmax.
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
  void AddGridRow(int row);
  void RestorePendingFiles();
  // After files were restored or loaded: range selectors, current cell (1, 1), value mode.
  void ShowDevicesFromRowOne();
  // "Excel" and "Просмотр" need a device.
  void EnableExportButtons();
  SettingsFileContent CurrentSettings() const;
  // After a finished export: where the files are; the folder is offered when
  // the workbook could not be opened.
  void ReportExportEnd(const export_::BuiltWorkbook& files);

  // Grid events.
  void GridMouseDown();
  void GridMouseUp();
  void GridEnter();
  void ToggleExportMark(int row);  // "X" of the row, then the refresh
  void AskRangeFromInterval(int row);
  void ChooseCurveColour(int row, int channel);
  void ShowLabel(int row);

  // Check boxes beside the grid.
  void CheckBox1Click(bool checked);
  void CheckBox2Click(bool checked);
  void CheckBox3Click(bool checked);
  void CheckBox4Click(bool checked);
  void CheckBox5Click(bool checked);
  void CheckBox6Click(bool checked);
  void EnableChannel2Coefficients(bool enabled);
  void ShowRangeValidity();
  void ClearRangeSelectors();
  QList<QComboBox*> RangeSelectors() const;  // in the order of RangeTexts

  // The window's own control of that name (not a dialog's).
  template <typename T>
  T* Control(const char* name) const {
    return qobject_cast<T*>(controls_.value(QByteArray(name)));
  }

  QHash<QByteArray, QWidget*> controls_;      // by object name
  mutable QList<QComboBox*> rangeSelectors_;  // in the order of RangeTexts
  Workspace workspace_;
  Prompts& prompts_;
  DesktopLinkOpener desktopOpener_;
  LinkOpener* linkOpener_ = &desktopOpener_;
  ProgramPaths paths_;
  QString settingsFile_;
  bool shown_ = false;
  bool restorePending_ = false;
  QStringList pendingRestore_;  // listed files not restored yet
  QStringList pendingMissing_;  // listed files that no longer exist
  PanelScanCache panelScans_;
  QString panelFailure_;  // the panel scan failure last reported
  bool refreshing_ = false;
  bool refreshAgain_ = false;
  bool fillingRange_ = false;
  bool eventChannel_ = false;  // the current device's data channel records events

  DeviceGrid* StringGrid1 = nullptr;
  QLineEdit* Edit5 = nullptr;
  QLineEdit* Edit6 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button3 = nullptr;
  QProgressBar* ProgressBar1 = nullptr;

  TForm2* form2_ = nullptr;
  TForm3* form3_ = nullptr;
  TForm4* form4_ = nullptr;
  TForm5* form5_ = nullptr;
  TForm8* form8_ = nullptr;
  ChartPreviewWindow* preview_ = nullptr;
};
