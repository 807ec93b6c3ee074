// The "Excel" button: hands the workspace and what the window's controls
// hold to the export, with the progress bar following the device rows, and
// tells the user where the files went.
#include "app/main_window.h"
#include "app/chart_preview_window.h"
#include "dialogs/link_opener.h"
#include "export/export_command.h"
#include "export/end_message.h"

#include <QDir>
#include <QFileInfo>

#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

using namespace export_;

namespace app {

namespace {

// Repainted on every step: the export runs inside the click, so the bar
// would otherwise only show its last state.
class ProgressBarExportProgress : public ExportProgress {
public:
  explicit ProgressBarExportProgress(QProgressBar* bar) : bar_(bar) {}
  void Show(int minimum, int maximum) override {
    bar_->setRange(minimum, maximum);
    bar_->setValue(minimum);
    bar_->show();
    bar_->raise();
    bar_->repaint();
  }
  void SetPosition(int position) override {
    bar_->setValue(position);
    bar_->repaint();
  }
  void Hide() override { bar_->hide(); }

private:
  QProgressBar* bar_;
};

}  // namespace

void MainWindow::ConnectExport() {
  connect(controls_.exportButton, &QPushButton::clicked, this, &MainWindow::ExportWorkbook);
  connect(controls_.previewButton, &QPushButton::clicked, this, &MainWindow::ShowPreview);
}

void MainWindow::EnableExportButtons() {
  const bool devices = workspace_.DeviceCount() > 0;
  controls_.exportButton->setEnabled(devices);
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
  // The selection must be current: devices outside the range or with both
  // channels off take no part.
  RefreshGrid();
  if (workspace::SelectedDeviceCount(workspace_) == 0 && !workspace::DroppedDevicesNote(workspace_).isEmpty()) {
    // Every marked device was dropped: say which and why rather than only that none is marked.
    prompts_.Message(QStringLiteral("Не выбран ни один файл.\n\n") + workspace::DroppedDevicesNote(workspace_));
    return;
  }
  const ExportRequest request = CurrentExportRequest();
  ProgressBarExportProgress progress(controls_.progressBar);
  const ExportOutcome outcome = ExportCommand(workspace_, request, prompts_, progress);
  if (outcome.completed) ReportExportEnd(outcome.files);
}

void MainWindow::ReportExportEnd(const BuiltWorkbook& files) {
  const QString message = ExportEndMessage(files);
  const QString dropped = workspace::DroppedDevicesNote(workspace_);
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
