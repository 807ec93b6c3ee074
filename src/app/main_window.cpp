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
constexpr int kGridRowHeight = 21;

}  // namespace

MainWindow::MainWindow(workspace::Prompts& prompts, const workspace::ProgramPaths& paths, QWidget* parent)
    : QWidget(parent), prompts_(prompts), paths_(paths), settingsFile_(workspace::SettingsFilePath(paths)) {
  setObjectName("Form1");
  setWindowTitle("Tervika (Logger Chart Builder)");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(928, 665);
  setFont(dialogs::PixelFont("Times New Roman", 12, /*bold=*/true));

  CreateControls();

  labelViewer_ = new dialogs::LabelViewer(workspace_, prompts_, this);
  markerDialogs_[0] = new dialogs::MarkerDialog(1, workspace_, prompts_, this);
  graphSettings_ = new dialogs::GraphSettingsDialog(workspace_, prompts_, this);
  aboutBox_ = new dialogs::AboutDialog(workspace_, prompts_, this);
  aboutBox_->SetDocumentationFile(app::HelpPage());
  markerDialogs_[1] = new dialogs::MarkerDialog(2, workspace_, prompts_, this);
}

MainWindow::~MainWindow() = default;

void MainWindow::CreateControls() {
  CreateMainWindowControls(this);
  for (QWidget* control : findChildren<QWidget*>())
    if (!control->objectName().isEmpty()) controls_.insert(control->objectName().toLatin1(), control);
  StringGrid1 = Control<DeviceGrid>("StringGrid1");
  StringGrid1->SetWorkspace(&workspace_);
  Edit5 = Control<QLineEdit>("Edit5");
  Edit6 = Control<QLineEdit>("Edit6");
  Button1 = Control<QPushButton>("Button1");
  Button3 = Control<QPushButton>("Button3");
  ProgressBar1 = Control<QProgressBar>("ProgressBar1");

  connect(Control<QPushButton>("Button5"), &QPushButton::clicked, this, &MainWindow::ShowAboutBox);
  connect(Control<QPushButton>("Button6"), &QPushButton::clicked, this, &MainWindow::ResetDevices);
  connect(Control<QPushButton>("Button7"), &QPushButton::clicked, this, &MainWindow::ChooseSaveDirectory);
  connect(Control<QPushButton>("Button8"), &QPushButton::clicked, this, &MainWindow::ShowGraphSettings);
  connect(Control<QPushButton>("Button10"), &QPushButton::clicked, this, &MainWindow::Quit);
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
  event->accept();
}

void MainWindow::StartUp() {
  if (shown_) return;
  shown_ = true;

  QCoreApplication::setApplicationName("Tervika");
  workspace_.SetStartupDefaults();
  Edit5->setText(paths_.StartDirectory());
  Edit6->setText(paths_.StartDirectory());
  SetUpGrid();
  StringGrid1->TakeImages();
  Button1->setFocus();

  const workspace::SettingsFileContent settings = workspace::ReadSettingsFile(settingsFile_, paths_.StartDirectory());
  if (settings.saveDirectory) Edit5->setText(*settings.saveDirectory);
  if (settings.loadDirectory) {
    workspace_.loadDirectory = *settings.loadDirectory;
    Edit6->setText(*settings.loadDirectory);
  }
  if (settings.supportMail) workspace_.supportMail = *settings.supportMail;
  findChild<QCheckBox*>(QStringLiteral("CheckBoxStatistics"))->setChecked(settings.limitsAndStatistics);
  findChild<QCheckBox*>(QStringLiteral("CheckBoxReport"))->setChecked(settings.report);
  if (settings.sourceFiles.isEmpty() && settings.missingFiles.isEmpty()) return;
  // The files are restored once the window is on the screen, so that the
  // message about those left out stands over the window, not over nothing.
  pendingRestore_ = settings.sourceFiles;
  pendingMissing_ = settings.missingFiles;
  restorePending_ = true;
  if (QWindow* window = windowHandle())
    window->installEventFilter(this);
  else
    QTimer::singleShot(0, this, &MainWindow::RestorePendingFiles);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  QWindow* window = windowHandle();
  if (watched == window && event->type() == QEvent::Expose && window->isExposed()) {
    window->removeEventFilter(this);
    // The window paints itself on this expose; the files come after.
    QTimer::singleShot(0, this, &MainWindow::RestorePendingFiles);
  }
  return QWidget::eventFilter(watched, event);
}

void MainWindow::RestorePendingFiles() {
  if (!std::exchange(restorePending_, false)) return;
  const workspace::RestoreOutcome outcome =
      workspace::RestoreDevices(workspace_, std::exchange(pendingRestore_, {}), std::exchange(pendingMissing_, {}));
  for (int index = 0; index < workspace_.DeviceCount(); ++index) AddGridRow(index);
  if (workspace_.DeviceCount() > 0) {
    Edit6->setText(workspace_.loadDirectory);
    ShowDevicesFromRowOne();
  }
  const QString message = outcome.Message();
  if (!message.isEmpty()) prompts_.Message(message);
}

void MainWindow::SetUpGrid() {
  StringGrid1->clear();
  StringGrid1->setRowCount(0);
  StringGrid1->setColumnCount(int(std::size(kGridColumns)));
  StringGrid1->verticalHeader()->setDefaultSectionSize(kGridRowHeight);
  StringGrid1->verticalHeader()->setMinimumSectionSize(kGridRowHeight);
  StringGrid1->horizontalHeader()->setFixedHeight(kGridRowHeight);
  for (int column = 0; column < int(std::size(kGridColumns)); ++column) {
    StringGrid1->setHorizontalHeaderItem(column, new QTableWidgetItem(QString::fromUtf8(kGridColumns[column].header)));
    StringGrid1->setColumnWidth(column, kGridColumns[column].width);
  }
}

void MainWindow::AddGridRow(int index) {
  StringGrid1->setRowCount(index + 1);
  const workspace::Device& device = workspace_.devices[std::size_t(index)];
  const QString texts[] = {
      QString(), workspace::Workspace::FileNameOf(device.path), device.label, QString(), QString(), device.interval};
  for (int column = 0; column < int(std::size(texts)); ++column)
    StringGrid1->setItem(index, column, new QTableWidgetItem(texts[column]));
}

workspace::SettingsFileContent MainWindow::CurrentSettings() const {
  workspace::SettingsFileContent content;
  content.saveDirectory = Edit5->text();
  content.loadDirectory = workspace_.loadDirectory;
  content.sourceFiles = workspace_.SettingsFileList();
  content.supportMail = workspace_.supportMail;
  content.limitsAndStatistics = findChild<QCheckBox*>(QStringLiteral("CheckBoxStatistics"))->isChecked();
  content.report = findChild<QCheckBox*>(QStringLiteral("CheckBoxReport"))->isChecked();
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
  Edit5->setText(chosen->endsWith('/') ? *chosen : *chosen + '/');
}

void MainWindow::ResetDevices() {
  workspace_.Reset();
  ClearRangeSelectors();
  Control<QGroupBox>("GroupBox1")->hide();
  Control<QGroupBox>("GroupBox2")->hide();
  auto* actualValues = Control<QCheckBox>("CheckBox1");
  actualValues->setEnabled(true);
  actualValues->setChecked(true);
  Control<QCheckBox>("CheckBox2")->setChecked(false);
  Control<QCheckBox>("CheckBox3")->setChecked(true);
  Control<QCheckBox>("CheckBox4")->setChecked(true);
  SetUpGrid();
  StringGrid1->TakeImages();
  EnableExportButtons();
  Button1->setFocus();
  RefreshGrid();
}

}  // namespace app
