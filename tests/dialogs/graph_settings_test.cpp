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

// The fixture's default locale, set in SetUp, whose decimal separator is a comma; only the two
// locale tests switch away from it, and every other test types and reads numbers with a comma.
const QLocale kCommaLocale(QLocale::Russian, QLocale::Russia);
const QLocale kFullStopLocale(QLocale::English, QLocale::UnitedStates);

// Builds the exact refusal text for channel 1's fixed division when the entry does not parse. The
// entry is quoted back as typed, so "abc" appears as «abc» inside the message.
QString Division1Bad(const QString& typed) {
  return "Поле цена деления первого канала заполнено не верно: «" + typed +
         "» не является числом! Введите число больше 0, например 0,5 или 0.5.";
}
// Expected when either limit edit of channel 1 is empty or holds only spaces; the "min empty" case
// types " " and still gets this message rather than the not-a-number one.
const QString kLimits1Empty =
    "Поле Максимальное и минимально значение оси не заполнено! (1 канал) Введите максимальное и минимальное "
    "значение или выберите «Автоматически».";
// Expected when a limit edit holds text that does not parse, such as "1;5"; the typed text is
// echoed between the quotes.
QString Limits1Bad(const QString& typed) {
  return "Поле Максимальное и минимально значение оси заполнено не верно (1 канал): «" + typed +
         "» не является числом! Введите число, например 35,5 или 35.5.";
}
// %1 takes the maximum and %2 the minimum, so ("10", "20") yields "...(10) должно быть больше
// минимального (20)." The arguments are the typed strings, not reformatted numbers.
QString Max1NotAboveMin(const char* max, const char* min) {
  return QString(
             "Максимальное и минимальное значение оси 1 канала: максимальное значение оси (%1) должно быть "
             "больше минимального (%2).")
      .arg(max, min);
}

// Keeps what the workspace held while each message was shown: what the
// preview would have drawn meanwhile.
struct WatchingPrompts : ScriptedPrompts {
  // Points at the fixture's settings from SetUp on; while it is null the override records nothing.
  const workspace::GraphSettings* watched = nullptr;
  std::vector<workspace::GraphSettings> seen;
  // Forwards first, so the text still lands in messages, then copies the settings as they are at
  // that moment. The refusal test compares this copy with the settings from before OK, proving
  // nothing was written while the message was open.
  void Message(const QString& text) override {
    ScriptedPrompts::Message(text);
    if (watched) seen.push_back(*watched);
  }
};

// Compares one by one the eleven fields the dialog edits, so two settings count as equal only when
// every step, limit, automatic flag and the grid flag match.
bool Same(const workspace::GraphSettings& a, const workspace::GraphSettings& b) {
  return a.channel1Step == b.channel1Step && a.channel2Step == b.channel2Step && a.timeStep == b.timeStep &&
         a.channel1Max == b.channel1Max && a.channel2Max == b.channel2Max && a.channel1Min == b.channel1Min &&
         a.channel2Min == b.channel2Min && a.verticalGrid == b.verticalGrid && a.timeAuto == b.timeAuto &&
         a.channel1Auto == b.channel1Auto && a.channel2Auto == b.channel2Auto;
}

// Members are built in declaration order: workspace first, then the reference into it, then
// prompts, and only then the dialog, which needs both the workspace and the prompts.
class GraphSettingsTest : public ::testing::Test {
protected:
  workspace::Workspace workspace;
  // A reference into workspace.graph, so values written here are what the dialog loads on show,
  // and reads see what OK stored.
  workspace::GraphSettings& settings = workspace.graph;
  WatchingPrompts prompts;
  dialogs::GraphSettingsDialog dialog{workspace, prompts};

  // Each test starts in the comma locale, with the prompts recording a copy of the settings at
  // every message.
  void SetUp() override {
    dialog.SetLocale(kCommaLocale);
    prompts.watched = &settings;
  }

