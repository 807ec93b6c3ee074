// The "Excel" button: hands the workspace and what the window's controls
// hold to the export, with ProgressBar1 following the device rows, and
// tells the user where the files went.
#include "app/tform1.h"
#include "app/chart_preview_window.h"
#include "dialogs/link_opener.h"
#include "export/export_command.h"
#include "export/export_report.h"

#include <QDir>
#include <QFileInfo>

#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

using namespace export_;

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

void TForm1::ConnectExport() {
  connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
  connect(Control<QPushButton>("Button11"), &QPushButton::clicked, this, &TForm1::Button11Click);
}

void TForm1::EnableExportButtons() {
  const bool devices = workspace_.DeviceCount() > 0;
  Button3->setEnabled(devices);
  Control<QPushButton>("Button11")->setEnabled(devices);
}

ExportRequest TForm1::CurrentExportRequest() const {
  ExportRequest request;
  request.saveDirectory = Edit5->text();
  request.title = Control<QLineEdit>("Edit4")->text();
  request.channel2AxisName = Control<QLineEdit>("Edit7")->text();
  request.pdfCopy = Control<QCheckBox>("CheckBox8")->isChecked();
  request.relativeValues = Control<QCheckBox>("CheckBox2")->isChecked();
  request.statistics = request.limitLines = Control<QCheckBox>("CheckBoxStatistics")->isChecked();
  request.report = Control<QCheckBox>("CheckBoxReport")->isChecked();
  request.range = CurrentRangeTexts();
  return request;
}

void TForm1::Button11Click() {
  RefreshGrid();
  if (!preview_)
    preview_ = new ChartPreviewWindow(
        workspace_, [this] { return CurrentExportRequest(); }, this);
  preview_->show();
  preview_->raise();
  preview_->activateWindow();
}

void TForm1::Button3Click() {
  // The selection must be current: devices outside the range or with both
  // channels off take no part.
  RefreshGrid();
  if (SelectedDeviceCount(workspace_) == 0 && !DroppedDevicesNote(workspace_).isEmpty()) {
    // Every marked device was dropped: say which and why rather than only that none is marked.
    prompts_.Message(QStringLiteral("Не выбран ни один файл.\n\n") + DroppedDevicesNote(workspace_));
    return;
  }
  const ExportRequest request = CurrentExportRequest();
  ProgressBarExportProgress progress(ProgressBar1);
  const ExportOutcome outcome = ExportCommand(workspace_, request, prompts_, progress);
  if (outcome.completed) ReportExportEnd(outcome.files);
}

void TForm1::ReportExportEnd(const BuiltWorkbook& files) {
  const QString message = ExportEndMessage(files);
  const QString dropped = DroppedDevicesNote(workspace_);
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
