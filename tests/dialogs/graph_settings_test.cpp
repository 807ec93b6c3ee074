// The graph settings dialog: loading on show and the checked storing on closing.
#include "dialogs/graph_settings_dialog.h"
#include "support/scripted_prompts.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QLocale kCommaLocale(QLocale::Russian, QLocale::Russia);
const QLocale kFullStopLocale(QLocale::English, QLocale::UnitedStates);

QString Division1Bad(const QString& typed) {
  return "Поле цена деления первого канала заполнено не верно: «" + typed +
         "» не является числом! Введите число больше 0, например 0,5 или 0.5.";
}
const QString kLimits1Empty =
    "Поле Максимальное и минимально значение оси не заполнено! (1 канал) Введите максимальное и минимальное "
    "значение или выберите «Автоматически».";
QString Limits1Bad(const QString& typed) {
  return "Поле Максимальное и минимально значение оси заполнено не верно (1 канал): «" + typed +
         "» не является числом! Введите число, например 35,5 или 35.5.";
}
QString Max1NotAboveMin(const char* max, const char* min) {
  return QString(
             "Максимальное и минимальное значение оси 1 канала: максимальное значение оси (%1) должно быть "
             "больше минимального (%2).")
      .arg(max, min);
}

// Keeps what the workspace held while each message was shown: what the
// preview would have drawn meanwhile.
struct WatchingPrompts : ScriptedPrompts {
  const workspace::GraphSettingsRecord* watched = nullptr;
  std::vector<workspace::GraphSettingsRecord> seen;
  void Message(const QString& text) override {
    ScriptedPrompts::Message(text);
    if (watched) seen.push_back(*watched);
  }
};

bool Same(const workspace::GraphSettingsRecord& a, const workspace::GraphSettingsRecord& b) {
  return a.Channel1Step == b.Channel1Step && a.Channel2Step == b.Channel2Step && a.TimeStep == b.TimeStep &&
         a.Channel1Max == b.Channel1Max && a.Channel2Max == b.Channel2Max && a.Channel1Min == b.Channel1Min &&
         a.Channel2Min == b.Channel2Min && a.VerticalGrid == b.VerticalGrid && a.TimeAuto == b.TimeAuto &&
         a.Channel1Auto == b.Channel1Auto && a.Channel2Auto == b.Channel2Auto;
}

class GraphSettingsTest : public ::testing::Test {
protected:
  workspace::Workspace workspace;
  workspace::GraphSettingsRecord& settings = workspace.GraphSettings;
  WatchingPrompts prompts;
  dialogs::GraphSettingsDialog dialog{workspace, prompts};

  void SetUp() override {
    dialog.SetLocale(kCommaLocale);
    prompts.watched = &settings;
  }

  template <typename T>
  T* Control(const QString& name) {
    T* control = dialog.findChild<T*>(name);
    if (!control) ADD_FAILURE() << "no control " << name.toStdString();
    return control;
  }
  QCheckBox* Box(int n) { return Control<QCheckBox>(QString("CheckBox%1").arg(n)); }
  QLineEdit* Edit(int n) { return Control<QLineEdit>(QString("Edit%1").arg(n)); }
  QComboBox* List(int n) { return Control<QComboBox>(QString("ComboBox%1").arg(n)); }
  QRadioButton* TimeItem(int item) { return Control<QRadioButton>(QString("RadioGroup1Item%1").arg(item)); }

  // Opens the dialog, lets `edit` change it, presses "OK" and returns the
  // messages shown.
  template <typename F>
  QStringList OpenEditClose(F edit) {
    dialog.show();
    edit();
    return PressOk();
  }
  QStringList PressOk() {
    prompts.messages.clear();
    QTest::mouseClick(Control<QPushButton>("Button1"), Qt::LeftButton);
    return prompts.messages;
  }
};

