/*
 * Runs the main window's lifetime: it builds the controls, sets up the device grid, and opens the
 * secondary dialogs from its buttons. On first show it applies the settings file and then restores
 * the saved device files. This waits until the window is exposed, so that any message about
 * missing files appears over it. On close it writes the current settings back, and Reset returns
 * the window and workspace to their starting state.
 */
#include "app/tform1.h"

#include "app/app_resources.h"
#include "app/device_grid.h"
#include "workspace/device_loading.h"
#include "app/main_window_layout.h"
#include "dialogs/dialog_look.h"
#include "dialogs/tform2.h"
#include "dialogs/tform3.h"
#include "dialogs/tform4.h"
#include "dialogs/tform5.h"
#include "dialogs/tform8.h"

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

namespace {

struct GridColumn {
  const char* header;
  int width;
};

// Six columns, one per text AddGridRow writes. The widths add up to 885 px, inside the grid's 914.
constexpr GridColumn kGridColumns[] = {
    {"X", 50}, {"Имя Файла", 200}, {"Ярлык", 290}, {"Канал 1", 60}, {"Канал 2", 60}, {"Интервал регистрации", 225},
};
constexpr int kGridRowHeight = 21;

}  // namespace

TForm1::TForm1(Prompts& prompts, const ProgramPaths& paths, QWidget* parent)
    : QWidget(parent), prompts_(prompts), paths_(paths), settingsFile_(SettingsFilePath(paths)) {
  setObjectName("Form1");
  setWindowTitle("Tervika (Logger Chart Builder)");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  // All controls use absolute positions, so the window size is fixed to match them.
  setFixedSize(928, 665);
  setFont(PixelFont("Times New Roman", 12, /*bold=*/true));

  CreateControls();

  // The dialogs are made after the controls and share the same workspace and prompts. As children
  // of this window, they are deleted with it.
  form2_ = new TForm2(workspace_, prompts_, this);
  form3_ = new TForm3(workspace_, prompts_, this);
  form4_ = new TForm4(workspace_, prompts_, this);
  form5_ = new TForm5(workspace_, prompts_, this);
  form5_->SetDocumentationFile(app_resources::HelpPage());
  form8_ = new TForm8(workspace_, prompts_, this);
}

TForm1::~TForm1() = default;

void TForm1::CreateControls() {
  // The returned record is not kept. Controls are found afterwards by object name, and one with an
  // empty name is not recorded.
  CreateMainWindowControls(this);
  for (QWidget* control : findChildren<QWidget*>())
    if (!control->objectName().isEmpty()) controls_.insert(control->objectName().toLatin1(), control);
  StringGrid1 = Control<DeviceGrid>("StringGrid1");
  // The grid needs the workspace before it draws any row.
  StringGrid1->SetWorkspace(&workspace_);
  Edit5 = Control<QLineEdit>("Edit5");
  Edit6 = Control<QLineEdit>("Edit6");
  Button1 = Control<QPushButton>("Button1");
  Button3 = Control<QPushButton>("Button3");
  ProgressBar1 = Control<QProgressBar>("ProgressBar1");

  connect(Control<QPushButton>("Button5"), &QPushButton::clicked, this, &TForm1::Button5Click);
  connect(Control<QPushButton>("Button6"), &QPushButton::clicked, this, &TForm1::Button6Click);
  connect(Control<QPushButton>("Button7"), &QPushButton::clicked, this, &TForm1::Button7Click);
  connect(Control<QPushButton>("Button8"), &QPushButton::clicked, this, &TForm1::Button8Click);
  connect(Control<QPushButton>("Button10"), &QPushButton::clicked, this, &TForm1::Button10Click);
  ConnectDeviceTable();
  ConnectExport();
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // showEvent fires on every show, so FormShow guards itself with shown_.
  FormShow();
}

void TForm1::closeEvent(QCloseEvent* event) {
  FormClose();
  // The close goes ahead even if writing the settings failed; the failure is only reported.
  event->accept();
}

void TForm1::FormShow() {
  if (shown_) return;
  shown_ = true;

  QCoreApplication::setApplicationName("Tervika");
  // The workspace defaults come first, so values from the settings file override them.
  workspace_.SetStartupDefaults();
  Edit5->setText(paths_.StartDirectory());
  Edit6->setText(paths_.StartDirectory());
  SetUpGrid();
  StringGrid1->TakeImages();
  Button1->setFocus();

  // A value the file lacks keeps the default that was set above.
  const SettingsFileContent settings = ReadSettingsFile(settingsFile_, paths_.StartDirectory());
  if (settings.saveDirectory) Edit5->setText(*settings.saveDirectory);
  if (settings.loadDirectory) {
    workspace_.LoadDirectory = *settings.loadDirectory;
    Edit6->setText(*settings.loadDirectory);
  }
  if (settings.supportMail) workspace_.SupportMail = *settings.supportMail;
  findChild<QCheckBox*>(QStringLiteral("CheckBoxStatistics"))->setChecked(settings.limitsAndStatistics);
  findChild<QCheckBox*>(QStringLiteral("CheckBoxReport"))->setChecked(settings.report);
  // With nothing to restore and no missing files to report, startup ends here.
  if (settings.sourceFiles.isEmpty() && settings.missingFiles.isEmpty()) return;
  // The files are restored once the window is on the screen, so that the
  // message about those left out stands over the window, not over nothing.
  pendingRestore_ = settings.sourceFiles;
  pendingMissing_ = settings.missingFiles;
  restorePending_ = true;
  // Before the native window exists there is nothing to watch, so a zero-delay timer runs the
  // restore from the event loop instead.
  if (QWindow* window = windowHandle())
    window->installEventFilter(this);
  else
    QTimer::singleShot(0, this, &TForm1::RestorePendingFiles);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  QWindow* window = windowHandle();
  // The filter acts on the first expose that makes the window visible. Removing it right away
  // makes it fire only once.
  if (watched == window && event->type() == QEvent::Expose && window->isExposed()) {
    window->removeEventFilter(this);
    // The window paints itself on this expose; the files come after.
    QTimer::singleShot(0, this, &TForm1::RestorePendingFiles);
  }
  return QWidget::eventFilter(watched, event);
}

