// The main window's device table: loading files, the range selectors, the
// grid's refresh and events, and the channel panels beside the grid.
#include "app/device_grid.h"
#include "workspace/device_loading.h"
#include "app/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <vector>

namespace app {

namespace {

// Each panel edit writes its text into one setting of the device the panels show.
struct PanelEdit {
  // The line edit whose user edits are written into the device the channel panels show.
  QLineEdit* edit;
  // Returns a reference into the device so that the caller assigns through it; the capture-free
  // lambdas below convert to this plain function pointer.
  QString& (*setting)(workspace::Device&);
};
// channels[0] is the channel-1 panel and channels[1] the channel-2 panel. The smoothing edit sits
// on the channel-2 panel but writes Device::smoothing, which belongs to the whole device rather
// than to either channel.
std::vector<PanelEdit> PanelEdits(const MainWindowControls& c) {
  const ChannelPanel& one = c.channels[0];
  const ChannelPanel& two = c.channels[1];
  return {
      {one.curveNameEdit, [](workspace::Device& d) -> QString& { return d.Channel(1).curveName; }},
      {two.curveNameEdit, [](workspace::Device& d) -> QString& { return d.Channel(2).curveName; }},
      {two.smoothingEdit, [](workspace::Device& d) -> QString& { return d.smoothing; }},
      {one.factorEdit, [](workspace::Device& d) -> QString& { return d.Channel(1).factor; }},
      {one.offsetEdit, [](workspace::Device& d) -> QString& { return d.Channel(1).offset; }},
      {two.factorEdit, [](workspace::Device& d) -> QString& { return d.Channel(2).factor; }},
      {two.offsetEdit, [](workspace::Device& d) -> QString& { return d.Channel(2).offset; }},
  };
}

const QString kOpenTitle = QString::fromUtf8("Загрузить данные из файла");
const QString kOpenFilter = QString::fromUtf8("Формат Tervika|*.txt|Все файлы|*.*");
}  // namespace

void MainWindow::ConnectDeviceTable() {
  connect(controls_.loadFilesButton, &QPushButton::clicked, this, &MainWindow::LoadFiles);
  connect(controls_.wholeRangeButton, &QPushButton::clicked, this, &MainWindow::ShowWholeRange);
  // Programmatic clear() and setEditText() also emit editTextChanged. While SetRangeTexts,
  // ClearRangeSelectors or FillRangeSelectors rewrite several selectors, fillingRange_ holds back
  // the repaint that each change would otherwise cause.
  for (QComboBox* selector : controls_.RangeSelectors())
    connect(selector, &QComboBox::editTextChanged, this, [this] {
      if (fillingRange_) return;
      ShowRangeValidity();
      RefreshGrid();
    });

  DeviceGrid* grid = controls_.grid;
  connect(grid, &DeviceGrid::MousePressed, this, &MainWindow::ActOnPressedCell);
  connect(grid, &DeviceGrid::MouseReleased, this, &MainWindow::FinishCellClick);
  connect(grid, &DeviceGrid::KeyActivity, this, &MainWindow::RefreshGrid);
  // Space marks the current row for export, the same as a click on "X".
  connect(grid, &DeviceGrid::SpacePressed, this, [this, grid] { ToggleExportMark(grid->currentRow()); });
  connect(grid, &DeviceGrid::EnterPressed, this, &MainWindow::ActOnCurrentCell);

  connect(controls_.actualValuesCheck, &QCheckBox::toggled, this, &MainWindow::ActualValuesToggled);
  connect(controls_.relativeValuesCheck, &QCheckBox::toggled, this, &MainWindow::RelativeValuesToggled);
  // Channel numbers 1 and 2 map to array indices 0 and 1.
  for (int channel : {1, 2}) {
    connect(controls_.allChannelChecks[std::size_t(channel - 1)], &QCheckBox::toggled, this,
            [this, channel](bool on) { SwitchChannelOfAll(channel, on); });
    connect(controls_.channels[std::size_t(channel - 1)].switchCheck, &QCheckBox::toggled, this,
            [this, channel](bool on) { SwitchPanelChannel(channel, on); });
  }

  for (const PanelEdit& edit : PanelEdits(controls_))
    connect(edit.edit, &QLineEdit::textEdited, this, [this, setting = edit.setting](const QString& text) {
      // Nothing is written when panelDevice names no existing device.
      if (workspace_.HasDevice(workspace_.panelDevice))
        setting(workspace_.devices[std::size_t(workspace_.panelDevice)]) = text;
    });
}

// ---- Loading ---------------------------------------------------------------

void MainWindow::LoadFiles() {
  const QStringList files = prompts_.OpenFiles(kOpenTitle, controls_.loadDirectoryEdit->text(), kOpenFilter);
  // An empty list means the dialog was cancelled.
  if (files.isEmpty()) return;
  // The whole window is disabled while the files load, so no command can run in the middle of the
  // loop.
  setEnabled(false);
  QProgressBar* bar = controls_.progressBar;
  // The bar moves only for added files. With three files where the second is rejected, the bar
  // shows 1, stays at 1, then shows 3.
  bar->setRange(0, int(files.size()));
  bar->setValue(0);
  bar->show();
  bar->raise();
  for (int i = 0; i < files.size(); ++i) {
    bool stop = false;
    try {
      const workspace::LoadResult result = workspace::LoadDevice(workspace_, files[i]);
      if (result.verdict == workspace::LoadResult::Added) {
        bar->setValue(i + 1);
        AddGridRow(result.index);
        // After each added file the field takes workspace_.loadDirectory, so the next open dialog
        // starts there.
        controls_.loadDirectoryEdit->setText(workspace_.loadDirectory);
      }
      if (!result.message.isEmpty()) prompts_.Message(result.message);
      stop = result.verdict == workspace::LoadResult::WorkspaceFull;
    } catch (const logfile::LogFileError& error) {
      // The rest of the selection is not loaded; the devices before it stay.
      prompts_.Message(error.Message());
      stop = true;
    }
    // This runs after every file, including a rejected one, so the grid and the range selectors
    // always show the devices loaded so far.
    ShowDevicesFromRowOne();
    bar->repaint();
    // The break comes after the refresh, so the devices added before the stop stay on screen.
    if (stop) break;
  }
  bar->hide();
  setEnabled(true);
}

// The range selectors are filled before the current cell is set and before RefreshGrid, so the
// refresh reads the new range. Row 0 at ColumnFileName is the header's one-based (1, 1).
void MainWindow::ShowDevicesFromRowOne() {
  EnableExportButtons();
  UpdateChannel2ValueMode();
  FillRangeSelectors();
  if (controls_.grid->rowCount() > 0) controls_.grid->setCurrentCell(0, ColumnFileName);
  RefreshGrid();
}

// ---- Range selectors -------------------------------------------------------

workspace::RangeTexts MainWindow::CurrentRangeTexts() const {
  // The order is from date, hour, minute and second, then to date, hour, minute and second,
  // matching the eight selectors.
  const auto s = controls_.RangeSelectors();
  return {s[0]->currentText(), s[1]->currentText(), s[2]->currentText(), s[3]->currentText(),
          s[4]->currentText(), s[5]->currentText(), s[6]->currentText(), s[7]->currentText()};
}

std::optional<workspace::TimeRange> MainWindow::CurrentRange() const {
  return workspace::ParseRange(CurrentRangeTexts());
}

void MainWindow::SetRangeTexts(const workspace::RangeTexts& t) {
  const QString texts[] = {t.fromDate, t.fromHour, t.fromMinute, t.fromSecond,
                           t.toDate,   t.toHour,   t.toMinute,   t.toSecond};
  fillingRange_ = true;
  const auto selectors = controls_.RangeSelectors();
  for (std::size_t i = 0; i < selectors.size(); ++i) {
    // An unchanged selector is skipped, which spares a needless edit.
    if (selectors[i]->currentText() == texts[i]) continue;
    const int item = selectors[i]->findText(texts[i]);
    // The matching list item is selected when there is one. The edit text is set in any case, so a
    // value that is not in the list still shows.
    if (item >= 0) selectors[i]->setCurrentIndex(item);
    selectors[i]->setEditText(texts[i]);
  }
  // Validity is painted once for all eight selectors. The grid is not refreshed here; callers such
  // as ShowWholeRange do that.
  fillingRange_ = false;
  ShowRangeValidity();
}

void MainWindow::ClearRangeSelectors() {
  fillingRange_ = true;
  for (QComboBox* selector : controls_.RangeSelectors()) {
    selector->clear();
    selector->setEditText(QString());
  }
  fillingRange_ = false;
  ShowRangeValidity();
}

void MainWindow::FillRangeSelectors() {
  const auto s = controls_.RangeSelectors();
  if (workspace_.earliest == 0) {
    // No sample time loaded yet: the selectors are shown, empty.
    ClearRangeSelectors();
    for (QComboBox* selector : s) selector->show();
    return;
  }
  fillingRange_ = true;
  const QStringList dates = workspace::RangeDateItems(workspace_.earliest, workspace_.latest);
  // Lists that already hold the right items are kept; only the texts are set
  // anew. Every list is a run of consecutive values, so its ends and length tell it.
  const auto fill = [](QComboBox* selector, const QStringList& items) {
    // The count, the first item and the last item are compared.
    const bool same = selector->count() == items.size() && selector->itemText(0) == items.first() &&
                      selector->itemText(selector->count() - 1) == items.last();
    if (!same) {
      selector->clear();
      selector->addItems(items);
    }
    selector->show();
  };
  fill(s[0], dates);
  fill(s[4], dates);
  // Being static, these lists are built once and then reused by every later fill.
  static const QStringList hours = workspace::RangeHourItems(), minutes = workspace::RangeMinuteItems();
  fill(s[1], hours);
  fill(s[5], hours);
  // The minute and second selectors of both ends share the minute list.
  for (int i : {2, 3, 6, 7}) fill(s[i], minutes);
  // The flag is cleared first because SetRangeTexts sets and clears it itself. The texts then span
  // the loaded data from earliest to latest.
  fillingRange_ = false;
  SetRangeTexts(workspace::RangeTextsFor(workspace_.earliest, workspace_.latest));
}

void MainWindow::ShowRangeValidity() {
  // One flag per selector, in the same order as CurrentRangeTexts.
  const auto invalid = workspace::InvalidRangeTexts(CurrentRangeTexts());
  const auto selectors = controls_.RangeSelectors();
  for (std::size_t i = 0; i < selectors.size(); ++i) {
    // Empty selectors (no file yet) are not an error to point at.
    const bool wrong = invalid[i] && !selectors[i]->currentText().isEmpty();
    // Only the text colour changes; the selector keeps its own font.
    QLineEdit* edit = selectors[i]->lineEdit();
    // Each pass starts from the combo box's own palette, so a selector that is no longer wrong
    // gets its normal colour back.
    QPalette palette = selectors[i]->palette();
    if (wrong) palette.setColor(QPalette::Text, Qt::red);
    // The palette is only replaced when it differs, so an unchanged selector is not repainted.
    if (edit->palette() != palette) edit->setPalette(palette);
  }
}

void MainWindow::ShowWholeRange() {
  // The whole range is the span of the intervals of all the devices.
  const auto whole = workspace::WholeRange(workspace_.Intervals());
  if (!whole) return;  // no device with data: nothing to span
  SetRangeTexts(workspace::RangeTextsFor(whole->from, whole->to));
  RefreshGrid();
}

}  // namespace app
