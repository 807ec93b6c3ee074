// The main window's grid refresh and grid events, and the channel panels.
#include "app/device_grid.h"
#include "app/main_window.h"
#include "dialogs/label_viewer.h"
#include "logfile/label_text_scan.h"
#include "dialogs/marker_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace app {

namespace {

// The controls a channel's switch enables: its name and limits, and on
// channel 1 its coefficients too.
QList<QWidget*> SwitchedControls(const ChannelPanel& panel, int channel) {
  // Only channel 1's coefficients are listed here. Channel 2's coefficients also depend on whether
  // that channel records events, so EnableChannel2Coefficients handles them.
  QList<QWidget*> controls = {panel.curveNameEdit, panel.curveNameLabel, panel.upperLimitLabel, panel.lowerLimitLabel,
                              panel.excursionsLabel};
  if (channel == 1)
    controls << panel.formulaLabel << panel.factorLabel << panel.offsetLabel << panel.factorEdit << panel.offsetEdit;
  return controls;
}

// Channel-2 controls that have no meaning for a channel that records events.
QList<QWidget*> Channel2Coefficients(const ChannelPanel& panel) {
  // A single flag enables or disables all seven controls at once.
  return {panel.smoothingLabel, panel.formulaLabel, panel.factorLabel, panel.offsetLabel,
          panel.smoothingEdit,  panel.factorEdit,   panel.offsetEdit};
}

const QString kChannel1Title = QString::fromUtf8("1 канал, °C");
const QString kChannel2Title = QString::fromUtf8("2 канал");
const QString kRangeQuestionTitle = QString::fromUtf8("Изменение визуализируемого диапазона");
const QString kRangeQuestion = QString::fromUtf8("Изменить визуализируемый диапазон на диапазон выбранного файла?");

// The scan reports an empty field as "NO". It is shown as an empty text rather than those letters.
QString Shown(const QString& line) { return line == "NO" ? QString() : line; }

// Refreshes repeat often with the same texts; unchanged texts are left alone.
template <typename W>
void SetText(W* control, const QString& text) {
  // Refreshes run after every click and toggle. Skipping setText with unchanged text stops a line
  // edit the user is typing in from losing its cursor position.
  if (control->text() != text) control->setText(text);
}
void SetTitle(QGroupBox* box, const QString& title) {
  if (box->title() != title) box->setTitle(title);
}

}  // namespace

// ---- Refresh ---------------------------------------------------------------

void MainWindow::RefreshGrid() {
  // A nested call, such as one caused by a check box this refresh changes, only sets the flag. The
  // outer loop then makes one more pass, so the request is neither lost nor run inside the current
  // pass.
  if (refreshing_) {
    refreshAgain_ = true;  // a check box changed by this refresh asked for one more
    return;
  }
  refreshing_ = true;
  do {
    refreshAgain_ = false;
    // The grid's marks are recomputed each pass from the workspace and the current range.
    controls_.grid->SetMarkedDevices(workspace::DropUnexportableDevices(workspace_, CurrentRange()));
    // The panels always show the device whose settings their edits write to.
    const int index = controls_.grid->currentRow();
    // On a header row or an empty grid, currentRow has no device, so panelDevice and the panels
    // keep their previous device.
    if (workspace_.HasDevice(index)) {
      workspace_.panelDevice = index;
      RefreshChannelPanels();
    }
  } while (refreshAgain_);
  refreshing_ = false;
  // The viewport is repainted once, after the last pass, rather than on each pass.
  controls_.grid->viewport()->update();
}

