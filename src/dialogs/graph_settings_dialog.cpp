/*
 * Builds the graph settings dialog and moves values between its controls and workspace_.graph.
 * Each channel's division and limits use an Automatic/fixed check box pair kept in pairs_, while
 * the records in divisions_ and limits_ point at the edits and, through member pointers, at the
 * GraphSettings fields. A show the program starts loads the stored settings and takes a snapshot
 * into shown_. OK checks every entry into a copy and stores it whole; Cancel puts the snapshot
 * back.
 */
#include "dialogs/graph_settings_dialog.h"

#include "dialogs/dialog_look.h"
#include "dialogs/locale_numbers.h"
#include "workspace/chart_value_checks.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <algorithm>
#include <cmath>
#include <utility>

namespace dialogs {

namespace {

const char* const kLimitsNotFilled = "Поле Максимальное и минимально значение оси не заполнено!";
const char* const kAutomatic = "Автоматически";

using Record = workspace::GraphSettings;

QGroupBox* AddGroupBox(QWidget* parent, const char* caption, QRect place) {
  auto* box = new QGroupBox(QString::fromUtf8(caption), parent);
  box->setGeometry(place);
  return box;
}

QCheckBox* AddCheckBox(QWidget* parent, const char* caption, QPoint at) {
  auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
  box->move(at);
  // A box with an empty caption gets a fixed 15 by 17 size, just the indicator; adjustSize is used
  // only when there is text to fit.
  if (*caption)
    box->adjustSize();
  else
    box->resize(15, 17);
  return box;
}

QLabel* AddLabel(QWidget* parent, const char* text, QPoint at) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->move(at);
  label->adjustSize();
  return label;
}

QLineEdit* AddEdit(QWidget* parent, QRect place) {
  auto* edit = new QLineEdit(parent);
  edit->setGeometry(place);
  return edit;
}

// Holds 1 to `last` and stays editable so other counts can be typed; it starts disabled until its
// time unit is chosen.
QComboBox* AddNumberList(QWidget* parent, int last, QRect place) {
  auto* list = new QComboBox(parent);
  list->setEditable(true);
  list->setInsertPolicy(QComboBox::NoInsert);  // a typed value is read, not added to the list
  for (int n = 1; n <= last; ++n) list->addItem(QString::number(n));
  list->setCurrentIndex(0);
  list->setGeometry(place);
  list->setEnabled(false);
  return list;
}

}  // namespace

// Places of one channel's controls, and the settings they edit.
struct GraphSettingsDialog::ChannelLayout {
  const char* frameCaption;
  QRect frame;
  QPoint divisionAt;  // 185 x 105 inside the frame
  bool unitLabel;     // "°C" after the division
  QRect limits;       // inside the frame
  QPoint maxLabelAt;
  QRect maxEditPlace;
  QPoint minLabelAt;
  QRect minEditPlace;
  // Member pointers into GraphSettings let one routine read and write either channel's step,
  // automatic flag and limits.
  double workspace::GraphSettings::*step;
  // 1 or 2; it names the channel in messages and picks the field for the workspace's value checks.
  int channel;
  bool workspace::GraphSettings::*autoFlag;
  double workspace::GraphSettings::*maxValue;
  double workspace::GraphSettings::*minValue;
};

