// The main window's grid refresh and grid events, and the channel panels.
#include "app/device_grid.h"
#include "app/main_window.h"
#include "dialogs/label_viewer.h"
#include "logfile/label_text_scan.h"
#include "dialogs/tform3.h"
#include "dialogs/tform8.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace app {

namespace {

const char* const kChannel1Controls[] = {"Edit1", "Label14", "Label15", "Label16", "Label20",
                                         "Edit8", "Edit9",   "Label6",  "Label7",  "Label8"};
const char* const kChannel2Controls[] = {"Edit2", "Label21", "Label9", "Label10", "Label11"};
// Channel-2 controls that have no meaning for a channel that records events.
const char* const kChannel2Coefficients[] = {"Label5", "Label17", "Label18", "Label19", "Edit3", "Edit10", "Edit11"};

const QString kChannel1Title = QString::fromUtf8("1 канал, °C");
const QString kChannel2Title = QString::fromUtf8("2 канал");
const QString kRangeQuestionTitle = QString::fromUtf8("Изменение визуализируемого диапазона");
const QString kRangeQuestion = QString::fromUtf8("Изменить визуализируемый диапазон на диапазон выбранного файла?");

QString Shown(const QString& line) { return line == "NO" ? QString() : line; }

// Refreshes repeat often with the same texts; unchanged texts are left alone.
template <typename W>
void SetText(W* control, const QString& text) {
  if (control->text() != text) control->setText(text);
}
void SetTitle(QGroupBox* box, const QString& title) {
  if (box->title() != title) box->setTitle(title);
}

}  // namespace

// ---- Refresh ---------------------------------------------------------------

void MainWindow::RefreshGrid() {
  if (refreshing_) {
    refreshAgain_ = true;  // a check box changed by this refresh asked for one more
    return;
  }
  refreshing_ = true;
  do {
    refreshAgain_ = false;
    StringGrid1->SetMarkedRows(workspace::DropUnexportableDevices(workspace_, CurrentRange()));
    // The panels always show the device whose settings their edits write to.
    const int row = StringGrid1->currentRow() + 1;
    if (row >= 1 && row <= workspace_.DeviceCount()) {
      workspace_.StrokaL = row;
      RefreshChannelPanels();
    }
  } while (refreshAgain_);
  refreshing_ = false;
  StringGrid1->viewport()->update();
}

void MainWindow::RefreshChannelPanels() {
  const int r = workspace_.StrokaL;
  if (r < 1 || r > workspace_.DeviceCount()) return;
  auto* panel1 = Control<QGroupBox>("GroupBox1");
  auto* panel2 = Control<QGroupBox>("GroupBox2");

  logfile::DeviceDescription d;
  try {
    d = panelScans_.Scan(workspace_.FileNameList[r - 1]);
    panelFailure_.clear();
  } catch (const logfile::LogFileError& error) {
    // The panels would show another device's settings: hide them, and say why once.
    panel1->hide();
    panel2->hide();
    if (panelFailure_ != error.Message()) {
      panelFailure_ = error.Message();
      prompts_.Message(panelFailure_);
    }
    return;
  }

  // An absent channel is switched off and its panel hidden; a present one
  // shows the device's switch.
  const auto showChannel = [](bool absent, QString& check, QGroupBox* panel, QCheckBox* channelSwitch) {
    if (absent) {
      check = "false";
      panel->hide();
      channelSwitch->hide();
    } else {
      panel->show();
      channelSwitch->show();
      channelSwitch->setChecked(check == "true");
    }
  };
  auto* switch2 = Control<QCheckBox>("CheckBox6");
  showChannel(d.channel2Absent, workspace_.Check2[r], panel2, switch2);
  showChannel(d.channel1Absent, workspace_.Check1[r], panel1, Control<QCheckBox>("CheckBox5"));

  SetText(Control<QLabel>("Label6"), Shown(d.upperTempLimit));
  SetText(Control<QLabel>("Label7"), Shown(d.lowerTempLimit));
  SetText(Control<QLabel>("Label8"), Shown(d.tempExcursions));
  SetText(Control<QLabel>("Label9"), Shown(d.upperDataLimit));
  SetText(Control<QLabel>("Label10"), Shown(d.lowerDataLimit));
  SetText(Control<QLabel>("Label11"), Shown(d.dataExcursions));

  SetText(Control<QLineEdit>("Edit1"), workspace_.ListName1[r - 1]);
  SetText(Control<QLineEdit>("Edit2"), workspace_.ListName2[r - 1]);
  SetText(Control<QLineEdit>("Edit3"), workspace_.ListKoif1[r - 1]);
  SetText(Control<QLineEdit>("Edit8"), workspace_.Koif11[r - 1]);
  SetText(Control<QLineEdit>("Edit9"), workspace_.Koif12[r - 1]);
  SetText(Control<QLineEdit>("Edit10"), workspace_.Koif21[r - 1]);
  SetText(Control<QLineEdit>("Edit11"), workspace_.Koif22[r - 1]);

  // A device without a description line shows the panel's own title, not the previous device's.
  SetTitle(panel1, d.channel1Line != "NO" ? d.channel1Line : kChannel1Title);
  SetTitle(panel2, d.channel2Line != "NO" ? Shown(d.channel2Caption) : kChannel2Title);
  eventChannel_ = d.channel2Line != "NO" && d.kind == logfile::DataChannelKind::Event;
  EnableChannel2Coefficients(switch2->isChecked() && !eventChannel_);

  UpdateChannel2ValueMode();
}