TEST_F(GraphSettingsTest, LayoutAndDefaultsShownOnFirstOpening) {
  EXPECT_EQ(dialog.windowTitle(), "Настройка графика");
  EXPECT_EQ(dialog.size(), QSize(677, 328));
  EXPECT_EQ(dialog.font().family(), "Times New Roman");
  EXPECT_TRUE(dialog.font().bold());
  EXPECT_EQ(Control<QGroupBox>("RadioGroup1")->title(), "Цена деления оси Время");
  EXPECT_EQ(Control<QLabel>("Label2")->text(), "Минимальное значениие :");
  EXPECT_EQ(Edit(5)->geometry().topLeft().y(), 44);
  EXPECT_EQ(Edit(5)->size(), QSize(67, 23));
  EXPECT_EQ(Control<QPushButton>("CancelButton")->text(), "Отмена");
  EXPECT_EQ(List(1)->count(), 60);
  EXPECT_EQ(List(2)->count(), 23);
  EXPECT_EQ(List(3)->count(), 31);

  dialog.show();
  EXPECT_FALSE(Box(1)->isChecked());
  for (int automatic : {2, 4, 6, 8}) {
    EXPECT_TRUE(Box(automatic)->isChecked()) << automatic;
    EXPECT_FALSE(Box(automatic + 1)->isChecked()) << automatic + 1;
  }
  EXPECT_EQ(Edit(1)->text(), "1");
  EXPECT_EQ(Edit(4)->text(), "1");
  for (int n : {1, 2, 3, 4, 5, 6}) EXPECT_FALSE(Edit(n)->isEnabled()) << n;
  EXPECT_EQ(Edit(2)->text(), "");
  EXPECT_TRUE(TimeItem(0)->isChecked());
  for (int n : {1, 2, 3}) EXPECT_FALSE(List(n)->isEnabled()) << n;
}

TEST_F(GraphSettingsTest, CheckBoxPairsKeepOneCheckedAndEnableTheFixedValues) {
  struct Pair {
    int automatic;
    QStringList controls;
  };
  const Pair pairs[] = {{2, {"Edit1"}},
                        {4, {"Edit2", "Edit3", "Label2", "Label6"}},
                        {6, {"Edit4"}},
                        {8, {"Edit5", "Edit6", "Label4", "Label7"}}};
  dialog.show();
  for (const Pair& pair : pairs) {
    SCOPED_TRACE(pair.automatic);
    auto enabled = [&] {
      int count = 0;
      for (const QString& name : pair.controls) count += Control<QWidget>(name)->isEnabled();
      return count;
    };
    QCheckBox* automatic = Box(pair.automatic);
    QCheckBox* fixed = Box(pair.automatic + 1);
    automatic->click();  // off: the fixed choice
    EXPECT_TRUE(fixed->isChecked());
    EXPECT_EQ(enabled(), pair.controls.size());
    fixed->click();  // off: automatic again
    EXPECT_TRUE(automatic->isChecked());
    EXPECT_EQ(enabled(), 0);
    fixed->click();  // on
    EXPECT_FALSE(automatic->isChecked());
    EXPECT_EQ(enabled(), pair.controls.size());
    automatic->click();  // on
    EXPECT_FALSE(fixed->isChecked());
    EXPECT_EQ(enabled(), 0);
  }
}

TEST_F(GraphSettingsTest, TimeUnitEnablesItsOwnList) {
  dialog.show();
  for (int item : {1, 2, 3, 0}) {
    TimeItem(item)->click();
    for (int list : {1, 2, 3}) EXPECT_EQ(List(list)->isEnabled(), list == item) << item << "/" << list;
  }
}