void MainWindow::RefreshChannelPanels() {
  // If no device has been picked yet, the panels are left as they are.
  if (!workspace_.HasDevice(workspace_.panelDevice)) return;
  workspace::Device& device = workspace_.devices[std::size_t(workspace_.panelDevice)];
  const ChannelPanel& panel1 = controls_.channels[0];
  const ChannelPanel& panel2 = controls_.channels[1];

  logfile::DeviceDescription d;
  try {
    // The description is rescanned from the device's file on each refresh. Whether panelScans_
    // reuses an earlier scan is up to it.
    d = panelScans_.Scan(device.path);
    // Clearing the last failure on success means a file that breaks again later is reported again.
    panelFailure_.clear();
  } catch (const logfile::LogFileError& error) {
    // The panels would show another device's settings: hide them, and say why once.
    panel1.box->hide();
    panel2.box->hide();
    // A broken file shown over several refreshes produces one message, not one per refresh.
    if (panelFailure_ != error.Message()) {
      panelFailure_ = error.Message();
      prompts_.Message(panelFailure_);
    }
    return;
  }

  // An absent channel is switched off and its panel hidden; a present one
  // shows the device's switch.
  const auto showChannel = [](bool absent, bool& on, QGroupBox* panel, QCheckBox* channelSwitch) {
    // An absent channel's `on` is forced to false in the device itself, so the channel counts as
    // off everywhere, not only in the panel.
    if (absent) {
      on = false;
      panel->hide();
      channelSwitch->hide();
    } else {
      panel->show();
      channelSwitch->show();
      // This may toggle the switch. Any refresh that toggle asks for while this one is running is
      // deferred through refreshAgain_.
      channelSwitch->setChecked(on);
    }
  };
  showChannel(d.channel2Absent, device.Channel(2).on, panel2.box, panel2.switchCheck);
  showChannel(d.channel1Absent, device.Channel(1).on, panel1.box, panel1.switchCheck);

  // The six limit and excursion texts come from the file. The edits below come from the device's
  // settings in the workspace.
  SetText(panel1.upperLimitLabel, Shown(d.upperTempLimit));
  SetText(panel1.lowerLimitLabel, Shown(d.lowerTempLimit));
  SetText(panel1.excursionsLabel, Shown(d.tempExcursions));
  SetText(panel2.upperLimitLabel, Shown(d.upperDataLimit));
  SetText(panel2.lowerLimitLabel, Shown(d.lowerDataLimit));
  SetText(panel2.excursionsLabel, Shown(d.dataExcursions));

  SetText(panel1.curveNameEdit, device.Channel(1).curveName);
  SetText(panel2.curveNameEdit, device.Channel(2).curveName);
  SetText(panel2.smoothingEdit, device.smoothing);
  SetText(panel1.factorEdit, device.Channel(1).factor);
  SetText(panel1.offsetEdit, device.Channel(1).offset);
  SetText(panel2.factorEdit, device.Channel(2).factor);
  SetText(panel2.offsetEdit, device.Channel(2).offset);

  // A device without a description line shows the panel's own title, not the previous device's.
  SetTitle(panel1.box, d.channel1Line != "NO" ? d.channel1Line : kChannel1Title);
  // Channel 2 takes its title from the caption field, not the line itself. A caption of "NO"
  // therefore gives an empty title, while a missing line gives the default title.
  SetTitle(panel2.box, d.channel2Line != "NO" ? Shown(d.channel2Caption) : kChannel2Title);
  // An event channel needs both a description line and the Event kind. Its coefficients stay
  // disabled even when its switch is on.
  eventChannel_ = d.channel2Line != "NO" && d.kind == logfile::DataChannelKind::Event;
  EnableChannel2Coefficients(panel2.switchCheck->isChecked() && !eventChannel_);

  // This runs last, after the panels are filled, so the value-mode boxes reflect the current
  // device set.
  UpdateChannel2ValueMode();
}

void MainWindow::UpdateChannel2ValueMode() {
  QCheckBox* actual = controls_.actualValuesCheck;
  QCheckBox* relative = controls_.relativeValuesCheck;
  // When the devices' channel-2 tags differ, actual values cannot be compared, so only the
  // relative mode is offered. The actual box is unchecked before it is disabled.
  if (workspace::Channel2TagsDiffer(workspace_)) {
    actual->setChecked(false);
    actual->setEnabled(false);
    relative->setChecked(true);
  } else {
    // Enabling comes first, so the box is active again when it is re-checked.
    actual->setEnabled(true);
    actual->setChecked(true);
    relative->setChecked(false);
  }
}

// ---- Grid events -----------------------------------------------------------

void MainWindow::ActOnPressedCell() {
  // A click on a row with no device does nothing, but the grid is still refreshed.
  const int index = controls_.grid->currentRow();
  if (workspace_.HasDevice(index)) {
    switch (controls_.grid->currentColumn()) {
      case ColumnInterval:
        AskRangeFromInterval(index);
        break;
      case ColumnChannel1:
      case ColumnChannel2: {
        // Both channel columns share one branch; the column picks channel 1 or 2.
        const int channel = controls_.grid->currentColumn() == ColumnChannel1 ? 1 : 2;
        // A device that lacks the channel offers no colour choice for it.
        if (workspace_.HasChannel(index, channel)) ChooseCurveColour(index, channel);
        break;
      }
      case ColumnLabel:
        ShowLabel(index);
        break;
      default:
        break;
    }
  }
  RefreshGrid();
}