GraphSettingsDialog::GraphSettingsDialog(workspace::Workspace& workspace, workspace::Prompts& prompts, QWidget* parent)
    : QDialog(parent), workspace_(workspace), prompts_(prompts) {
  setWindowTitle(QString::fromUtf8("Настройка графика"));
  setFixedSize(677, 328);
  setFont(PixelFont("Times New Roman", 13, /*bold=*/true));

  static const ChannelLayout kChannels[] = {
      {"1 канал (Температура)", QRect(175, 8, 498, 130), QPoint(3, 14), true, QRect(194, 14, 295, 105), QPoint(31, 48),
       QRect(182, 44, 67, 23), QPoint(32, 73), QRect(183, 70, 66, 23), &Record::channel1Step, 1, &Record::channel1Auto,
       &Record::channel1Max, &Record::channel1Min},
      {"2 канал (Данные)", QRect(175, 144, 494, 146), QPoint(11, 22), false, QRect(199, 22, 282, 105), QPoint(32, 49),
       QRect(182, 44, 67, 23), QPoint(32, 73), QRect(183, 70, 66, 23), &Record::channel2Step, 2, &Record::channel2Auto,
       &Record::channel2Max, &Record::channel2Min},
  };

  // The build order fixes the order of pairs_: channel 1 division, channel 1 limits, channel 2
  // division, channel 2 limits. Controls and RestoreControls match entries by that position.
  BuildTimeControls();
  for (std::size_t channel = 0; channel < std::size(kChannels); ++channel)
    BuildChannelControls(kChannels[channel], controls_.channels[channel]);

  controls_.okButton = new QPushButton("OK", this);
  controls_.okButton->setGeometry(288, 296, 75, 25);
  controls_.okButton->setDefault(true);
  connect(controls_.okButton, &QPushButton::clicked, this, &QDialog::accept);

  controls_.cancelButton = new QPushButton(QString::fromUtf8("Отмена"), this);
  controls_.cancelButton->setGeometry(371, 296, 75, 25);
  // With auto-default off, focus on Cancel does not make it the button that Enter presses.
  controls_.cancelButton->setAutoDefault(false);
  connect(controls_.cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void GraphSettingsDialog::BuildTimeControls() {
  controls_.timeBox = AddGroupBox(this, "Цена деления оси Время", QRect(8, 8, 161, 169));
  // Button ids are the item indices: 0 is Automatic, and 1 to 3 select timeLists[0] to
  // timeLists[2], which is how EnableTimeList and ReadTimeDivision index them.
  timeItems_ = new QButtonGroup(this);
  const char* const items[] = {kAutomatic, "Минуты", "Часы", "Сутки"};
  constexpr int kItemHeight = 38;  // the four items share the box below its caption
  for (int item = 0; item < 4; ++item) {
    auto* button = new QRadioButton(QString::fromUtf8(items[item]), controls_.timeBox);
    // Each button is centred in its 38-pixel slot: (38 - 17) / 2 = 10, so the first sits at y 26
    // and the second at 64.
    button->setGeometry(8, 16 + item * kItemHeight + (kItemHeight - 17) / 2, 145, 17);
    timeItems_->addButton(button, item);
    controls_.timeItems[std::size_t(item)] = button;
  }
  timeItems_->button(0)->setChecked(true);

  controls_.timeLists = {AddNumberList(this, 60, QRect(95, 70, 52, 23)),
                         AddNumberList(this, 23, QRect(95, 104, 52, 23)),
                         AddNumberList(this, 31, QRect(95, 144, 52, 23))};
  // perDay is how many of the unit make one day (1440 minutes, 24 hours, 1 day); a typed count
  // divided by it gives the step in days.
  timeUnits_ = {
      {controls_.timeLists[0], 60.0 * 24.0, "мин."},
      {controls_.timeLists[1], 24.0, "ч"},
      {controls_.timeLists[2], 1.0, "сут."},
  };
  // idClicked comes only from clicks; code that checks a button itself calls EnableTimeList.
  connect(timeItems_, &QButtonGroup::idClicked, this, &GraphSettingsDialog::EnableTimeList);

  controls_.verticalGridCheck = AddCheckBox(this, "Вертикальные линии", QPoint(8, 199));
  // Widened after adjustSize; the label placed under it carries more caption text.
  controls_.verticalGridCheck->resize(153, 17);
  AddLabel(this, "сетки", QPoint(24, 215));
}

void GraphSettingsDialog::BuildChannelControls(const ChannelLayout& layout, AxisControls& axis) {
  axis.frame = AddGroupBox(this, layout.frameCaption, layout.frame);

  axis.divisionBox = AddGroupBox(axis.frame, "Цена деления", QRect(layout.divisionAt, QSize(185, 105)));
  axis.divisionAutoCheck = AddCheckBox(axis.divisionBox, kAutomatic, QPoint(16, 24));
  axis.divisionFixedCheck = AddCheckBox(axis.divisionBox, "", QPoint(16, 56));
  axis.divisionEdit = AddEdit(axis.divisionBox, QRect(39, 53, 57, 23));
  if (layout.unitLabel) AddLabel(axis.divisionBox, "°C", QPoint(102, 56));
  // The fixed box enables the step edit, and the returned index ties the division record to its
  // pair.
  const int divisionPair = PairWith(axis.divisionAutoCheck, axis.divisionFixedCheck, {axis.divisionEdit});
  divisions_.push_back({divisionPair, axis.divisionEdit, layout.step, layout.channel});

  axis.limitsBox = AddGroupBox(axis.frame, "Максимальное и минимальное значение оси", layout.limits);
  axis.limitsAutoCheck = AddCheckBox(axis.limitsBox, kAutomatic, QPoint(16, 24));
  axis.limitsFixedCheck = AddCheckBox(axis.limitsBox, "", QPoint(16, 47));
  axis.maxLabel = AddLabel(axis.limitsBox, "Максимальное значение :", layout.maxLabelAt);
  axis.maxEdit = AddEdit(axis.limitsBox, layout.maxEditPlace);
  axis.minLabel = AddLabel(axis.limitsBox, "Минимальное значениие :", layout.minLabelAt);
  axis.minEdit = AddEdit(axis.limitsBox, layout.minEditPlace);
  // Each box starts clear of its caption in the font at hand; the two stay
  // one above the other, inside the frame.
  const int clear = std::max(axis.maxLabel->geometry().right(), axis.minLabel->geometry().right()) + 6;
  const int room = axis.limitsBox->width() - 8 - std::max(axis.maxEdit->width(), axis.minEdit->width());
  for (QLineEdit* edit : {axis.maxEdit, axis.minEdit})
    if (edit->x() < clear) edit->move(std::min(clear, room), edit->y());
  const int limitsPair =
      PairWith(axis.limitsAutoCheck, axis.limitsFixedCheck, {axis.maxEdit, axis.minEdit, axis.minLabel, axis.maxLabel});
  limits_.push_back(
      {limitsPair, axis.maxEdit, axis.minEdit, layout.autoFlag, layout.maxValue, layout.minValue, layout.channel});
}

int GraphSettingsDialog::PairWith(QCheckBox* automatic, QCheckBox* fixed, QList<QWidget*> fixedControls) {
  const int index = int(pairs_.size());
  // The lambdas capture an index, not a reference, because later push_back calls can reallocate
  // pairs_.
  pairs_.push_back({automatic, fixed, std::move(fixedControls)});
  // Exactly one box of the pair is checked after every change, by the user
  // or by the program.
  connect(automatic, &QCheckBox::toggled, this, [this, index](bool checked) { SetAutomatic(pairs_[index], checked); });
  connect(fixed, &QCheckBox::toggled, this, [this, index](bool checked) { SetAutomatic(pairs_[index], !checked); });
  return index;
}

void GraphSettingsDialog::SetAutomatic(const CheckBoxPair& pair, bool automatic) {
  pair.automatic->setChecked(automatic);
  pair.fixed->setChecked(!automatic);
  for (QWidget* control : pair.fixedControls) control->setEnabled(!automatic);
}

void GraphSettingsDialog::EnableTimeList(int item) {
  // Item 0 (Automatic) enables no list; item k enables timeLists[k-1].
  for (int unit = 0; unit < int(timeUnits_.size()); ++unit) timeUnits_[unit].list->setEnabled(item == unit + 1);
}

void GraphSettingsDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only a show the program starts reloads settings and retakes the snapshot, so entries typed
  // before the window was minimised are kept.
  if (event->spontaneous()) return;  // the window comes back from being minimised
  ShowStoredSettings();
  // shown_ is the state that Cancel, or closing without OK, returns the controls to.
  shown_ = Controls();
}

void GraphSettingsDialog::ShowStoredSettings() {
  const workspace::GraphSettings& settings = workspace_.graph;
  controls_.verticalGridCheck->setChecked(settings.verticalGrid);

  for (const AxisDivision& division : divisions_) {
    const double step = settings.*division.step;
    // A step of 0 stands for automatic; the edit then shows 1 as a starting value for a fixed
    // step.
    SetAutomatic(pairs_[division.pair], step == 0);
    division.edit->setText(step == 0 ? QString("1") : FormatLocaleNumber(locale_, step));
  }

  for (const AxisLimits& limits : limits_) {
    // Automatic limits clear both edits, so the fixed side starts empty and ReadLimits refuses it
    // until both are filled.
    if (settings.*limits.autoFlag) {
      SetAutomatic(pairs_[limits.pair], true);
      limits.max->clear();
      limits.min->clear();
    } else {
      limits.max->setText(FormatLocaleNumber(locale_, settings.*limits.maxValue));
      limits.min->setText(FormatLocaleNumber(locale_, settings.*limits.minValue));
    }
  }

  if (settings.timeAuto) {
    timeItems_->button(0)->setChecked(true);
    EnableTimeList(0);
  } else if (timeItems_->checkedId() <= 0) {
    // A fixed step the settings file brought back from an earlier run.
    ShowTimeStep(settings.timeStep);
  }
}

void GraphSettingsDialog::ShowTimeStep(double days) {
  // The coarsest unit in which the step is a whole count of at least 1 is chosen, else minutes.
  // E.g. 0.25 days is not a whole day but is 6 whole hours, so item 2 shows "6".
  int item = 1;
  for (int unit = int(timeUnits_.size()) - 1; unit > 0; --unit) {
    const double count = days * timeUnits_[std::size_t(unit)].perDay;
    // The tolerance grows with the count, so small floating-point error, as in (1/24) × 24, still
    // counts as whole.
    if (count >= 1 && std::abs(count - std::round(count)) < 1e-9 * count) {
      item = unit + 1;
      break;
    }
  }
  const double count = days * timeUnits_[std::size_t(item - 1)].perDay;
  timeUnits_[std::size_t(item - 1)].list->setCurrentText(
      FormatLocaleNumber(locale_, item == 1 ? count : std::round(count)));
  timeItems_->button(item)->setChecked(true);
  EnableTimeList(item);
}

void GraphSettingsDialog::done(int result) {
  if (result == QDialog::Accepted) {
    // A refused entry keeps the dialog open, with that field focused.
    if (!StoreSettings()) return;
  } else {
    // Cancel and closing put the controls back to the last snapshot, so the next opening starts
    // from the same state.
    RestoreControls(shown_);
  }
  QDialog::done(result);
}

bool GraphSettingsDialog::Refuse(QWidget* box, const QString& message) {
  prompts_.Message(message);
  box->setFocus(Qt::OtherFocusReason);
  // The whole bad entry is selected so typing replaces it; an editable list holds its text in its
  // own line edit.
  if (auto* edit = qobject_cast<QLineEdit*>(box)) edit->selectAll();
  if (auto* list = qobject_cast<QComboBox*>(box)) list->lineEdit()->selectAll();
  return false;
}

std::optional<double> GraphSettingsDialog::ReadNumber(const QString& text) const {
  // "0,5" and "0.5" alike, whatever the locale's separator.
  if (const auto value = ParseLocaleNumber(locale_, text)) return value;
  QString other = text;
  other.replace(QLatin1Char(','), QLatin1Char('.'));
  return ParseLocaleNumber(QLocale::c(), other);
}

bool GraphSettingsDialog::StoreSettings() {
  // The work is done on a copy of the stored settings, so a refusal part-way leaves
  // workspace_.graph as it was.
  workspace::GraphSettings settings = workspace_.graph;
  for (const AxisDivision& division : divisions_)
    if (!ReadDivision(division, settings)) return false;
  settings.verticalGrid = controls_.verticalGridCheck->isChecked();
  for (const AxisLimits& limits : limits_)
    if (!ReadLimits(limits, settings)) return false;
  if (!ReadTimeDivision(settings)) return false;
  // Everything at once: the preview never sees half of the entries.
  workspace_.graph = settings;
  // The accepted state becomes the snapshot that Cancel returns to.
  shown_ = Controls();
  return true;
}

bool GraphSettingsDialog::ReadDivision(const AxisDivision& division, workspace::GraphSettings& settings) {
  double& step = settings.*division.step;
  if (pairs_[division.pair].automatic->isChecked()) {
    // Step 0 is how automatic is stored, the same rule ShowStoredSettings reads back.
    step = 0;
    return true;
  }
  const QString text = division.edit->text();
  const std::optional<double> typed = ReadNumber(text);
  if (!typed)
    return Refuse(division.edit,
                  QString::fromUtf8("Поле цена деления %1 канала заполнено не верно: «%2» не является числом! "
                                    "Введите число больше 0, например 0,5 или 0.5.")
                      .arg(QString::fromUtf8(division.channel == 1 ? "первого" : "второго"), text));
  // Being a number is not enough: the value must also pass the workspace's step check for this
  // channel's field, and its message is shown as given.
  if (const auto fault = workspace::AxisStepFault(workspace::ChannelDivisionField(division.channel), *typed))
    return Refuse(division.edit, *fault);
  step = *typed;
  return true;
}

bool GraphSettingsDialog::ReadLimits(const AxisLimits& limits, workspace::GraphSettings& settings) {
  bool& automatic = settings.*limits.autoFlag;
  if (pairs_[limits.pair].automatic->isChecked()) {
    automatic = true;
    return true;
  }
  // Names the channel in messages, e.g. channel 2 gives "2 канал".
  const QString channel = QString::fromUtf8("%1 канал").arg(limits.channel);
  // Max is checked before min, so with both empty the max edit gets the focus.
  for (QLineEdit* edit : {limits.max, limits.min})
    if (edit->text().trimmed().isEmpty())
      return Refuse(edit, QString::fromUtf8(kLimitsNotFilled) +
                              QString::fromUtf8(" (%1) Введите максимальное и минимальное значение или выберите "
                                                "«Автоматически».")
                                  .arg(channel));
  double values[2] = {0, 0};
  QLineEdit* const edits[2] = {limits.max, limits.min};
  for (int i = 0; i < 2; ++i) {
    const std::optional<double> value = ReadNumber(edits[i]->text());
    if (!value)
      return Refuse(edits[i], QString::fromUtf8("Поле Максимальное и минимально значение оси заполнено не верно (%1): "
                                                "«%2» не является числом! Введите число, например 35,5 или 35.5.")
                                  .arg(channel, edits[i]->text()));
    values[i] = *value;
  }
  // AxisLimitsFault takes the minimum then the maximum: values[1] is the min, values[0] the max;
  // any fault focuses the max edit.
  if (const auto fault =
          workspace::AxisLimitsFault(workspace::ChannelLimitsField(limits.channel), values[1], values[0]))
    return Refuse(limits.max, *fault);
  // Fixed limits are stored only after both numbers pass every check.
  automatic = false;
  settings.*limits.maxValue = values[0];
  settings.*limits.minValue = values[1];
  return true;
}

bool GraphSettingsDialog::ReadTimeDivision(workspace::GraphSettings& settings) {
  const int item = timeItems_->checkedId();
  // Id 0 is Automatic; -1, with no button checked, is stored as automatic too.
  if (item <= 0) {
    settings.timeAuto = true;
    return true;
  }
  const TimeUnit& unit = timeUnits_[item - 1];
  const QString text = unit.list->currentText();
  const std::optional<double> value = ReadNumber(text);
  if (!value)
    return Refuse(unit.list,
                  QString::fromUtf8("Поле цена деления оси Время заполнено не верно: «%1» не является числом! "
                                    "Введите число больше 0.")
                      .arg(text));
  // The typed text plus the unit, e.g. "15 мин.", names the value in the fault message.
  const QString shown = text.trimmed() + QLatin1Char(' ') + QString::fromUtf8(unit.abbreviation);
  // The step is checked and kept in days: 15 minutes gives 15 / 1440 ≈ 0.0104, and 6 hours gives
  // 0.25.
  if (const auto fault = workspace::TimeStepFault(*value / unit.perDay, shown)) return Refuse(unit.list, *fault);
  settings.timeAuto = false;
  settings.timeStep = *value / unit.perDay;
  return true;
}

GraphSettingsDialog::ShownControls GraphSettingsDialog::Controls() const {
  // Values go in the fixed build order: the time lists, then the pairs, then the division edits,
  // then max and min of each limits record. RestoreControls walks the same orders.
  ShownControls shown;
  shown.timeItem = timeItems_->checkedId();
  for (const TimeUnit& unit : timeUnits_) shown.timeTexts << unit.list->currentText();
  shown.grid = controls_.verticalGridCheck->isChecked();
  for (const CheckBoxPair& pair : pairs_) shown.automatic.push_back(pair.automatic->isChecked());
  for (const AxisDivision& division : divisions_) shown.editTexts << division.edit->text();
  for (const AxisLimits& limits : limits_) shown.editTexts << limits.max->text() << limits.min->text();
  return shown;
}

void GraphSettingsDialog::RestoreControls(const ShownControls& shown) {
  // An id with no button, such as -1, leaves the radio buttons as they are.
  if (QAbstractButton* item = timeItems_->button(shown.timeItem)) item->setChecked(true);
  EnableTimeList(shown.timeItem);
  // Each loop stops at the shorter of the controls and the snapshot, so an empty snapshot changes
  // nothing in these places.
  for (int unit = 0; unit < int(timeUnits_.size()) && unit < shown.timeTexts.size(); ++unit)
    timeUnits_[unit].list->setCurrentText(shown.timeTexts[unit]);
  controls_.verticalGridCheck->setChecked(shown.grid);
  for (int pair = 0; pair < int(pairs_.size()) && pair < int(shown.automatic.size()); ++pair)
    SetAutomatic(pairs_[pair], shown.automatic[pair]);
  QList<QLineEdit*> edits;
  for (const AxisDivision& division : divisions_) edits << division.edit;
  for (const AxisLimits& limits : limits_) edits << limits.max << limits.min;
  for (int i = 0; i < edits.size() && i < shown.editTexts.size(); ++i) edits[i]->setText(shown.editTexts[i]);
}

}  // namespace dialogs