void TForm1::RestorePendingFiles() {
  // The flag is cleared on entry, so a second call does nothing.
  if (!std::exchange(restorePending_, false)) return;
  // The pending lists are moved out and left empty.
  const RestoreOutcome outcome =
      RestoreDevices(workspace_, std::exchange(pendingRestore_, {}), std::exchange(pendingMissing_, {}));
  // Rows are numbered from 1. AddGridRow(row) sets the row count to `row`, so the grid grows one
  // row per call.
  for (int row = 1; row <= workspace_.DeviceCount(); ++row) AddGridRow(row);
  if (workspace_.DeviceCount() > 0) {
    Edit6->setText(workspace_.LoadDirectory);
    ShowDevicesFromRowOne();
  }
  const QString message = outcome.Message();
  // The outcome's message may be empty. When the restore has something to report, it is shown
  // once, after the grid is filled.
  if (!message.isEmpty()) prompts_.Message(message);
}

void TForm1::SetUpGrid() {
  StringGrid1->clear();
  // clear removes items and headers but keeps the row count, so the count is reset separately.
  StringGrid1->setRowCount(0);
  StringGrid1->setColumnCount(int(std::size(kGridColumns)));
  StringGrid1->verticalHeader()->setDefaultSectionSize(kGridRowHeight);
  StringGrid1->verticalHeader()->setMinimumSectionSize(kGridRowHeight);
  StringGrid1->horizontalHeader()->setFixedHeight(kGridRowHeight);
  for (int column = 0; column < int(std::size(kGridColumns)); ++column) {
    // Header items are recreated each time because clear deleted them.
    StringGrid1->setHorizontalHeaderItem(column, new QTableWidgetItem(QString::fromUtf8(kGridColumns[column].header)));
    StringGrid1->setColumnWidth(column, kGridColumns[column].width);
  }
}

void TForm1::AddGridRow(int row) {
  StringGrid1->setRowCount(row);
  // Row 1 fills the grid's row index 0, which reads element 0 of each workspace list.
  const int index = row - 1;
  const QString texts[] = {QString(),
                           Workspace::FileNameOf(workspace_.FileNameList[index]),
                           workspace_.DeviceLabels[index],
                           QString(),
                           QString(),
                           workspace_.IntervalTexts[index]};
  // Columns 0, 3 and 4 get empty items.
  for (int column = 0; column < int(std::size(texts)); ++column)
    StringGrid1->setItem(index, column, new QTableWidgetItem(texts[column]));
}

SettingsFileContent TForm1::CurrentSettings() const {
  SettingsFileContent content;
  // The save directory is taken from its edit, while the load directory comes from the workspace.
  content.saveDirectory = Edit5->text();
  content.loadDirectory = workspace_.LoadDirectory;
  content.sourceFiles = workspace_.SettingsFileList();
  content.supportMail = workspace_.SupportMail;
  content.limitsAndStatistics = findChild<QCheckBox*>(QStringLiteral("CheckBoxStatistics"))->isChecked();
  content.report = findChild<QCheckBox*>(QStringLiteral("CheckBoxReport"))->isChecked();
  return content;
}

void TForm1::FormClose() {
  // A write failure is reported with its message, and only then.
  if (const auto failure = WriteSettingsFile(settingsFile_, CurrentSettings())) prompts_.Message(*failure);
}

void TForm1::Button5Click() { form5_->exec(); }

void TForm1::Button8Click() { form4_->exec(); }

void TForm1::Button10Click() { close(); }

void TForm1::Button7Click() {
  const auto chosen = prompts_.Folder(QString::fromUtf8("Выбор директории"), paths_.StartDirectory());
  if (!chosen) return;
  // A trailing '/' is added only if missing. For example, "/data" becomes "/data/".
  Edit5->setText(chosen->endsWith('/') ? *chosen : *chosen + '/');
}

void TForm1::Button6Click() {
  // The workspace is reset before the grid and controls, so the refresh at the end reads the empty
  // state.
  workspace_.Reset();
  ClearRangeSelectors();
  // The two group boxes are hidden until a refresh finds a device again.
  Control<QGroupBox>("GroupBox1")->hide();
  Control<QGroupBox>("GroupBox2")->hide();
  auto* actualValues = Control<QCheckBox>("CheckBox1");
  // The actual-values box is enabled before it is re-checked, undoing the state a differing tag
  // set may have left.
  actualValues->setEnabled(true);
  actualValues->setChecked(true);
  Control<QCheckBox>("CheckBox2")->setChecked(false);
  Control<QCheckBox>("CheckBox3")->setChecked(true);
  Control<QCheckBox>("CheckBox4")->setChecked(true);
  SetUpGrid();
  // As at first show, TakeImages follows SetUpGrid.
  StringGrid1->TakeImages();
  EnableExportButtons();
  Button1->setFocus();
  RefreshGrid();
}