// The "X" column toggles the row's export mark. Any other column acts as if it were clicked.
void MainWindow::ActOnCurrentCell() {
  // Enter acts on the cell the grid marks as current: on "X" it is the click's mark.
  if (controls_.grid->currentColumn() == ColumnSelect)
    ToggleExportMark(controls_.grid->currentRow());
  else
    ActOnPressedCell();
}

void MainWindow::FinishCellClick() {
  // A toggle already refreshes, so this returns early to avoid a second refresh.
  if (controls_.grid->currentColumn() == ColumnSelect) {
    ToggleExportMark(controls_.grid->currentRow());
    return;
  }
  RefreshGrid();
  UpdateChannel2ValueMode();
}

// The value mode is updated after the toggle because the set of marked devices it checks has
// changed.
void MainWindow::ToggleExportMark(int index) {
  workspace::ToggleExportMark(workspace_, index);
  RefreshGrid();
  UpdateChannel2ValueMode();
}

void MainWindow::AskRangeFromInterval(int index) {
  // If the user answers No, the range is left unchanged.
  if (!prompts_.Question(kRangeQuestionTitle, kRangeQuestion)) return;
  // An interval that yields no range texts leaves the selectors unchanged, with no message.
  if (const auto texts = workspace::RangeTextsFromInterval(workspace_.devices[std::size_t(index)].interval))
    SetRangeTexts(*texts);
}

void MainWindow::ChooseCurveColour(int index, int channel) {
  // While the dialogs are open, the panels show the device they are for.
  workspace_.panelDevice = index;
  // The panels are refreshed first, so they show this device while the dialogs are open.
  RefreshChannelPanels();
  workspace::RgbColour& colour = workspace_.devices[std::size_t(index)].Channel(channel).lineColour;
  // The mask keeps the low 24 bits, one byte per colour. A cancelled dialog leaves the colour
  // unchanged.
  if (const auto chosen = prompts_.Colour(colour)) colour = *chosen & 0xFFFFFF;
  controls_.grid->viewport()->update();
  // The marker dialog reads dialogDevice, so it is set before exec. Channel 1 opens
  // markerDialogs_[0] and channel 2 opens [1].
  workspace_.dialogDevice = index;
  markerDialogs_[std::size_t(channel - 1)]->exec();
}

void MainWindow::ShowLabel(int index) {
  try {
    // The lines are stored in the workspace before the viewer is shown, because the viewer takes
    // no arguments.
    workspace_.labelLines = logfile::LabelTextScan(workspace_.devices[std::size_t(index)].path);
  } catch (const logfile::LogFileError& error) {
    // If the scan fails, the message is shown and the viewer stays closed.
    prompts_.Message(error.Message());
    return;
  }
  labelViewer_->ShowLabel();
}

// ---- Check boxes -----------------------------------------------------------

void MainWindow::ActualValuesToggled(bool checked) { controls_.relativeValuesCheck->setChecked(!checked); }

// Each handler sets the other box to the opposite state. Setting a state a box already has changes
// nothing, so the pair settles after one exchange.
void MainWindow::RelativeValuesToggled(bool checked) { controls_.actualValuesCheck->setChecked(!checked); }

void MainWindow::SwitchChannelOfAll(int channel, bool on) {
  // Every loaded device changes. newDevicesOn carries the setting to devices added later.
  for (workspace::Device& device : workspace_.devices) device.Channel(channel).on = on;
  workspace_.newDevicesOn[std::size_t(channel - 1)] = on;
  // Only the panel's switch is updated here. The panel shows a single device, which is now in the
  // new state too.
  controls_.channels[std::size_t(channel - 1)].switchCheck->setChecked(on);
  RefreshGrid();
}

void MainWindow::SwitchPanelChannel(int channel, bool on) {
  // With no panel device, only the controls change and no device setting is written.
  if (workspace_.HasDevice(workspace_.panelDevice))
    workspace_.devices[std::size_t(workspace_.panelDevice)].Channel(channel).on = on;
  const ChannelPanel& panel = controls_.channels[std::size_t(channel - 1)];
  for (QWidget* control : SwitchedControls(panel, channel)) control->setEnabled(on);
  // Channel 2's coefficients need the switch on and a non-event channel.
  if (channel == 2) EnableChannel2Coefficients(on && !eventChannel_);
  RefreshGrid();
}

void MainWindow::EnableChannel2Coefficients(bool enabled) {
  for (QWidget* control : Channel2Coefficients(controls_.channels[1])) control->setEnabled(enabled);
}

}  // namespace app