  const dialogs::GraphSettingsControls& C() const { return dialog.controls(); }
  // Channels are numbered from 1, so Axis(1) is element 0 of the controls' array.
  const dialogs::AxisControls& Axis(int channel) const { return C().channels[std::size_t(channel - 1)]; }
  // 0 "Автоматически", 1 minutes, 2 hours, 3 days.
  QRadioButton* TimeItem(int item) const { return C().timeItems[std::size_t(item)]; }
  // 1 minutes, 2 hours, 3 days.
  QComboBox* List(int unit) const { return C().timeLists[std::size_t(unit - 1)]; }

  // Opens the dialog, lets `edit` change it, presses "OK" and returns the
  // messages shown.
  template <typename F>
  QStringList OpenEditClose(F edit) {
    // show reloads the controls from the settings, so the edits must come after it; made before
    // show, they would be overwritten.
    dialog.show();
    edit();
    return PressOk();
  }
  // Clearing first makes the returned list hold only the messages raised by this one click, not
  // those of earlier presses in the same test.
  QStringList PressOk() {
    prompts.messages.clear();
    QTest::mouseClick(C().okButton, Qt::LeftButton);
    return prompts.messages;
  }
};

// Checks the fixed layout and the list contents before the first show, then the values show loads
// from a fresh workspace.
TEST_F(GraphSettingsTest, LayoutAndDefaultsShownOnFirstOpening) {
  EXPECT_EQ(dialog.windowTitle(), "Настройка графика");
  EXPECT_EQ(dialog.size(), QSize(677, 328));
  EXPECT_EQ(dialog.font().family(), "Times New Roman");
  EXPECT_TRUE(dialog.font().bold());
  EXPECT_EQ(C().timeBox->title(), "Цена деления оси Время");
  EXPECT_EQ(Axis(1).minLabel->text(), "Минимальное значениие :");
  EXPECT_EQ(Axis(2).maxEdit->geometry().topLeft().y(), 44);
  EXPECT_EQ(Axis(2).maxEdit->size(), QSize(67, 23));
  EXPECT_EQ(C().cancelButton->text(), "Отмена");
  EXPECT_EQ(List(1)->count(), 60);
  EXPECT_EQ(List(2)->count(), 23);
  EXPECT_EQ(List(3)->count(), 31);

  // A fresh workspace gives automatic division and limits on both channels, a division text of
  // "1", empty limit boxes and automatic time, with every list disabled.
  dialog.show();
  EXPECT_FALSE(C().verticalGridCheck->isChecked());
  for (int channel : {1, 2}) {
    const dialogs::AxisControls& axis = Axis(channel);
    EXPECT_TRUE(axis.divisionAutoCheck->isChecked()) << channel;
    EXPECT_FALSE(axis.divisionFixedCheck->isChecked()) << channel;
    EXPECT_TRUE(axis.limitsAutoCheck->isChecked()) << channel;
    EXPECT_FALSE(axis.limitsFixedCheck->isChecked()) << channel;
    for (QLineEdit* edit : {axis.divisionEdit, axis.maxEdit, axis.minEdit}) EXPECT_FALSE(edit->isEnabled()) << channel;
  }
  EXPECT_EQ(Axis(1).divisionEdit->text(), "1");
  EXPECT_EQ(Axis(2).divisionEdit->text(), "1");
  EXPECT_EQ(Axis(1).maxEdit->text(), "");
  EXPECT_TRUE(TimeItem(0)->isChecked());
  for (int n : {1, 2, 3}) EXPECT_FALSE(List(n)->isEnabled()) << n;
}