void MainWindow::UpdateChannel2ValueMode() {
  auto* actual = Control<QCheckBox>("CheckBox1");
  auto* relative = Control<QCheckBox>("CheckBox2");
  if (workspace::Channel2TagsDiffer(workspace_)) {
    actual->setChecked(false);
    actual->setEnabled(false);
    relative->setChecked(true);
  } else {
    actual->setEnabled(true);
    actual->setChecked(true);
    relative->setChecked(false);
  }
}

// ---- Grid events -----------------------------------------------------------

void MainWindow::GridMouseDown() {
  const int row = StringGrid1->currentRow() + 1;
  if (row >= 1 && row <= workspace_.DeviceCount()) {
    switch (StringGrid1->currentColumn()) {
      case ColumnInterval:
        AskRangeFromInterval(row);
        break;
      case ColumnChannel1:
      case ColumnChannel2: {
        const int channel = StringGrid1->currentColumn() == ColumnChannel1 ? 1 : 2;
        if (workspace_.HasChannel(row, channel)) ChooseCurveColour(row, channel);
        break;
      }
      case ColumnLabel:
        ShowLabel(row);
        break;
      default:
        break;
    }
  }
  RefreshGrid();
}

void MainWindow::GridEnter() {
  // Enter acts on the cell the grid marks as current: on "X" it is the click's mark.
  if (StringGrid1->currentColumn() == ColumnSelect)
    ToggleExportMark(StringGrid1->currentRow() + 1);
  else
    GridMouseDown();
}

void MainWindow::GridMouseUp() {
  if (StringGrid1->currentColumn() == ColumnSelect) {
    ToggleExportMark(StringGrid1->currentRow() + 1);
    return;
  }
  RefreshGrid();
  UpdateChannel2ValueMode();
}

void MainWindow::ToggleExportMark(int row) {
  workspace::ToggleExportMark(workspace_, row);
  RefreshGrid();
  UpdateChannel2ValueMode();
}

void MainWindow::AskRangeFromInterval(int row) {
  if (!prompts_.Question(kRangeQuestionTitle, kRangeQuestion)) return;
  if (const auto texts = workspace::RangeTextsFromInterval(workspace_.IntervalTexts[row - 1])) SetRangeTexts(*texts);
}

void MainWindow::ChooseCurveColour(int row, int channel) {
  // While the dialogs are open, the panels show the device they are for.
  workspace_.StrokaL = row;
  RefreshChannelPanels();
  auto& colours = channel == 1 ? workspace_.LineColor1 : workspace_.LineColor2;
  if (const auto chosen = prompts_.Colour(colours[row])) colours[row] = *chosen & 0xFFFFFF;
  StringGrid1->viewport()->update();
  workspace_.CurrentDevice = row;
  if (channel == 1)
    form3_->exec();
  else
    form8_->exec();
}

void MainWindow::ShowLabel(int row) {
  try {
    workspace_.LabelLines = logfile::LabelTextScan(workspace_.FileNameList[row - 1]);
  } catch (const logfile::LogFileError& error) {
    prompts_.Message(error.Message());
    return;
  }
  form2_->ShowLabel();
}

// ---- Check boxes -----------------------------------------------------------

void MainWindow::CheckBox1Click(bool checked) { Control<QCheckBox>("CheckBox2")->setChecked(!checked); }

void MainWindow::CheckBox2Click(bool checked) { Control<QCheckBox>("CheckBox1")->setChecked(!checked); }

void MainWindow::CheckBox3Click(bool checked) {
  workspace_.Check1 = QStringList(workspace::Workspace::ChannelSwitches, checked ? "true" : "false");
  Control<QCheckBox>("CheckBox5")->setChecked(checked);
  RefreshGrid();
}

void MainWindow::CheckBox4Click(bool checked) {
  workspace_.Check2 = QStringList(workspace::Workspace::ChannelSwitches, checked ? "true" : "false");
  Control<QCheckBox>("CheckBox6")->setChecked(checked);
  RefreshGrid();
}

void MainWindow::CheckBox5Click(bool checked) {
  const int r = workspace_.StrokaL;
  if (r >= 1 && r < workspace::Workspace::ChannelSwitches) workspace_.Check1[r] = checked ? "true" : "false";
  for (const char* name : kChannel1Controls) Control<QWidget>(name)->setEnabled(checked);
  RefreshGrid();
}

void MainWindow::CheckBox6Click(bool checked) {
  const int r = workspace_.StrokaL;
  if (r >= 1 && r < workspace::Workspace::ChannelSwitches) workspace_.Check2[r] = checked ? "true" : "false";
  for (const char* name : kChannel2Controls) Control<QWidget>(name)->setEnabled(checked);
  EnableChannel2Coefficients(checked && !eventChannel_);
  RefreshGrid();
}

void MainWindow::EnableChannel2Coefficients(bool enabled) {
  for (const char* name : kChannel2Coefficients) Control<QWidget>(name)->setEnabled(enabled);
}

}  // namespace app
