// The graph settings dialog: loading on show and the checked storing on closing.
#include "dialogs/tform4.h"
#include "support/scripted_prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QLocale kCommaLocale(QLocale::Russian, QLocale::Russia);
const QLocale kFullStopLocale(QLocale::English, QLocale::UnitedStates);

const QString kDivision1Bad = "Поле цена деления первого канала заполнено не верно!";
const QString kDivision2Bad = "Поле цена деления второго канала заполнено не верно!";
const QString kLimitsEmpty = "Поле Максимальное и минимально значение оси не заполнено!";
const QString kLimitsBad = "Поле Максимальное и минимально значение оси заполнено не верно!";
const QString kMaxBelowMin = "Максимальное значение оси меньше минимального!";

class GraphSettingsTest : public ::testing::Test {
protected:
  Workspace workspace;
  GraphSettingsRecord& settings = workspace.GraphSettings;
  ScriptedPrompts prompts;
  TForm4 dialog{workspace, prompts};

  void SetUp() override { dialog.SetLocale(kCommaLocale); }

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

  // Opens the dialog, lets `edit` change it, closes it and returns the messages shown.
  template <typename F>
  QStringList OpenEditClose(F edit) {
    dialog.show();
    edit();
    prompts.messages.clear();
    dialog.close();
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
  EXPECT_EQ(Edit(5)->geometry(), QRect(182, 44, 67, 23));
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

TEST_F(GraphSettingsTest, DivisionsAreParsedInTheLocalesFormat) {
  struct Case {
    QLocale locale;
    QString typed;
    double stored;
    bool message;
  };
  const Case cases[] = {
      {kCommaLocale, "0,5", 0.5, false},   {kCommaLocale, "0.5", 0, true},
      {kFullStopLocale, "0.5", 0.5, false}, {kFullStopLocale, "0,5", 0, true},
      {kCommaLocale, "abc", 0, true},       {kCommaLocale, "", 0, true},
      {kCommaLocale, "1 000", 0, true},     {kFullStopLocale, "nan", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale.name().toStdString() + " " + c.typed.toStdString());
    dialog.SetLocale(c.locale);
    const QStringList messages = OpenEditClose([&] {
      Box(3)->setChecked(true);
      Edit(1)->setText(c.typed);
      Box(7)->setChecked(true);
      Edit(4)->setText(c.typed);
    });
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_DOUBLE_EQ(settings.Channel1Step, c.stored);
    EXPECT_DOUBLE_EQ(settings.Channel2Step, c.stored);
    EXPECT_EQ(messages, c.message ? QStringList({kDivision1Bad, kDivision2Bad}) : QStringList());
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
    dialog.close();
  }
}

TEST_F(GraphSettingsTest, AxisLimitsStoringRules) {
  struct Case {
    const char* what;
    QString max, min;
    QString autoAfter;
    double maxAfter, minAfter;
    QStringList messages;
  };
  // Before each case channel 1 has fixed limits 40 / -10.
  const Case cases[] = {
      {"accepted", "35,5", "-5", "NO", 35.5, -5, {}},
      {"max equal to min", "20", "20", "OK", 40, -10, {kMaxBelowMin}},
      {"max below min", "10", "20", "OK", 40, -10, {kMaxBelowMin}},
      {"not a number", "3.5", "1", "OK", 40, -10, {kLimitsBad}},
      {"max empty", "", "1", "NO", 40, -10, {kLimitsEmpty}},
      {"both empty", "", "", "NO", 40, -10, {kLimitsEmpty}},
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
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(messages, c.messages);
    EXPECT_EQ(settings.Channel1Auto, c.autoAfter);
    EXPECT_DOUBLE_EQ(settings.Channel1Max, c.maxAfter);
    EXPECT_DOUBLE_EQ(settings.Channel1Min, c.minAfter);
    EXPECT_EQ(settings.Channel2Auto, "OK");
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
  dialog.close();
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

TEST_F(GraphSettingsTest, TimeDivisionThatIsNotANumberKeepsTheDialogOpen) {
  const QStringList messages = OpenEditClose([&] {
    Box(3)->click();
    Edit(1)->setText("0,5");
    Box(1)->click();
    TimeItem(2)->click();
    List(2)->setCurrentText("два");
  });
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(messages, QStringList{"Поле цена деления оси Время заполнено не верно: «два» не является числом!"});
  EXPECT_DOUBLE_EQ(settings.Channel1Step, 0.5) << "the axis settings are stored already";
  EXPECT_EQ(settings.VerticalGrid, "OK");
  EXPECT_EQ(settings.TimeAuto, "NO");
  EXPECT_DOUBLE_EQ(settings.TimeStep, 4.0) << "the time step keeps its value";

  List(2)->setCurrentText("6");
  dialog.close();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_DOUBLE_EQ(settings.TimeStep, 0.25);
}

TEST_F(GraphSettingsTest, VerticalGridIsShownCheckedUnlessNo) {
  for (const auto& [stored, checked] : {std::pair("NO", false), std::pair("OK", true), std::pair("", true)}) {
    settings.VerticalGrid = stored;
    dialog.show();
    EXPECT_EQ(Box(1)->isChecked(), checked) << stored;
    dialog.close();
    EXPECT_EQ(settings.VerticalGrid, checked ? "OK" : "NO");
  }
}

}  // namespace