// Each automatic/fixed pair behaves like two radio buttons that can both be clicked: switching one
// off switches the other on. The fixed side's controls are enabled only while it is checked.
TEST_F(GraphSettingsTest, CheckBoxPairsKeepOneCheckedAndEnableTheFixedValues) {
  struct Pair {
    const char* what;
    QCheckBox* automatic;
    QCheckBox* fixed;
    QList<QWidget*> controls;
  };
  QList<Pair> pairs;
  for (int channel : {1, 2}) {
    const dialogs::AxisControls& a = Axis(channel);
    pairs.append({"division", a.divisionAutoCheck, a.divisionFixedCheck, {a.divisionEdit}});
    pairs.append({"limits", a.limitsAutoCheck, a.limitsFixedCheck, {a.maxEdit, a.minEdit, a.minLabel, a.maxLabel}});
  }
  dialog.show();
  for (const Pair& pair : pairs) {
    SCOPED_TRACE(pair.what);
    // Counts the enabled controls, so a count equal to the list's size means all of them are on
    // and 0 means all are off; the limits pair has four, its two edits and two captions.
    auto enabled = [&] {
      int count = 0;
      for (QWidget* control : pair.controls) count += control->isEnabled();
      return count;
    };
    QCheckBox* automatic = pair.automatic;
    QCheckBox* fixed = pair.fixed;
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

// Item 0 is clicked last, so the final round checks that returning to automatic disables all three
// lists again.
TEST_F(GraphSettingsTest, TimeUnitEnablesItsOwnList) {
  dialog.show();
  for (int item : {1, 2, 3, 0}) {
    TimeItem(item)->click();
    for (int list : {1, 2, 3}) EXPECT_EQ(List(list)->isEnabled(), list == item) << item << "/" << list;
  }
}

// A stored value of 0 marks a refusal; this only works because no accepted case stores 0. Both
// separators are accepted in both locales and surrounding spaces are trimmed, while letters, an
// empty entry, a space used as a group separator, "nan" and the overflowing "1e999" are refused.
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
    // Reset to 7 on every case, so a refusal shows up as an unchanged 7 even after an accepted
    // case stored 0.5 or 2.
    settings.channel1Step = 7;
    const QStringList messages = OpenEditClose([&] {
      Axis(1).divisionFixedCheck->setChecked(true);
      Axis(1).divisionEdit->setText(c.typed);
    });
    if (c.stored != 0) {
      EXPECT_FALSE(dialog.isVisible());
      EXPECT_DOUBLE_EQ(settings.channel1Step, c.stored);
      EXPECT_TRUE(messages.isEmpty());
      continue;
    }
    // A refused OK keeps the dialog open, with focus on the faulty edit, and stores nothing.
    EXPECT_TRUE(dialog.isVisible()) << "refused: the user fixes the entry or cancels";
    EXPECT_EQ(messages, QStringList{Division1Bad(c.typed)});
    EXPECT_DOUBLE_EQ(settings.channel1Step, 7);
    EXPECT_EQ(dialog.focusWidget(), Axis(1).divisionEdit);
    // Closes the still-open dialog so the next case's show starts from the stored settings.
    dialog.reject();
  }
}

