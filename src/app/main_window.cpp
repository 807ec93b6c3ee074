/*
 * Builds and drives the main window: it creates the controls and dialogs over one shared workspace
 * and wires up the buttons, grid and export. On the first show, StartUp() reads the settings file
 * into the controls and the workspace. It holds the listed files back until the window is first
 * exposed, when RestorePendingFiles() adds them as grid rows and reports any left out. Closing the
 * window asks a running export to stop and writes the current settings back to the same file.
 */
#include "app/main_window.h"

#include "app/app_resources.h"
#include "app/device_grid.h"
#include "workspace/device_loading.h"
#include "app/main_window_layout.h"
#include "export/background_export.h"
#include "dialogs/dialog_look.h"
#include "dialogs/about_dialog.h"
#include "dialogs/graph_settings_dialog.h"
#include "dialogs/label_viewer.h"
#include "dialogs/marker_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QWindow>
#include <utility>

namespace app {

namespace {

struct GridColumn {
  const char* header;
  int width;
};

constexpr GridColumn kGridColumns[] = {
    {"X", 50}, {"Имя Файла", 200}, {"Ярлык", 290}, {"Канал 1", 60}, {"Канал 2", 60}, {"Интервал регистрации", 225},
};
// The same height is given to the header and to every device row.
constexpr int kGridRowHeight = 21;

const QString kResetTitle = QString::fromUtf8("Сброс");
const QString kResetQuestion = QString::fromUtf8(
    "Убрать из таблицы все файлы вместе с их настройками (имена кривых, цвета, маркеры, коэффициенты)?");

}  // namespace

// The window has a fixed size and no maximize button. The dialogs are made once and share
// workspace_ and prompts_ with the window.
MainWindow::MainWindow(workspace::Prompts& prompts, const workspace::ProgramPaths& paths, QWidget* parent)
    : QWidget(parent), prompts_(prompts), paths_(paths), settingsFile_(workspace::SettingsFilePath(paths)) {
  setWindowTitle(QString::fromUtf8("Tervika — графики регистраторов"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(928, 665);
  setFont(dialogs::PixelFont("Times New Roman", 12, /*bold=*/true));

  CreateControls();

  labelViewer_ = new dialogs::LabelViewer(workspace_, prompts_, this);
  // markerDialogs_[0] is made with the number 1, and markerDialogs_[1] below with the number 2.
  markerDialogs_[0] = new dialogs::MarkerDialog(1, workspace_, prompts_, this);
  graphSettings_ = new dialogs::GraphSettingsDialog(workspace_, prompts_, this);
  aboutBox_ = new dialogs::AboutDialog(workspace_, prompts_, this);
  aboutBox_->SetDocumentationFile(app::HelpPage());
  markerDialogs_[1] = new dialogs::MarkerDialog(2, workspace_, prompts_, this);
}

MainWindow::~MainWindow() = default;

void MainWindow::CreateControls() {
  controls_ = CreateMainWindowControls(this);
  // The grid's cell painter reads the workspace, so the grid gets it before any row exists.
  controls_.grid->SetWorkspace(&workspace_);

  connect(controls_.aboutButton, &QPushButton::clicked, this, &MainWindow::ShowAboutBox);
  connect(controls_.resetButton, &QPushButton::clicked, this, &MainWindow::ResetDevices);
  connect(controls_.chooseSaveDirectoryButton, &QPushButton::clicked, this, &MainWindow::ChooseSaveDirectory);
  connect(controls_.graphSettingsButton, &QPushButton::clicked, this, &MainWindow::ShowGraphSettings);
  connect(controls_.quitButton, &QPushButton::clicked, this, &MainWindow::Quit);
  ConnectDeviceTable();
  ConnectExport();
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  StartUp();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (export_) export_->AskToStop();  // it ends with the window and leaves no file
  SaveSettings();
  // Closing is always accepted; a failed save is only reported.
  event->accept();
}

void MainWindow::StartUp() {
  // showEvent runs on every show; this flag keeps start-up to the first one.
  if (shown_) return;
  shown_ = true;

  QCoreApplication::setApplicationName("Tervika");
  workspace_.SetStartupDefaults();
  // Both directory fields start at the start directory; the settings file may replace them below.
  controls_.saveDirectoryEdit->setText(paths_.StartDirectory());
  controls_.loadDirectoryEdit->setText(paths_.StartDirectory());
  SetUpGrid();
  controls_.grid->TakeImages();
  controls_.loadFilesButton->setFocus();

  // Optional fields replace the defaults set above only when the file has them, while the check
  // flags are always taken.
  const workspace::SettingsFileContent settings = workspace::ReadSettingsFile(settingsFile_, paths_.StartDirectory());
  if (settings.saveDirectory) controls_.saveDirectoryEdit->setText(*settings.saveDirectory);
  if (settings.loadDirectory) {
    workspace_.loadDirectory = *settings.loadDirectory;
    controls_.loadDirectoryEdit->setText(*settings.loadDirectory);
  }
  if (settings.supportMail) workspace_.supportMail = *settings.supportMail;
  controls_.statisticsCheck->setChecked(settings.limitsAndStatistics);
  controls_.reportCheck->setChecked(settings.report);
  if (settings.chartTitle) controls_.titleEdit->setText(*settings.chartTitle);
  if (settings.channel2AxisName) controls_.channel2AxisEdit->setText(*settings.channel2AxisName);
  controls_.pdfCopyCheck->setChecked(settings.pdfCopy);
  // workspace_.graph is replaced whole by the graph settings from the file.
  workspace_.graph = settings.graph;
  // Nothing is left to restore or report when the file lists no files, found or missing.
  if (settings.sourceFiles.isEmpty() && settings.missingFiles.isEmpty()) return;
  // The files are restored once the window is on the screen, so that the
  // message about those left out stands over the window, not over nothing.
  pendingRestore_ = settings.sourceFiles;
  pendingMissing_ = settings.missingFiles;
  pendingPastLimit_ = settings.filesPastLimit;
  pendingDevices_ = settings.devices;
  pendingRange_ = settings.range;
  restorePending_ = true;
  // Without a native window yet, the restore is queued at once instead.
  if (QWindow* window = windowHandle())
    window->installEventFilter(this);
  else
    QTimer::singleShot(0, this, &MainWindow::RestorePendingFiles);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  QWindow* window = windowHandle();
  // Only the first real expose counts: the filter removes itself, so the restore is queued once.
  if (watched == window && event->type() == QEvent::Expose && window->isExposed()) {
    window->removeEventFilter(this);
    // The window paints itself on this expose; the files come after.
    QTimer::singleShot(0, this, &MainWindow::RestorePendingFiles);
  }
  return QWidget::eventFilter(watched, event);
}

void MainWindow::RestorePendingFiles() {
  // std::exchange clears the flag, so the restore runs once even if both the event filter and the
  // timer fire; the pending lists are emptied the same way.
  if (!std::exchange(restorePending_, false)) return;
  const workspace::RestoreOutcome outcome =
      workspace::RestoreDevices(workspace_, std::exchange(pendingRestore_, {}), std::exchange(pendingMissing_, {}),
                                std::exchange(pendingPastLimit_, {}));
  workspace::ApplyDeviceSettings(workspace_, std::exchange(pendingDevices_, {}));
  // AddGridRow() grows the row count to index + 1, so rows are added in device order.
  for (int index = 0; index < workspace_.DeviceCount(); ++index) AddGridRow(index);
  if (workspace_.DeviceCount() > 0) {
    controls_.loadDirectoryEdit->setText(workspace_.loadDirectory);
    ShowDevicesFromRowOne();
    // The range kept belongs to the files of the last session: only all of them bring it back.
    if (pendingRange_ && outcome.Message().isEmpty() && workspace::ParseRange(*pendingRange_)) {
      SetRangeTexts(*pendingRange_);
      RefreshGrid();
    }
  }
  // The saved range is dropped whether or not it was used.
  pendingRange_.reset();
  const QString message = outcome.Message();
  const QString details = outcome.Details();
  // Details, when present, go into a detailed message with the summary. Otherwise the summary is
  // shown alone, and nothing is shown when both are empty.
  if (!details.isEmpty())
    prompts_.DetailedMessage(message, details);
  else if (!message.isEmpty())
    prompts_.Message(message);
}

void MainWindow::SetUpGrid() {
  // Clearing the items and setting 0 rows empties the grid before the columns are set again from
  // kGridColumns.
  controls_.grid->clear();
  controls_.grid->setRowCount(0);
  controls_.grid->setColumnCount(int(std::size(kGridColumns)));
  controls_.grid->verticalHeader()->setDefaultSectionSize(kGridRowHeight);
  controls_.grid->verticalHeader()->setMinimumSectionSize(kGridRowHeight);
  controls_.grid->horizontalHeader()->setFixedHeight(kGridRowHeight);
  for (int column = 0; column < int(std::size(kGridColumns)); ++column) {
    controls_.grid->setHorizontalHeaderItem(column,
                                            new QTableWidgetItem(QString::fromUtf8(kGridColumns[column].header)));
    controls_.grid->setColumnWidth(column, kGridColumns[column].width);
  }
}

void MainWindow::AddGridRow(int index) {
  controls_.grid->setRowCount(index + 1);
  const workspace::Device& device = workspace_.devices[std::size_t(index)];
  // Columns X, Channel 1 and Channel 2 get empty texts because the grid's cell painter draws the
  // mark and the curve colours from the workspace.
  const QString texts[] = {
      QString(), workspace::Workspace::FileNameOf(device.path), device.label, QString(), QString(), device.interval};
  for (int column = 0; column < int(std::size(texts)); ++column)
    controls_.grid->setItem(index, column, new QTableWidgetItem(texts[column]));
}

workspace::SettingsFileContent MainWindow::CurrentSettings() const {
  workspace::SettingsFileContent content;
  content.saveDirectory = controls_.saveDirectoryEdit->text();
  content.loadDirectory = workspace_.loadDirectory;
  content.sourceFiles = workspace_.SettingsFileList();
  content.supportMail = workspace_.supportMail;
  content.limitsAndStatistics = controls_.statisticsCheck->isChecked();
  content.report = controls_.reportCheck->isChecked();
  content.chartTitle = controls_.titleEdit->text();
  content.channel2AxisName = controls_.channel2AxisEdit->text();
  content.pdfCopy = controls_.pdfCopyCheck->isChecked();
  content.graph = workspace_.graph;
  // The range is kept only when devices are loaded and the current range is valid; restoring
  // brings it back only together with all the files.
  if (workspace_.DeviceCount() > 0 && CurrentRange()) content.range = CurrentRangeTexts();
  content.devices = workspace::DeviceSettingsToKeep(workspace_);
  return content;
}

void MainWindow::SaveSettings() {
  if (const auto failure = workspace::WriteSettingsFile(settingsFile_, CurrentSettings())) prompts_.Message(*failure);
}

void MainWindow::ShowAboutBox() { aboutBox_->exec(); }

void MainWindow::ShowGraphSettings() { graphSettings_->exec(); }

void MainWindow::Quit() { close(); }

void MainWindow::ChooseSaveDirectory() {
  const auto chosen = prompts_.Folder(QString::fromUtf8("Выбор директории"), paths_.StartDirectory());
  if (!chosen) return;
  // A '/' is added when missing: C:/data becomes C:/data/.
  controls_.saveDirectoryEdit->setText(chosen->endsWith('/') ? *chosen : *chosen + '/');
}

void MainWindow::ResetDevices() {
  // Every file and its settings go: only on the user's word.
  if (workspace_.DeviceCount() > 0 && !prompts_.Question(kResetTitle, kResetQuestion)) return;
  // With an empty table this runs without asking, and the workspace and every control return to
  // their empty state.
  workspace_.Reset();
  ClearRangeSelectors();
  for (const ChannelPanel& panel : controls_.channels) panel.box->hide();
  controls_.actualValuesCheck->setEnabled(true);
  controls_.actualValuesCheck->setChecked(true);
  controls_.relativeValuesCheck->setChecked(false);
  for (QCheckBox* check : controls_.allChannelChecks) check->setChecked(true);
  SetUpGrid();
  controls_.grid->TakeImages();
  EnableExportButtons();
  controls_.loadFilesButton->setFocus();
  // RefreshGrid() runs last, over the emptied grid and workspace.
  RefreshGrid();
}

}  // namespace app
