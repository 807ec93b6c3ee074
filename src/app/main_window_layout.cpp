/*
 * Builds every control of the main window at fixed pixel positions and returns them in a
 * MainWindowControls record. Small helpers create a widget as a child of its parent, give it its
 * caption and geometry, and return the same pointer so each field is filled in one statement. The
 * two channel panels share one builder and differ only by a PanelLook row. After all controls
 * exist, SetInitialStates sets what differs from a fresh widget and SetTabOrder chains the focus.
 * Both of these read fields of the finished record, so they must run last.
 */
#include "app/main_window_layout.h"

#include "app/device_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <vector>

namespace app {

namespace {

// Left, top, width and height inside the parent.
template <typename W>
W* Place(W* control, int left, int top, int width, int height) {
  // Coordinates are relative to the parent, so a control placed in a group box moves with that
  // box.
  control->setGeometry(left, top, width, height);
  return control;
}

// Labels show a file's limits and excursions: never read as rich text. A
// label with no width takes the size of its text.
QLabel* AddLabel(QWidget* parent, int left, int top, const char* caption, int width = 0, int height = 0) {
  // The label is owned by `parent` through Qt's parent-child tree, as is every widget made here;
  // nothing deletes it by hand.
  auto* label = new QLabel(QString::fromUtf8(caption), parent);
  label->setTextFormat(Qt::PlainText);
  if (width > 0) {
    label->setGeometry(left, top, width, height);
  } else {
    // adjustSize only works once the text is set, so the move and resize come after construction.
    // An explicit height is only used together with an explicit width.
    label->move(left, top);
    label->adjustSize();
  }
  return label;
}

QGroupBox* AddGroupBox(QWidget* parent, const char* caption, int left, int top, int width, int height) {
  // An empty caption gives a frame with no title; the limits box uses this.
  return Place(new QGroupBox(QString::fromUtf8(caption), parent), left, top, width, height);
}

QLineEdit* AddEdit(QWidget* parent, const char* text, int left, int top, int width, int height) {
  return Place(new QLineEdit(QString::fromUtf8(text), parent), left, top, width, height);
}

QPushButton* AddButton(QWidget* parent, const char* caption, int left, int top, int width, int height) {
  return Place(new QPushButton(QString::fromUtf8(caption), parent), left, top, width, height);
}

QCheckBox* AddCheckBox(QWidget* parent, const char* caption, int left, int top, int width, int height) {
  return Place(new QCheckBox(QString::fromUtf8(caption), parent), left, top, width, height);
}

// The range selectors are lists the user may also type into; a typed text is read, never added.
QComboBox* AddRangeSelector(QWidget* parent, int left, int top, int width) {
  // The fixed height of 23 matches the line edits beside the range box.
  auto* box = new QComboBox(parent);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  return Place(box, left, top, width, 23);
}

// The places of one channel panel's controls that differ between the two channels.
struct PanelLook {
  // caption and left/width place the panel's outer box. The other fields are the name edit's
  // width, the three coefficient captions and the limits box's width.
  const char* caption;
  int left, width;
  int nameEditWidth;
  const char* formula;
  const char* factor;
  const char* offset;
  int limitsWidth;
};

// With the box at x 8 and labels inset by 6 on each side, each label's width is the box width
// minus 12. For channel 1 that is 305 − 12 = 293. The three lines are 15 px apart, starting at 8,
// so they end at 53, inside the box's height of 58.
void AddLimits(ChannelPanel& panel, int width) {
  panel.limitsBox = AddGroupBox(panel.box, "", 8, 132, width, 58);
  panel.upperLimitLabel = AddLabel(panel.limitsBox, 6, 8, "", width - 12, 15);
  panel.lowerLimitLabel = AddLabel(panel.limitsBox, 6, 23, "", width - 12, 15);
  panel.excursionsLabel = AddLabel(panel.limitsBox, 6, 38, "", width - 12, 15);
}

// Switch and curve name; channel 2 adds its smoothing below the name.
void AddPanelTop(QWidget* window, ChannelPanel& panel, const PanelLook& look) {
  // Both panels sit at top 310 with height 195. The limits box at 132 + 58 = 190 therefore fits
  // inside the panel.
  panel.box = AddGroupBox(window, look.caption, look.left, 310, look.width, 195);
  panel.switchCheck = AddCheckBox(panel.box, "Вкл/Выкл", 8, 18, 100, 17);
  panel.curveNameLabel = AddLabel(panel.box, 8, 43, "Имя:");
  panel.curveNameEdit = AddEdit(panel.box, "", 45, 39, look.nameEditWidth, 23);
}

// This must follow AddPanelTop, because every control here is a child of panel.box, which
// AddPanelTop creates.
void AddCoefficients(ChannelPanel& panel, const PanelLook& look) {
  panel.formulaLabel = AddLabel(panel.box, 8, 90, look.formula);
  panel.factorLabel = AddLabel(panel.box, 8, 111, look.factor);
  panel.factorEdit = AddEdit(panel.box, "1", 35, 107, 100, 23);
  panel.offsetLabel = AddLabel(panel.box, 150, 111, look.offset);
  panel.offsetEdit = AddEdit(panel.box, "0", 177, 107, 100, 23);
  AddLimits(panel, look.limitsWidth);
}

// limitsWidth is the panel width minus 16, which leaves 8 px on each side of the limits box: 321 −
// 16 = 305 and 337 − 16 = 321.
constexpr PanelLook kChannel1Look{"1 канал, °C", 8, 321, 268, "Коэффициент T = at + b", "a = ", "b = ", 305};
constexpr PanelLook kChannel2Look{"2 канал", 583, 337, 284, "Коэффициент M=cm+d", "c = ", "d = ", 321};

void AddRangeControls(QWidget* window, MainWindowControls& c) {
  // Each row is date (28–120), hour (123–167), minute (170–214) and second (217–261), with 3 px
  // gaps. The button starts at 266 and ends at 364, inside the box width of 371.
  c.rangeBox = AddGroupBox(window, "Визуализируемый диапазон", 5, 586, 371, 77);
  // The lambda writes into `end` by reference, so the selectors land in c.rangeFrom and c.rangeTo
  // themselves.
  const auto addEnd = [&c](RangeEnd& end, int top) {
    end.date = AddRangeSelector(c.rangeBox, 28, top, 92);
    end.hour = AddRangeSelector(c.rangeBox, 123, top, 44);
    end.minute = AddRangeSelector(c.rangeBox, 170, top, 44);
    end.second = AddRangeSelector(c.rangeBox, 217, top, 44);
  };
  c.rangeFromLabel = AddLabel(c.rangeBox, 10, 21, "с");
  addEnd(c.rangeFrom, 17);
  c.rangeToLabel = AddLabel(c.rangeBox, 8, 49, "по");
  addEnd(c.rangeTo, 45);
  c.wholeRangeButton = AddButton(c.rangeBox, "Весь &диапазон", 266, 30, 98, 25);
}

// What differs from a freshly made control.
void SetInitialStates(const MainWindowControls& c) {
  // The panels stay hidden until a refresh finds a device to show in them.
  for (const ChannelPanel& panel : c.channels) panel.box->hide();
  c.progressBar->hide();
  c.stopExportButton->hide();
  // Esc stops the export as well as the button's Alt key.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), c.stopExportButton, nullptr, nullptr, Qt::WindowShortcut);
  QObject::connect(escape, &QShortcut::activated, c.stopExportButton, &QPushButton::click);
  // The eight selectors start hidden and empty.
  for (QComboBox* selector : c.RangeSelectors()) selector->hide();
  for (QWidget* control :
       std::initializer_list<QWidget*>{c.saveDirectoryEdit, c.loadDirectoryEdit, c.exportButton, c.previewButton})
    control->setEnabled(false);
  // Both value-mode boxes, both all-channel boxes and both panel switches start checked.
  for (QCheckBox* check : {c.actualValuesCheck, c.allChannelChecks[0], c.allChannelChecks[1], c.channels[0].switchCheck,
                           c.channels[1].switchCheck})
    check->setChecked(true);

  // The bar stands over the channel panels while it is shown: it paints its
  // own background so that they do not show through.
  c.progressBar->setAutoFillBackground(true);

  // The start date is only picked from its list, which shows 20 dates at a time.
  c.rangeFrom.date->lineEdit()->setReadOnly(true);
  // The start date has a read-only line edit, so the user picks it from the list. The other seven
  // selectors accept typed text, which is read but never added to the list.
  c.rangeFrom.date->setMaxVisibleItems(20);

  // The grid is a DeviceGrid, so the item-view settings below apply to it directly.
  DeviceGrid* grid = c.grid;
  grid->verticalHeader()->hide();  // no fixed column
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  // Cells are shown but never edited in place. Clicks on them are handled as commands, one cell at
  // a time.
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setSelectionBehavior(QAbstractItemView::SelectItems);
}

// Tab follows the window's reading order: the grid, the panels from left to
// right, the texts below them, the range, then the commands row by row.
void SetTabOrder(const MainWindowControls& c) {
  // The grid is the first stop. Each later control is chained after the one before it.
  std::vector<QWidget*> order = {c.grid};
  const auto addPanel = [&order](const ChannelPanel& panel) {
    // The casts give the initializer list one element type. Channel 1 has no smoothingEdit, so its
    // null pointer is skipped by the check below.
    for (QWidget* control : {static_cast<QWidget*>(panel.switchCheck), static_cast<QWidget*>(panel.curveNameEdit),
                             static_cast<QWidget*>(panel.smoothingEdit), static_cast<QWidget*>(panel.factorEdit),
                             static_cast<QWidget*>(panel.offsetEdit)})
      if (control) order.push_back(control);
  };
  addPanel(c.channels[0]);
  order.insert(order.end(), {c.allChannelChecks[0], c.allChannelChecks[1], c.actualValuesCheck, c.relativeValuesCheck,
                             c.channel2AxisEdit});
  addPanel(c.channels[1]);
  order.insert(order.end(),
               {c.titleEdit, c.saveDirectoryEdit, c.chooseSaveDirectoryButton, c.loadDirectoryEdit, c.loadFilesButton});
  // The selectors follow RangeSelectors' order: the start's date, hour, minute and second, then
  // the end's.
  for (QComboBox* selector : c.RangeSelectors()) order.push_back(selector);
  order.insert(order.end(), {c.wholeRangeButton, c.graphSettingsButton, c.previewButton, c.resetButton, c.exportButton,
                             c.pdfCopyCheck, c.statisticsCheck, c.reportCheck, c.aboutButton, c.quitButton});
  // Each call links one pair, so n controls take n − 1 calls and form one chain. Controls that are
  // hidden or disabled stay in the chain.
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace

MainWindowControls CreateMainWindowControls(QWidget* window) {
  MainWindowControls c;
  // The grid spans 914 px from x 7, leaving the window's right margin; its bottom at 305 is just
  // above the panels at 310.
  c.grid = Place(new DeviceGrid(window), 7, 7, 914, 298);

  ChannelPanel& channel1 = c.channels[0];
  AddPanelTop(window, channel1, kChannel1Look);
  // Channel 1 has no smoothing, so its coefficients directly follow the top part.
  AddCoefficients(channel1, kChannel1Look);

  // These two boxes fill the gap between panel 1 (8–329) and panel 2 (583–920).
  c.allChannelsBox = AddGroupBox(window, "Канал", 335, 310, 242, 43);
  c.allChannelChecks[0] = AddCheckBox(c.allChannelsBox, "1 канал", 10, 19, 100, 17);
  c.allChannelChecks[1] = AddCheckBox(c.allChannelsBox, "2 канал", 125, 19, 100, 17);

  c.channel2ModeBox = AddGroupBox(window, "Вид данных второго канала", 335, 359, 242, 146);
  c.actualValuesCheck = AddCheckBox(c.channel2ModeBox, "Фактический,", 10, 22, 220, 17);
  c.relativeValuesCheck = AddCheckBox(c.channel2ModeBox, "Относительный, %", 10, 44, 220, 17);
  c.channel2AxisLabel = AddLabel(c.channel2ModeBox, 10, 74, "Название оси данных второго канала:");
  c.channel2AxisEdit = AddEdit(c.channel2ModeBox, "Данные", 10, 92, 222, 23);

  ChannelPanel& channel2 = c.channels[1];
  AddPanelTop(window, channel2, kChannel2Look);
  // Smoothing sits at y 63–86, between the name edit (39–62) and the coefficients at 107. The
  // coefficient builder must therefore come after it.
  channel2.smoothingLabel = AddLabel(channel2.box, 8, 67, "Коэффициент сглаживания:");
  channel2.smoothingEdit = AddEdit(channel2.box, "1", 185, 63, 60, 23);
  AddCoefficients(channel2, kChannel2Look);

  // Qt stacks a newly created child above its earlier siblings. The bar, created after both panels
  // and the middle boxes, therefore covers them where they overlap.
  c.progressBar = Place(new QProgressBar(window), 7, 324, 913, 49);
  // Created after the bar, the stop button stacks above it, at the bar's right end.
  c.stopExportButton = AddButton(window, "От&мена", 842, 336, 75, 25);

  c.titleLabel = AddLabel(window, 7, 512, "Заголовок:");
  // Each edit ends where its button or the right margin begins. For example, the save edit runs
  // 151 + 724 = 875, and its "..." button starts at 881.
  c.titleEdit = AddEdit(window, "", 75, 511, 842, 23);
  c.saveDirectoryLabel = AddLabel(window, 7, 537, "Директория сохранения:");
  c.saveDirectoryEdit = AddEdit(window, "", 151, 534, 724, 23);
  c.chooseSaveDirectoryButton = AddButton(window, "...", 881, 531, 36, 25);
  c.loadDirectoryLabel = AddLabel(window, 7, 561, "Источник файлов данных:");
  c.loadDirectoryEdit = AddEdit(window, "", 163, 559, 659, 23);
  c.loadFilesButton = AddButton(window, "Ввести &файлы", 822, 559, 95, 25);

  // The range box fills the bottom-left corner from y 586, so the command buttons start at x 382,
  // right of its end at 376.
  AddRangeControls(window, c);

  c.graphSettingsButton = AddButton(window, "&Настройка графика", 382, 588, 146, 25);
  // In the free space between "Настройка графика" and "Сброс".
  c.previewButton = AddButton(window, "&Просмотр", 651, 588, 104, 25);
  c.pdfCopyCheck = AddCheckBox(window, "Сделать копию в формате PDF", 382, 619, 202, 17);
  c.statisticsCheck = AddCheckBox(window, "Пределы и статистика", 382, 641, 202, 17);
  c.reportCheck = AddCheckBox(window, "Отчёт PDF", 590, 641, 150, 17);
  // Reset and the export button sit in the right-hand column at 761 and 842, the same x as the
  // quit button below.
  c.resetButton = AddButton(window, "&Сброс", 761, 588, 75, 25);
  c.exportButton = AddButton(window, "&Excel", 842, 588, 75, 25);
  c.aboutButton = AddButton(window, "&О программе", 747, 632, 89, 25);
  c.quitButton = AddButton(window, "Вы&ход", 842, 632, 75, 25);

  // Both steps read fields of the finished record, so they must run after every control is
  // created.
  SetInitialStates(c);
  SetTabOrder(c);
  // The record is returned by value. It only copies pointers; the widgets themselves belong to
  // `window`.
  return c;
}

}  // namespace app
