// The "Excel" button: checks what the window's controls hold, then builds
// the export on a thread of its own from a copy of the workspace, with
// the progress bar naming each stage and "Отмена" beside it, and tells the user
// where the files went once it has ended.
#include "app/main_window.h"
#include "app/chart_preview_window.h"
#include "dialogs/link_opener.h"
#include "export/background_export.h"
#include "export/export_checks.h"
#include "export/export_command.h"
#include "export/export_locale.h"
#include "export/end_message.h"

#include <QDir>
#include <QFileInfo>

#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <system_error>

using namespace export_;

namespace app {

namespace {

// For an export that runs in the click (the system started no thread for
// it): each change is painted at once, since the window's events wait.
class PaintedExportProgress : public ExportProgress {
public:
  explicit PaintedExportProgress(std::function<void(const ExportProgressState&)> show) : show_(std::move(show)) {}
  void EnterStage(ExportStage stage) override {
    state_.stage = stage;
    state_.minimum = state_.maximum = state_.position = 0;
  }
  void Show(int minimum, int maximum) override {
    state_.shown = true;
    state_.minimum = state_.position = minimum;
    state_.maximum = maximum;
    show_(state_);
  }
  void SetPosition(int position) override {
    state_.position = position;
    show_(state_);
  }
  void Hide() override {
    state_.shown = false;
    show_(state_);
  }

private:
  std::function<void(const ExportProgressState&)> show_;
  ExportProgressState state_;
};

}  // namespace

void MainWindow::ConnectExport() {
  connect(controls_.exportButton, &QPushButton::clicked, this, &MainWindow::ExportWorkbook);
  connect(controls_.previewButton, &QPushButton::clicked, this, &MainWindow::ShowPreview);
  connect(controls_.stopExportButton, &QPushButton::clicked, this, &MainWindow::StopExport);
}

void MainWindow::EnableExportButtons() {
  const bool devices = workspace_.DeviceCount() > 0;
  controls_.exportButton->setEnabled(devices && !export_);
  controls_.previewButton->setEnabled(devices);
}

ExportRequest MainWindow::CurrentExportRequest() const {
  ExportRequest request;
  request.saveDirectory = controls_.saveDirectoryEdit->text();
  request.title = controls_.titleEdit->text();
  request.channel2AxisName = controls_.channel2AxisEdit->text();
  request.pdfCopy = controls_.pdfCopyCheck->isChecked();
  request.relativeValues = controls_.relativeValuesCheck->isChecked();
  request.statistics = request.limitLines = controls_.statisticsCheck->isChecked();
  request.report = controls_.reportCheck->isChecked();
  request.range = CurrentRangeTexts();
  return request;
}

void MainWindow::ShowPreview() {
  RefreshGrid();
  if (!preview_)
    preview_ = new ChartPreviewWindow(
        workspace_, [this] { return CurrentExportRequest(); }, this);
  preview_->show();
  preview_->raise();
  preview_->activateWindow();
}

void MainWindow::ExportWorkbook() {
  if (export_) return;  // one export at a time
  // The selection must be current: devices outside the range or with both
  // channels off take no part.
  RefreshGrid();
  if (workspace::SelectedDeviceCount(workspace_) == 0 && !workspace::DroppedDevicesNote(workspace_).isEmpty()) {
    // Every marked device was dropped: say which and why rather than only that none is marked.
    prompts_.Message(QStringLiteral("Не выбран ни один файл.\n\n") + workspace::DroppedDevicesNote(workspace_));
    return;
  }
  const ExportEnvironment& environment = ProcessExportEnvironment();
  if (!ExportChecksPass(workspace_, prompts_, ExportLocaleOf(environment.locale).decimalSeparator)) return;
  const ExportRequest request = CurrentExportRequest();
  const QString dropped = workspace::DroppedDevicesNote(workspace_);
  try {
    export_ = std::make_unique<BackgroundExport>(
        workspace_, request, environment, this, [this](const ExportProgressState& state) { ShowExportProgress(state); },
        [this, dropped](const ExportOutcome& outcome, const QList<KeptMessage>& messages) {
          EndExport(outcome, messages, dropped);
        });
  } catch (const std::system_error&) {
    // The system starts no thread for it: the export runs in the click, and
    // the window waits for it.
    PaintedExportProgress progress([this](const ExportProgressState& state) {
      ShowExportProgress(state);
      controls_.progressBar->repaint();
    });
    ExportOutcome outcome = BuildExportFiles(workspace_, request, prompts_, progress, environment);
    controls_.progressBar->hide();
    controls_.progressBar->setFormat(QStringLiteral("%p%"));
    if (!outcome.completed) return;
    ShowBuiltWorkbook(*environment.viewer, outcome.files);
    ReportExportEnd(outcome.files, dropped);
    return;
  }
  EnableExportButtons();
  // The stage's name stands in the middle of the bar, clear of "Отмена" at its right end.
  controls_.progressBar->setAlignment(Qt::AlignCenter);
  controls_.stopExportButton->setEnabled(true);
  controls_.stopExportButton->show();
  controls_.stopExportButton->raise();
}

void MainWindow::StopExport() {
  if (!export_) return;
  export_->AskToStop();
  controls_.stopExportButton->setEnabled(false);  // asked once; the export stops at its next step
}

void MainWindow::ShowExportProgress(const ExportProgressState& state) {
  if (!state.shown) {
    controls_.progressBar->hide();
    return;
  }
  // A stage that cannot say how far it is shows its name on an empty bar.
  const bool measured = state.maximum > state.minimum;
  controls_.progressBar->setRange(state.minimum, measured ? state.maximum : state.minimum + 1);
  controls_.progressBar->setValue(measured ? state.position : state.minimum);
  controls_.progressBar->setFormat(measured ? StageName(state.stage) + QStringLiteral(": %p%")
                                            : StageName(state.stage));
  controls_.progressBar->show();
  controls_.progressBar->raise();
  controls_.stopExportButton->raise();
}

void MainWindow::EndExport(const ExportOutcome& outcome, const QList<KeptMessage>& messages, const QString& dropped) {
  export_.reset();
  controls_.progressBar->hide();
  // The bar as loading files shows it.
  controls_.progressBar->setFormat(QStringLiteral("%p%"));
  controls_.progressBar->setAlignment(Qt::AlignLeft);
  controls_.stopExportButton->hide();
  EnableExportButtons();
  for (const KeptMessage& message : messages) {
    if (message.information)
      prompts_.Information(message.text);
    else
      prompts_.Message(message.text);
  }
  if (outcome.completed) ReportExportEnd(outcome.files, dropped);
}

void MainWindow::ReportExportEnd(const BuiltWorkbook& files, const QString& dropped) {
  const QString message = ExportEndMessage(files);
  if (files.shown) {
    // Devices left out make the note a warning.
    if (dropped.isEmpty())
      prompts_.Information(message);
    else
      prompts_.Message(message + "\n\n" + dropped);
    return;
  }
  // The question stays next to the reason it follows from, or stands apart below the list.
  const QString question = dropped.isEmpty() ? message + "\n" + OpenFolderQuestion()
                                             : message + "\n\n" + dropped + "\n\n" + OpenFolderQuestion();
  if (!prompts_.Question(ExportEndTitle(), question)) return;
  const QString folder = QFileInfo(files.workbookPath).absolutePath();
  if (!linkOpener_->Open(QUrl::fromLocalFile(folder)))
    prompts_.Message(QStringLiteral("Не удалось открыть папку %1: на рабочем столе нет программы для папок.")
                         .arg(QDir::toNativeSeparators(folder)));
}

}  // namespace app
