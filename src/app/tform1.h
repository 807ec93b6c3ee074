// The main window: the device grid, the channel panels, the range selectors
// and the commands. It owns the workspace and creates the dialogs.
#pragma once

#include "app/settings_file.h"
#include "app/workspace.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm8;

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
  // Runs once, when the window is first shown.
  void FormShow();
  // Writes the settings file; a failure is reported, the window closes anyway.
  void FormClose();

  void Button5Click();   // "О программе": the About box, modal
  void Button6Click();   // "Сброс"
  void Button7Click();   // "...": choose the save directory
  void Button8Click();   // "Настройка графика": the graph settings dialog, modal
  void Button10Click();  // "Выход"

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void CreateControls();
  void SetUpGrid();
  void AddGridRow(int row);
  void RestoreListedFiles(const QStringList& files);
  // End of the start-up restore: range selectors, current cell, value mode.
  void ShowRestoredDevices();
  SettingsFileContent CurrentSettings() const;

  template <typename T>
  T* Control(const char* name) const;

  Workspace workspace_;
  Prompts& prompts_;
  ProgramPaths paths_;
  QString settingsFile_;
  bool shown_ = false;

  QTableWidget* StringGrid1 = nullptr;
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
};