// These entries parse as numbers but are not above 0, so the message names the field instead of
// quoting the text. The number is formatted from the parsed value: "-2,5" typed in the comma
// locale is echoed as -2.5.
TEST_F(GraphSettingsTest, ValuesTheChartRefusesAreRefusedOnOkWithTheFieldAndWhatIsAllowed) {
  struct Case {
    const char* what;
    std::function<void()> edit;
    QString message;
    QWidget* focused;
  };
  // The lambdas capture the fixture by reference, and the focus targets are read here, which is
  // possible because the controls already exist before the first show.
  const Case cases[] = {
      {"division 0",
       [&] {
         Axis(1).divisionFixedCheck->click();
         Axis(1).divisionEdit->setText("0");
       },
       "Цена деления 1 канала: цена деления 0 недопустима; нужно число больше 0.", Axis(1).divisionEdit},
      {"negative division",
       [&] {
         Axis(2).divisionFixedCheck->click();
         Axis(2).divisionEdit->setText("-2,5");
       },
       "Цена деления 2 канала: цена деления -2.5 недопустима; нужно число больше 0.", Axis(2).divisionEdit},
      {"time division 0",
       [&] {
         TimeItem(2)->click();
         List(2)->setCurrentText("0");
       },
       "Цена деления оси Время: 0 ч недопустима; нужно число больше 0.", List(2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Copied before each case, so Same can prove that a refused OK left every field as it was.
    const workspace::GraphSettings before = settings;
    EXPECT_EQ(OpenEditClose(c.edit), QStringList{c.message});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(Same(settings, before));
    EXPECT_EQ(dialog.focusWidget(), c.focused);
    dialog.reject();
  }
}

// After 2.5 is stored, reopening shows it with the current locale's separator: "2,5" in the comma
// locale and "2.5" in the US English one.
TEST_F(GraphSettingsTest, ReopeningShowsAFixedDivisionInTheLocalesFormat) {
  for (const auto& c : {std::pair(kCommaLocale, "2,5"), std::pair(kFullStopLocale, "2.5")}) {
    const auto& locale = c.first;
    const char* shown = c.second;  // a variable of its own: lambdas cannot capture structured bindings in C++17
    dialog.SetLocale(locale);
    OpenEditClose([&] {
      Axis(1).divisionFixedCheck->setChecked(true);
      Axis(1).divisionEdit->setText(shown);
    });
    ASSERT_DOUBLE_EQ(settings.channel1Step, 2.5);
    dialog.show();
    EXPECT_FALSE(Axis(1).divisionAutoCheck->isChecked());
    EXPECT_TRUE(Axis(1).divisionFixedCheck->isChecked());
    EXPECT_TRUE(Axis(1).divisionEdit->isEnabled());
    EXPECT_EQ(Axis(1).divisionEdit->text(), shown);
    dialog.reject();
  }
}

// Limits are stored only when the maximum is strictly above the minimum, so equal values are
// refused. Focus goes to the maximum for ordering errors and to the edit that is empty or does not
// parse.
TEST_F(GraphSettingsTest, AxisLimitsAreStoredOnlyWhenTheMaximumIsAboveTheMinimum) {
  struct Case {
    const char* what;
    QString max, min;
    QStringList messages;  // none: accepted
    QLineEdit* focused;
  };
  // Before each case channel 1 has fixed limits 40 / -10.
  const Case cases[] = {
      {"accepted", "35,5", "-5", {}, nullptr},
      {"full stop accepted", "35.5", "-5", {}, nullptr},
      {"max equal to min", "20", "20", {Max1NotAboveMin("20", "20")}, Axis(1).maxEdit},
      {"max below min", "10", "20", {Max1NotAboveMin("10", "20")}, Axis(1).maxEdit},
      {"not a number", "35,5", "1;5", {Limits1Bad("1;5")}, Axis(1).minEdit},
      {"max empty", "", "1", {kLimits1Empty}, Axis(1).maxEdit},
      {"min empty", "1", " ", {kLimits1Empty}, Axis(1).minEdit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts from fixed limits of 40 / -10, so a refusal leaves exactly these values
    // and an acceptance replaces them with 35.5 / -5.
    settings.channel1Auto = false;
    settings.channel1Max = 40;
    settings.channel1Min = -10;
    const QStringList messages = OpenEditClose([&] {
      Axis(1).limitsFixedCheck->setChecked(true);
      Axis(1).maxEdit->setText(c.max);
      Axis(1).minEdit->setText(c.min);
    });
    EXPECT_EQ(messages, c.messages);
    // Channel 2 stays automatic throughout, showing that editing channel 1 never touches the other
    // channel.
    EXPECT_TRUE(settings.channel2Auto);
    EXPECT_FALSE(settings.channel1Auto);
    if (c.messages.isEmpty()) {
      EXPECT_FALSE(dialog.isVisible());
      EXPECT_DOUBLE_EQ(settings.channel1Max, 35.5);
      EXPECT_DOUBLE_EQ(settings.channel1Min, -5);
      continue;
    }
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_DOUBLE_EQ(settings.channel1Max, 40);
    EXPECT_DOUBLE_EQ(settings.channel1Min, -10);
    EXPECT_EQ(dialog.focusWidget(), c.focused);
    dialog.reject();
  }
}

// Several valid entries are made together with one invalid pair. The refusal must store none of
// them, not even the grid, and once the maximum is fixed a single OK stores them all.
TEST_F(GraphSettingsTest, RefusalLetsTheUserFixTheEntryAndNothingIsHalfApplied) {
  const workspace::GraphSettings before = settings;
  dialog.show();
  C().verticalGridCheck->click();  // vertical grid: accepted on its own
  Axis(1).divisionFixedCheck->click();
  Axis(1).divisionEdit->setText("2,5");
  Axis(2).limitsFixedCheck->click();
  Axis(2).maxEdit->setText("10");
  Axis(2).minEdit->setText("80");
  EXPECT_EQ(PressOk(), QStringList{"Максимальное и минимальное значение оси 2 канала: максимальное значение оси (10) "
                                   "должно быть больше минимального (80)."});
  // Exactly one message was shown, and at that moment the settings still equalled the starting
  // ones.
  ASSERT_EQ(prompts.seen.size(), 1u);
  EXPECT_TRUE(Same(prompts.seen[0], before)) << "the preview sees nothing of the entries while the message is open";
  EXPECT_TRUE(Same(settings, before));

  // A maximum of 100 is now above the minimum of 80, so the next OK passes every check.
  Axis(2).maxEdit->setText("100");  // the user fixes the maximum
  EXPECT_TRUE(PressOk().isEmpty()) << "no message repeats once the entry is fixed";
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(settings.verticalGrid);
  EXPECT_DOUBLE_EQ(settings.channel1Step, 2.5);
  EXPECT_FALSE(settings.channel2Auto);
  EXPECT_DOUBLE_EQ(settings.channel2Max, 100);
  EXPECT_DOUBLE_EQ(settings.channel2Min, 80);
}

// First stores fixed limits of 30 / 10 and a step of 6 hours, then checks that Cancel, Esc and
// closing the window each discard new entries and that the next show reloads the stored values.
TEST_F(GraphSettingsTest, CancelKeepsTheLastAcceptedSettingsAndShowsThemAgain) {
  OpenEditClose([&] {
    Axis(1).limitsFixedCheck->click();
    Axis(1).maxEdit->setText("30");
    Axis(1).minEdit->setText("10");
    TimeItem(2)->click();
    List(2)->setCurrentText("6");
  });
  const workspace::GraphSettings accepted = settings;
  ASSERT_FALSE(accepted.channel1Auto);

  for (const char* how : {"Отмена", "Esc", "window closed"}) {
    SCOPED_TRACE(how);
    dialog.show();
    // These entries include one that OK would refuse, so any path that validated or stored them
    // would leave a message or changed settings behind.
    Axis(1).maxEdit->setText("5");  // below the minimum
    Axis(1).limitsAutoCheck->click();
    TimeItem(3)->click();
    C().verticalGridCheck->click();
    if (QString(how) == "Отмена")
      QTest::mouseClick(C().cancelButton, Qt::LeftButton);
    else if (QString(how) == "Esc")
      QTest::keyClick(&dialog, Qt::Key_Escape);
    else
      dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(prompts.messages.isEmpty() || prompts.messages == QStringList());
    EXPECT_TRUE(Same(settings, accepted));

    dialog.show();  // shows the accepted settings, not the cancelled entries
    EXPECT_TRUE(Axis(1).limitsFixedCheck->isChecked());
    EXPECT_EQ(Axis(1).maxEdit->text(), "30");
    EXPECT_TRUE(TimeItem(2)->isChecked());
    EXPECT_TRUE(List(2)->isEnabled());
    EXPECT_EQ(List(2)->currentText(), "6");
    EXPECT_FALSE(C().verticalGridCheck->isChecked());
    dialog.reject();
  }
}

// The caption's text ends at x plus its pixel advance, which must lie strictly left of its box.
// The box's right edge, x + width - 1, must stay at least 4 px inside its parent.
TEST_F(GraphSettingsTest, LimitCaptionsRunIntoNoBox) {
  dialog.show();
  for (int channel : {1, 2}) {
    const dialogs::AxisControls& a = Axis(channel);
    for (const auto& [caption, box] : {std::pair(a.maxLabel, a.maxEdit), std::pair(a.minLabel, a.minEdit)}) {
      SCOPED_TRACE(caption->text().toStdString() + " " + std::to_string(channel));
      const int textRight = caption->x() + caption->fontMetrics().horizontalAdvance(caption->text());
      EXPECT_LT(textRight, box->x());
      EXPECT_LE(box->geometry().right(), box->parentWidget()->width() - 4) << "inside its frame";
    }
  }
}

// Fixed limits are shown again in the locale's format, so 12.25 appears as "12,25". Switching back
// to automatic keeps the stored numbers but shows empty boxes.
TEST_F(GraphSettingsTest, FixedLimitsAreShownAgainAndAutomaticLimitsShowEmptyBoxes) {
  OpenEditClose([&] {
    Axis(2).limitsFixedCheck->click();
    Axis(2).maxEdit->setText("80");
    Axis(2).minEdit->setText("12,25");
  });
  ASSERT_FALSE(settings.channel2Auto);
  EXPECT_DOUBLE_EQ(settings.channel2Max, 80);
  EXPECT_DOUBLE_EQ(settings.channel2Min, 12.25);
  dialog.show();
  EXPECT_TRUE(Axis(2).limitsFixedCheck->isChecked());
  EXPECT_EQ(Axis(2).maxEdit->text(), "80");
  EXPECT_EQ(Axis(2).minEdit->text(), "12,25");
  Axis(2).limitsAutoCheck->click();  // back to automatic
  PressOk();
  EXPECT_TRUE(settings.channel2Auto);
  EXPECT_DOUBLE_EQ(settings.channel2Max, 80) << "automatic limits keep the stored values";
  dialog.show();
  EXPECT_TRUE(Axis(2).limitsAutoCheck->isChecked());
  EXPECT_EQ(Axis(2).maxEdit->text(), "");
  EXPECT_EQ(Axis(2).minEdit->text(), "");
}

// The time step is stored in days: minutes are divided by 1440 and hours by 24, while days are
// kept as they are. For example, 15 minutes gives about 0.0104 days and 2 hours gives 0.0833 days.
// The lists are editable, so "7,5" minutes is accepted.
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
    EXPECT_FALSE(settings.timeAuto);
    EXPECT_DOUBLE_EQ(settings.timeStep, c.days);
  }
  // Choosing automatic changes only the flag; timeStep keeps the 7.5-minute value from the last
  // case.
  OpenEditClose([&] { TimeItem(0)->click(); });
  EXPECT_TRUE(settings.timeAuto);
  EXPECT_DOUBLE_EQ(settings.timeStep, 7.5 / 1440.0) << "automatic keeps the last step";
}

// A time entry that is not a number gets its own message, without the 0,5 example the division
// message gives. Focus moves to the combo box, and the other valid entries wait unstored.
TEST_F(GraphSettingsTest, TimeDivisionThatIsNotANumberKeepsTheDialogOpenAndStoresNothing) {
  const workspace::GraphSettings before = settings;
  const QStringList messages = OpenEditClose([&] {
    Axis(1).divisionFixedCheck->click();
    Axis(1).divisionEdit->setText("0,5");
    C().verticalGridCheck->click();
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
  // 6 hours is 6 / 24 = 0.25 days, stored together with the division and the grid that waited.
  EXPECT_DOUBLE_EQ(settings.timeStep, 0.25);
  EXPECT_DOUBLE_EQ(settings.channel1Step, 0.5);
  EXPECT_TRUE(settings.verticalGrid);
}

// show loads the stored grid flag in both states, and an OK with no edits writes the same value
// back.
TEST_F(GraphSettingsTest, VerticalGridBoxShowsAndKeepsTheSetting) {
  for (bool stored : {false, true}) {
    settings.verticalGrid = stored;
    dialog.show();
    EXPECT_EQ(C().verticalGridCheck->isChecked(), stored);
    PressOk();
    EXPECT_EQ(settings.verticalGrid, stored);
  }
}

}  // namespace