TEST_F(GraphSettingsTest, NumbersTakeCommaAndFullStopInAnyLocaleAndOthersAreRefusedWithTheirText) {
  struct Case {
    QLocale locale;
    QString typed;
    double stored;  // 0: refused
  };
  const Case cases[] = {
      {kCommaLocale, "0,5", 0.5},    {kCommaLocale, "0.5", 0.5}, {kFullStopLocale, "0.5", 0.5},
      {kFullStopLocale, "0,5", 0.5}, {kCommaLocale, " 2 ", 2},   {kCommaLocale, "abc", 0},
      {kCommaLocale, "", 0},         {kCommaLocale, "1 000", 0}, {kFullStopLocale, "nan", 0},
      {kCommaLocale, "1e999", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale.name().toStdString() + " " + c.typed.toStdString());
    dialog.SetLocale(c.locale);
    settings.Channel1Step = 7;
    const QStringList messages = OpenEditClose([&] {
      Box(3)->setChecked(true);
      Edit(1)->setText(c.typed);
    });
    if (c.stored != 0) {
      EXPECT_FALSE(dialog.isVisible());
      EXPECT_DOUBLE_EQ(settings.Channel1Step, c.stored);
      EXPECT_TRUE(messages.isEmpty());
      continue;
    }
    EXPECT_TRUE(dialog.isVisible()) << "refused: the user fixes the entry or cancels";
    EXPECT_EQ(messages, QStringList{Division1Bad(c.typed)});
    EXPECT_DOUBLE_EQ(settings.Channel1Step, 7);
    EXPECT_EQ(dialog.focusWidget(), Edit(1));
    dialog.reject();
  }
}

