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

namespace app {

namespace {

const char* const kRangeSelectorNames[] = {"ComboBox1", "ComboBox3", "ComboBox4", "ComboBox7",
                                           "ComboBox2", "ComboBox5", "ComboBox6", "ComboBox8"};

// Each panel edit writes its text into one per-device list at StrokaL - 1.
struct PanelEdit {
  const char* name;
  QStringList workspace::Workspace::*list;
};
const PanelEdit kPanelEdits[] = {
    {"Edit1", &workspace::Workspace::ListName1}, {"Edit2", &workspace::Workspace::ListName2},
    {"Edit3", &workspace::Workspace::ListKoif1}, {"Edit8", &workspace::Workspace::Koif11},
    {"Edit9", &workspace::Workspace::Koif12},    {"Edit10", &workspace::Workspace::Koif21},
    {"Edit11", &workspace::Workspace::Koif22},
};

const QString kOpenTitle = QString::fromUtf8("Загрузить данные из файла");
const QString kOpenFilter = QString::fromUtf8("Формат Tervika|*.txt|Все файлы|*.*");
}  // namespace

void MainWindow::ConnectDeviceTable() {
  connect(Button1, &QPushButton::clicked, this, &MainWindow::Button1Click);
  connect(Control<QPushButton>("Button4"), &QPushButton::clicked, this, &MainWindow::Button4Click);
  for (QComboBox* selector : RangeSelectors())
    connect(selector, &QComboBox::editTextChanged, this, [this] {
      if (fillingRange_) return;
      ShowRangeValidity();
      RefreshGrid();
    });

  connect(StringGrid1, &DeviceGrid::MousePressed, this, &MainWindow::GridMouseDown);
  connect(StringGrid1, &DeviceGrid::MouseReleased, this, &MainWindow::GridMouseUp);
  connect(StringGrid1, &DeviceGrid::KeyActivity, this, &MainWindow::RefreshGrid);
  connect(StringGrid1, &DeviceGrid::SpacePressed, this, [this] { ToggleExportMark(StringGrid1->currentRow() + 1); });
  connect(StringGrid1, &DeviceGrid::EnterPressed, this, &MainWindow::GridEnter);

  connect(Control<QCheckBox>("CheckBox1"), &QCheckBox::toggled, this, &MainWindow::CheckBox1Click);
  connect(Control<QCheckBox>("CheckBox2"), &QCheckBox::toggled, this, &MainWindow::CheckBox2Click);
  connect(Control<QCheckBox>("CheckBox3"), &QCheckBox::toggled, this, &MainWindow::CheckBox3Click);
  connect(Control<QCheckBox>("CheckBox4"), &QCheckBox::toggled, this, &MainWindow::CheckBox4Click);
  connect(Control<QCheckBox>("CheckBox5"), &QCheckBox::toggled, this, &MainWindow::CheckBox5Click);
  connect(Control<QCheckBox>("CheckBox6"), &QCheckBox::toggled, this, &MainWindow::CheckBox6Click);

  for (const PanelEdit& edit : kPanelEdits)
    connect(Control<QLineEdit>(edit.name), &QLineEdit::textEdited, this, [this, list = edit.list](const QString& text) {
      const int index = workspace_.StrokaL - 1;
      if (index >= 0 && index < (workspace_.*list).size()) (workspace_.*list)[index] = text;
    });
}

// ---- Loading ---------------------------------------------------------------

void MainWindow::Button1Click() {
  const QStringList files = prompts_.OpenFiles(kOpenTitle, Edit6->text(), kOpenFilter);
  if (files.isEmpty()) return;
  setEnabled(false);
  ProgressBar1->setRange(0, int(files.size()));
  ProgressBar1->setValue(0);
  ProgressBar1->show();
  ProgressBar1->raise();
  for (int i = 0; i < files.size(); ++i) {
    bool stop = false;
    try {
      const workspace::LoadResult result = workspace::LoadDevice(workspace_, files[i]);
      if (result.verdict == workspace::LoadResult::Added) {
        ProgressBar1->setValue(i + 1);
        AddGridRow(result.row);
        Edit6->setText(workspace_.LoadDirectory);
      }
      if (!result.message.isEmpty()) prompts_.Message(result.message);
      stop = result.verdict == workspace::LoadResult::WorkspaceFull;
    } catch (const logfile::LogFileError& error) {
      // The rest of the selection is not loaded; the devices before it stay.
      prompts_.Message(error.Message());
      stop = true;
    }
    ShowDevicesFromRowOne();
    ProgressBar1->repaint();
    if (stop) break;
  }
  ProgressBar1->hide();
  setEnabled(true);
}

void MainWindow::ShowDevicesFromRowOne() {
  EnableExportButtons();
  UpdateChannel2ValueMode();
  FillRangeSelectors();
  if (StringGrid1->rowCount() > 0) StringGrid1->setCurrentCell(0, ColumnFileName);
  RefreshGrid();
}

// ---- Range selectors -------------------------------------------------------

QList<QComboBox*> MainWindow::RangeSelectors() const {
  if (rangeSelectors_.isEmpty())
    for (const char* name : kRangeSelectorNames) rangeSelectors_ << Control<QComboBox>(name);
  return rangeSelectors_;
}

workspace::RangeTexts MainWindow::CurrentRangeTexts() const {
  const QList<QComboBox*> s = RangeSelectors();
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
  const QList<QComboBox*> selectors = RangeSelectors();
  for (int i = 0; i < selectors.size(); ++i) {
    if (selectors[i]->currentText() == texts[i]) continue;
    const int item = selectors[i]->findText(texts[i]);
    if (item >= 0) selectors[i]->setCurrentIndex(item);
    selectors[i]->setEditText(texts[i]);
  }
  fillingRange_ = false;
  ShowRangeValidity();
}

void MainWindow::ClearRangeSelectors() {
  fillingRange_ = true;
  for (QComboBox* selector : RangeSelectors()) {
    selector->clear();
    selector->setEditText(QString());
  }
  fillingRange_ = false;
  ShowRangeValidity();
}

void MainWindow::FillRangeSelectors() {
  const QList<QComboBox*> s = RangeSelectors();
  if (workspace_.globmin == 0) {
    // No sample time loaded yet: the selectors are shown, empty.
    ClearRangeSelectors();
    for (QComboBox* selector : s) selector->show();
    return;
  }
  fillingRange_ = true;
  const QStringList dates = workspace::RangeDateItems(workspace_.globmin, workspace_.globmax);
  // Lists that already hold the right items are kept; only the texts are set
  // anew. Every list is a run of consecutive values, so its ends and length tell it.
  const auto fill = [](QComboBox* selector, const QStringList& items) {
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
  static const QStringList hours = workspace::RangeHourItems(), minutes = workspace::RangeMinuteItems();
  fill(s[1], hours);
  fill(s[5], hours);
  for (int i : {2, 3, 6, 7}) fill(s[i], minutes);
  fillingRange_ = false;
  SetRangeTexts(workspace::RangeTextsFor(workspace_.globmin, workspace_.globmax));
}

void MainWindow::ShowRangeValidity() {
  const auto invalid = workspace::InvalidRangeTexts(CurrentRangeTexts());
  const QList<QComboBox*> selectors = RangeSelectors();
  for (int i = 0; i < selectors.size(); ++i) {
    // Empty selectors (no file yet) are not an error to point at.
    const bool wrong = invalid[std::size_t(i)] && !selectors[i]->currentText().isEmpty();
    // Only the text colour changes; the selector keeps its own font.
    QLineEdit* edit = selectors[i]->lineEdit();
    QPalette palette = selectors[i]->palette();
    if (wrong) palette.setColor(QPalette::Text, Qt::red);
    if (edit->palette() != palette) edit->setPalette(palette);
  }
}

void MainWindow::Button4Click() {
  const auto whole = workspace::WholeRange(workspace_.IntervalTexts);
  if (!whole) return;  // no device with data: nothing to span
  SetRangeTexts(workspace::RangeTextsFor(whole->from, whole->to));
  RefreshGrid();
}

}  // namespace app
