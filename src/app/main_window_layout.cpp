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
#include <QTableWidget>

namespace app {

namespace {

enum class Kind { Grid, GroupBox, Label, Edit, Button, CheckBox, ComboBox, ProgressBar };

// Left, top, width and height inside the parent; a label with no width
// takes the size of its text.
struct Place {
  Kind kind;
  const char* name;
  const char* parent;  // nullptr: the window itself
  int left, top, width, height;
  const char* caption;
};

// Parents come before their children.
constexpr Place kPlaces[] = {
    {Kind::Grid, "StringGrid1", nullptr, 7, 7, 914, 298, ""},

    // Channel-1 panel.
    {Kind::GroupBox, "GroupBox1", nullptr, 8, 310, 321, 195, "1 канал, °C"},
    {Kind::CheckBox, "CheckBox5", "GroupBox1", 8, 18, 100, 17, "Вкл/Выкл"},
    {Kind::Label, "Label20", "GroupBox1", 8, 43, 0, 0, "Имя:"},
    {Kind::Edit, "Edit1", "GroupBox1", 45, 39, 268, 23, ""},
    {Kind::Label, "Label14", "GroupBox1", 8, 90, 0, 0, "Коэффициент T = at + b"},
    {Kind::Label, "Label15", "GroupBox1", 8, 111, 0, 0, "a = "},
    {Kind::Edit, "Edit8", "GroupBox1", 35, 107, 100, 23, "1"},
    {Kind::Label, "Label16", "GroupBox1", 150, 111, 0, 0, "b = "},
    {Kind::Edit, "Edit9", "GroupBox1", 177, 107, 100, 23, "0"},
    {Kind::GroupBox, "GroupBox5", "GroupBox1", 8, 132, 305, 58, ""},
    {Kind::Label, "Label6", "GroupBox5", 6, 8, 293, 15, ""},
    {Kind::Label, "Label7", "GroupBox5", 6, 23, 293, 15, ""},
    {Kind::Label, "Label8", "GroupBox5", 6, 38, 293, 15, ""},

    // Channel switches for all devices.
    {Kind::GroupBox, "GroupBox4", nullptr, 335, 310, 242, 43, "Канал"},
    {Kind::CheckBox, "CheckBox3", "GroupBox4", 10, 19, 100, 17, "1 канал"},
    {Kind::CheckBox, "CheckBox4", "GroupBox4", 125, 19, 100, 17, "2 канал"},

    // Value mode and axis name of channel 2.
    {Kind::GroupBox, "GroupBox3", nullptr, 335, 359, 242, 146, "Вид данных второго канала"},
    {Kind::CheckBox, "CheckBox1", "GroupBox3", 10, 22, 220, 17, "Фактический,"},
    {Kind::CheckBox, "CheckBox2", "GroupBox3", 10, 44, 220, 17, "Относительный, %"},
    {Kind::Label, "Label4", "GroupBox3", 10, 74, 0, 0, "Название оси данных второго канала:"},
    {Kind::Edit, "Edit7", "GroupBox3", 10, 92, 222, 23, "Данные"},

    // Channel-2 panel.
    {Kind::GroupBox, "GroupBox2", nullptr, 583, 310, 337, 195, "2 канал"},
    {Kind::CheckBox, "CheckBox6", "GroupBox2", 8, 18, 100, 17, "Вкл/Выкл"},
    {Kind::Label, "Label21", "GroupBox2", 8, 43, 0, 0, "Имя:"},
    {Kind::Edit, "Edit2", "GroupBox2", 45, 39, 284, 23, ""},
    {Kind::Label, "Label5", "GroupBox2", 8, 67, 0, 0, "Коэффициент сглаживания:"},
    {Kind::Edit, "Edit3", "GroupBox2", 185, 63, 60, 23, "1"},
    {Kind::Label, "Label17", "GroupBox2", 8, 90, 0, 0, "Коэффициент M=cm+d"},
    {Kind::Label, "Label18", "GroupBox2", 8, 111, 0, 0, "c = "},
    {Kind::Edit, "Edit10", "GroupBox2", 35, 107, 100, 23, "1"},
    {Kind::Label, "Label19", "GroupBox2", 150, 111, 0, 0, "d = "},
    {Kind::Edit, "Edit11", "GroupBox2", 177, 107, 100, 23, "0"},
    {Kind::GroupBox, "GroupBox6", "GroupBox2", 8, 132, 321, 58, ""},
    {Kind::Label, "Label9", "GroupBox6", 6, 8, 309, 15, ""},
    {Kind::Label, "Label10", "GroupBox6", 6, 23, 309, 15, ""},
    {Kind::Label, "Label11", "GroupBox6", 6, 38, 309, 15, ""},

    {Kind::ProgressBar, "ProgressBar1", nullptr, 7, 324, 913, 49, ""},

    {Kind::Label, "Label1", nullptr, 7, 512, 0, 0, "Заголовок:"},
    {Kind::Edit, "Edit4", nullptr, 75, 511, 842, 23, ""},
    {Kind::Label, "Label2", nullptr, 7, 537, 0, 0, "Директории сохранения:"},
    {Kind::Edit, "Edit5", nullptr, 151, 534, 724, 23, ""},
    {Kind::Button, "Button7", nullptr, 881, 531, 36, 25, "..."},
    {Kind::Label, "Label3", nullptr, 7, 561, 0, 0, "Источник файлов данных:"},
    {Kind::Edit, "Edit6", nullptr, 163, 559, 659, 23, ""},
    {Kind::Button, "Button1", nullptr, 823, 559, 94, 25, "Ввести файлы"},

    // Visualised range: start on the first line, end on the second.
    {Kind::GroupBox, "GroupBox7", nullptr, 5, 586, 371, 77, "Визуализируемый диапазон"},
    {Kind::Label, "Label12", "GroupBox7", 10, 21, 0, 0, "с"},
    {Kind::ComboBox, "ComboBox1", "GroupBox7", 28, 17, 92, 23, ""},
    {Kind::ComboBox, "ComboBox3", "GroupBox7", 123, 17, 44, 23, ""},
    {Kind::ComboBox, "ComboBox4", "GroupBox7", 170, 17, 44, 23, ""},
    {Kind::ComboBox, "ComboBox7", "GroupBox7", 217, 17, 44, 23, ""},
    {Kind::Label, "Label13", "GroupBox7", 8, 49, 0, 0, "по"},
    {Kind::ComboBox, "ComboBox2", "GroupBox7", 28, 45, 92, 23, ""},
    {Kind::ComboBox, "ComboBox5", "GroupBox7", 123, 45, 44, 23, ""},
    {Kind::ComboBox, "ComboBox6", "GroupBox7", 170, 45, 44, 23, ""},
    {Kind::ComboBox, "ComboBox8", "GroupBox7", 217, 45, 44, 23, ""},
    {Kind::Button, "Button4", "GroupBox7", 266, 30, 98, 25, "Весь диапазон"},

    {Kind::Button, "Button8", nullptr, 382, 588, 146, 25, "Настройка графика"},
    // In the free space between "Настройка графика" and "Сброс".
    {Kind::Button, "Button11", nullptr, 651, 588, 104, 25, "Просмотр"},
    {Kind::CheckBox, "CheckBox8", nullptr, 382, 619, 202, 17, "Сделать копию в формате PDF"},
    {Kind::CheckBox, "CheckBoxStatistics", nullptr, 382, 641, 202, 17, "Пределы и статистика"},
    {Kind::CheckBox, "CheckBoxReport", nullptr, 590, 641, 150, 17, "Отчёт PDF"},
    {Kind::Button, "Button6", nullptr, 761, 588, 75, 25, "Сброс"},
    {Kind::Button, "Button3", nullptr, 842, 588, 75, 25, "Excel"},
    {Kind::Button, "Button5", nullptr, 747, 632, 89, 25, "О программе"},
    {Kind::Button, "Button10", nullptr, 842, 632, 75, 25, "Выход"},
};

QWidget* Make(Kind kind, const QString& caption, QWidget* parent) {
  switch (kind) {
    case Kind::Grid:
      return new DeviceGrid(parent);
    case Kind::GroupBox:
      return new QGroupBox(caption, parent);
    case Kind::Label: {
      // Labels show a file's limits and excursions: never read as rich text.
      auto* label = new QLabel(caption, parent);
      label->setTextFormat(Qt::PlainText);
      return label;
    }
    case Kind::Edit:
      return new QLineEdit(caption, parent);
    case Kind::Button:
      return new QPushButton(caption, parent);
    case Kind::CheckBox:
      return new QCheckBox(caption, parent);
    case Kind::ProgressBar:
      return new QProgressBar(parent);
    case Kind::ComboBox: {
      auto* box = new QComboBox(parent);
      box->setEditable(true);
      box->setInsertPolicy(QComboBox::NoInsert);
      return box;
    }
  }
  return nullptr;
}

template <typename T>
T* Find(QWidget* window, const char* name) {
  return window->findChild<T*>(QString::fromLatin1(name));
}

// What differs from a freshly made control.
void SetInitialStates(QWidget* window) {
  for (const char* name : {"GroupBox1", "GroupBox2", "ProgressBar1", "ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4",
                           "ComboBox5", "ComboBox6", "ComboBox7", "ComboBox8"})
    Find<QWidget>(window, name)->hide();
  for (const char* name : {"Edit5", "Edit6", "Button3", "Button11"}) Find<QWidget>(window, name)->setEnabled(false);
  for (const char* name : {"CheckBox1", "CheckBox3", "CheckBox4", "CheckBox5", "CheckBox6"})
    Find<QCheckBox>(window, name)->setChecked(true);

  // The bar stands over the channel panels while it is shown: it paints its
  // own background so that they do not show through.
  Find<QWidget>(window, "ProgressBar1")->setAutoFillBackground(true);

  // The start date is only picked from its list, which shows 20 dates at a time.
  auto* startDate = Find<QComboBox>(window, "ComboBox1");
  startDate->lineEdit()->setReadOnly(true);
  startDate->setMaxVisibleItems(20);

  auto* grid = Find<QTableWidget>(window, "StringGrid1");
  grid->verticalHeader()->hide();  // no fixed column
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setSelectionBehavior(QAbstractItemView::SelectItems);
}

}  // namespace

void CreateMainWindowControls(QWidget* window) {
  for (const Place& place : kPlaces) {
    QWidget* parent = place.parent ? Find<QWidget>(window, place.parent) : window;
    QWidget* control = Make(place.kind, QString::fromUtf8(place.caption), parent);
    control->setObjectName(QString::fromLatin1(place.name));
    if (place.width > 0) {
      control->setGeometry(place.left, place.top, place.width, place.height);
    } else {
      control->move(place.left, place.top);
      control->adjustSize();
    }
  }
  SetInitialStates(window);
}

}  // namespace app