TEST_F(GraphSettingsTest, ValuesTheChartRefusesAreRefusedOnOkWithTheFieldAndWhatIsAllowed) {
  struct Case {
    const char* what;
    std::function<void()> edit;
    QString message;
    QString focused;
  };
  const Case cases[] = {
      {"division 0",
       [&] {
         Box(3)->click();
         Edit(1)->setText("0");
       },
       "Цена деления 1 канала: цена деления 0 недопустима; нужно число больше 0.", "Edit1"},
      {"negative division",
       [&] {
         Box(7)->click();
         Edit(4)->setText("-2,5");
       },
       "Цена деления 2 канала: цена деления -2.5 недопустима; нужно число больше 0.", "Edit4"},
      {"time division 0",
       [&] {
         TimeItem(2)->click();
         List(2)->setCurrentText("0");
       },
       "Цена деления оси Время: 0 ч недопустима; нужно число больше 0.", "ComboBox2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const workspace::GraphSettingsRecord before = settings;
    EXPECT_EQ(OpenEditClose(c.edit), QStringList{c.message});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(Same(settings, before));
    EXPECT_EQ(dialog.focusWidget()->objectName(), c.focused);
    dialog.reject();
  }
}

TEST_F(GraphSettingsTest, ReopeningShowsAFixedDivisionInTheLocalesFormat) {
  for (const auto& c : {std::pair(kCommaLocale, "2,5"), std::pair(kFullStopLocale, "2.5")}) {
    const auto& locale = c.first;
    const char* shown = c.second;  // a variable of its own: lambdas cannot capture structured bindings in C++17
    dialog.SetLocale(locale);
    OpenEditClose([&] {
      Box(3)->setChecked(true);
      Edit(1)->setText(shown);
    });
    ASSERT_DOUBLE_EQ(settings.Channel1Step, 2.5);
    dialog.show();
    EXPECT_FALSE(Box(2)->isChecked());
    EXPECT_TRUE(Box(3)->isChecked());
    EXPECT_TRUE(Edit(1)->isEnabled());
    EXPECT_EQ(Edit(1)->text(), shown);
    dialog.reject();
  }
}

TEST_F(GraphSettingsTest, AxisLimitsAreStoredOnlyWhenTheMaximumIsAboveTheMinimum) {
  struct Case {
    const char* what;
    QString max, min;
    QStringList messages;  // none: accepted
    const char* focused;
  };
  // Before each case channel 1 has fixed limits 40 / -10.
  const Case cases[] = {
      {"accepted", "35,5", "-5", {}, ""},
      {"full stop accepted", "35.5", "-5", {}, ""},
      {"max equal to min", "20", "20", {Max1NotAboveMin("20", "20")}, "Edit2"},
      {"max below min", "10", "20", {Max1NotAboveMin("10", "20")}, "Edit2"},
      {"not a number", "35,5", "1;5", {Limits1Bad("1;5")}, "Edit3"},
      {"max empty", "", "1", {kLimits1Empty}, "Edit2"},
      {"min empty", "1", " ", {kLimits1Empty}, "Edit3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    settings.Channel1Auto = "NO";
    settings.Channel1Max = 40;
    settings.Channel1Min = -10;
    const QStringList messages = OpenEditClose([&] {
      Box(5)->setChecked(true);
      Edit(2)->setText(c.max);
      Edit(3)->setText(c.min);
    });
    EXPECT_EQ(messages, c.messages);
    EXPECT_EQ(settings.Channel2Auto, "OK");
    EXPECT_EQ(settings.Channel1Auto, "NO");
    if (c.messages.isEmpty()) {
      EXPECT_FALSE(dialog.isVisible());
      EXPECT_DOUBLE_EQ(settings.Channel1Max, 35.5);
      EXPECT_DOUBLE_EQ(settings.Channel1Min, -5);
      continue;
    }
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_DOUBLE_EQ(settings.Channel1Max, 40);
    EXPECT_DOUBLE_EQ(settings.Channel1Min, -10);
    EXPECT_EQ(dialog.focusWidget()->objectName(), c.focused);
    dialog.reject();
  }
}

TEST_F(GraphSettingsTest, RefusalLetsTheUserFixTheEntryAndNothingIsHalfApplied) {
  const workspace::GraphSettingsRecord before = settings;
  dialog.show();
  Box(1)->click();  // vertical grid: accepted on its own
  Box(3)->click();
  Edit(1)->setText("2,5");
  Box(9)->click();
  Edit(5)->setText("10");
  Edit(6)->setText("80");
  EXPECT_EQ(PressOk(), QStringList{"Максимальное и минимальное значение оси 2 канала: максимальное значение оси (10) "
                                   "должно быть больше минимального (80)."});
  ASSERT_EQ(prompts.seen.size(), 1u);
  EXPECT_TRUE(Same(prompts.seen[0], before)) << "the preview sees nothing of the entries while the message is open";
  EXPECT_TRUE(Same(settings, before));

  Edit(5)->setText("100");  // the user fixes the maximum
  EXPECT_TRUE(PressOk().isEmpty()) << "no message repeats once the entry is fixed";
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(settings.VerticalGrid, "OK");
  EXPECT_DOUBLE_EQ(settings.Channel1Step, 2.5);
  EXPECT_EQ(settings.Channel2Auto, "NO");
  EXPECT_DOUBLE_EQ(settings.Channel2Max, 100);
  EXPECT_DOUBLE_EQ(settings.Channel2Min, 80);
}

TEST_F(GraphSettingsTest, CancelKeepsTheLastAcceptedSettingsAndShowsThemAgain) {
  OpenEditClose([&] {
    Box(5)->click();
    Edit(2)->setText("30");
    Edit(3)->setText("10");
    TimeItem(2)->click();
    List(2)->setCurrentText("6");
  });
  const workspace::GraphSettingsRecord accepted = settings;
  ASSERT_EQ(accepted.Channel1Auto, "NO");

  for (const char* how : {"Отмена", "Esc", "window closed"}) {
    SCOPED_TRACE(how);
    dialog.show();
    Edit(2)->setText("5");  // below the minimum
    Box(4)->click();
    TimeItem(3)->click();
    Box(1)->click();
    if (QString(how) == "Отмена")
      QTest::mouseClick(Control<QPushButton>("CancelButton"), Qt::LeftButton);
    else if (QString(how) == "Esc")
      QTest::keyClick(&dialog, Qt::Key_Escape);
    else
      dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(prompts.messages.isEmpty() || prompts.messages == QStringList());
    EXPECT_TRUE(Same(settings, accepted));

    dialog.show();  // shows the accepted settings, not the cancelled entries
    EXPECT_TRUE(Box(5)->isChecked());
    EXPECT_EQ(Edit(2)->text(), "30");
    EXPECT_TRUE(TimeItem(2)->isChecked());
    EXPECT_TRUE(List(2)->isEnabled());
    EXPECT_EQ(List(2)->currentText(), "6");
    EXPECT_FALSE(Box(1)->isChecked());
    dialog.reject();
  }
}

TEST_F(GraphSettingsTest, LimitCaptionsRunIntoNoBox) {
  dialog.show();
  for (const auto& [label, edit] : {std::pair("Label6", "Edit2"), std::pair("Label2", "Edit3"),
                                    std::pair("Label7", "Edit5"), std::pair("Label4", "Edit6")}) {
    SCOPED_TRACE(label);
    QLabel* caption = Control<QLabel>(label);
    QLineEdit* box = Control<QLineEdit>(edit);
    const int textRight = caption->x() + caption->fontMetrics().horizontalAdvance(caption->text());
    EXPECT_LT(textRight, box->x());
    EXPECT_LE(box->geometry().right(), box->parentWidget()->width() - 4) << "inside its frame";
  }
}

TEST_F(GraphSettingsTest, FixedLimitsAreShownAgainAndAutomaticLimitsShowEmptyBoxes) {
  OpenEditClose([&] {
    Box(9)->click();
    Edit(5)->setText("80");
    Edit(6)->setText("12,25");
  });
  ASSERT_EQ(settings.Channel2Auto, "NO");
  EXPECT_DOUBLE_EQ(settings.Channel2Max, 80);
  EXPECT_DOUBLE_EQ(settings.Channel2Min, 12.25);
  dialog.show();
  EXPECT_TRUE(Box(9)->isChecked());
  EXPECT_EQ(Edit(5)->text(), "80");
  EXPECT_EQ(Edit(6)->text(), "12,25");
  Box(8)->click();  // back to automatic
  PressOk();
  EXPECT_EQ(settings.Channel2Auto, "OK");
  EXPECT_DOUBLE_EQ(settings.Channel2Max, 80) << "automatic limits keep the stored values";
  dialog.show();
  EXPECT_TRUE(Box(8)->isChecked());
  EXPECT_EQ(Edit(5)->text(), "");
  EXPECT_EQ(Edit(6)->text(), "");
}

TEST_F(GraphSettingsTest, TimeDivisionIsStoredInDays) {
  struct Case {
    int item;
    int list;
    QString typed;
    double days;
  };
  const Case cases[] = {
      {1, 1, "15", 15.0 / 1440.0}, {2, 2, "2", 2.0 / 24.0}, {3, 3, "3", 3.0}, {1, 1, "7,5", 7.5 / 1440.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    OpenEditClose([&] {
      TimeItem(c.item)->click();
      List(c.list)->setCurrentText(c.typed);
    });
    EXPECT_EQ(settings.TimeAuto, "NO");
    EXPECT_DOUBLE_EQ(settings.TimeStep, c.days);
  }
  OpenEditClose([&] { TimeItem(0)->click(); });
  EXPECT_EQ(settings.TimeAuto, "OK");
  EXPECT_DOUBLE_EQ(settings.TimeStep, 7.5 / 1440.0) << "automatic keeps the last step";
}

TEST_F(GraphSettingsTest, TimeDivisionThatIsNotANumberKeepsTheDialogOpenAndStoresNothing) {
  const workspace::GraphSettingsRecord before = settings;
  const QStringList messages = OpenEditClose([&] {
    Box(3)->click();
    Edit(1)->setText("0,5");
    Box(1)->click();
    TimeItem(2)->click();
    List(2)->setCurrentText("два");
  });
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(messages, QStringList{"Поле цена деления оси Время заполнено не верно: «два» не является числом! "
                                  "Введите число больше 0."});
  EXPECT_TRUE(Same(settings, before));
  EXPECT_EQ(dialog.focusWidget(), List(2));

  List(2)->setCurrentText("6");
  PressOk();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_DOUBLE_EQ(settings.TimeStep, 0.25);
  EXPECT_DOUBLE_EQ(settings.Channel1Step, 0.5);
  EXPECT_EQ(settings.VerticalGrid, "OK");
}

TEST_F(GraphSettingsTest, VerticalGridIsShownCheckedUnlessNo) {
  for (const auto& [stored, checked] : {std::pair("NO", false), std::pair("OK", true), std::pair("", true)}) {
    settings.VerticalGrid = stored;
    dialog.show();
    EXPECT_EQ(Box(1)->isChecked(), checked) << stored;
    PressOk();
    EXPECT_EQ(settings.VerticalGrid, checked ? "OK" : "NO");
  }
}

}  // namespace
