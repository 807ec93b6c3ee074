// The device table of the real main window: loading, the range selectors,
// the grid's events and the channel panels.
#include "workspace/device_loading.h"
#include "app/main_window.h"
#include "dialogs/label_viewer.h"
#include "dialogs/tform3.h"
#include "dialogs/tform8.h"
#include "logger_file_fixture.h"
#include "support/scripted_prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class DeviceTableWindow : public ::testing::Test {
protected:
  QTemporaryDir temp;
  QString root = temp.path();
  QString data = root + "/data";
  ScriptedPrompts prompts;
  std::unique_ptr<app::MainWindow> form;

  void SetUp() override {
    QDir().mkpath(root + "/program");
    form = std::make_unique<app::MainWindow>(prompts, workspace::ProgramPaths{root + "/program", root + "/config"});
    form->show();
  }

  workspace::Workspace& ws() { return form->workspace(); }
  template <typename T = QWidget>
  T* Find(const char* name) {
    T* control = form->findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  QTableWidget* Grid() { return Find<QTableWidget>("StringGrid1"); }
  QString Text(const char* name) { return Find<QComboBox>(name)->currentText(); }
  QStringList RangeTextList() {
    QStringList texts;
    for (const char* name :
         {"ComboBox1", "ComboBox3", "ComboBox4", "ComboBox7", "ComboBox2", "ComboBox5", "ComboBox6", "ComboBox8"})
      texts << Text(name);
    return texts;
  }

  void Load(const QStringList& files) {
    prompts.fileSelections.push_back(files);
    QTest::mouseClick(Find<QPushButton>("Button1"), Qt::LeftButton);
  }
  void ClickCell(int row, int column) {
    QTableWidget* grid = Grid();
    const QRect cell = grid->visualItemRect(grid->item(row - 1, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  }
  // Types over the edit's text, one key per character (Cyrillic included).
  void TypeInto(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    for (QChar ch : text) {
      QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(edit, &key);
    }
  }
  // Closes `dialog` as soon as it runs modally; tells whether it did.
  std::shared_ptr<bool> CloseWhenShown(QDialog* dialog) {
    auto shown = std::make_shared<bool>(false);
    QTimer::singleShot(0, dialog, [dialog, shown] {
      *shown = dialog->isVisible();
      dialog->reject();
    });
    return shown;
  }
};

TEST_F(DeviceTableWindow, LoadingAddsNewFilesSkipsLoadedOnesAndRefusesOthers) {
  const QString a =
      WriteLoggerFile(data, "a.txt", {"Склад 1 левый", false, "01/02/2018 10:00:00", "03/02/2018 09:00:00"});
  const QString b = WriteLoggerFile(data, "b.txt");
  const QString c =
      WriteLoggerFile(data + "/more", "c.txt", {"Склад 3 правый", false, "31/01/2018 08:00:00", "04/02/2018 11:00:00"});
  const QString wrong = data + "/wrong.txt";
  {
    QFile file(wrong);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Not a logger file\r\n");
  }

  Load({a, b});
  EXPECT_EQ(prompts.openDirectories.last(), root + "/program/");
  EXPECT_EQ(Grid()->rowCount(), 2);
  EXPECT_EQ(Find<QLineEdit>("Edit6")->text(), data + "/");
  EXPECT_TRUE(Find<QPushButton>("Button3")->isEnabled());
  EXPECT_EQ(RangeTextList(), QStringList({"01.02.2018", "10", "00", "00", "03.02.2018", "9", "00", "00"}));
  EXPECT_EQ(Find<QComboBox>("ComboBox1")->count(), 3);

  QSignalSpy progress(Find<QProgressBar>("ProgressBar1"), &QProgressBar::valueChanged);
  Load({a, c, wrong, b});

  EXPECT_EQ(prompts.openDirectories.last(), data + "/");
  EXPECT_EQ(prompts.messages, QStringList{"Неверный формат файла - " + wrong});
  EXPECT_EQ(ws().FileNameList, QStringList({a, b, c}));
  EXPECT_EQ(Grid()->rowCount(), 3);
  EXPECT_EQ(Grid()->item(2, 1)->text(), "c.txt");
  EXPECT_EQ(Grid()->item(2, 2)->text(), "Склад 3 правый");
  EXPECT_EQ(Grid()->item(2, 5)->text(), "31/01/2018 08:00:00 - 04/02/2018 11:00:00");
  QList<int> values;
  for (const QList<QVariant>& signal : progress) values << signal.at(0).toInt();
  EXPECT_EQ(values, QList<int>({0, 2}));  // only the accepted file moves it
  // The bounds widened and the range is the new full span.
  EXPECT_EQ(RangeTextList(), QStringList({"31.01.2018", "8", "00", "00", "04.02.2018", "11", "00", "00"}));
  EXPECT_EQ(Find<QComboBox>("ComboBox2")->count(), 6);
  // The current device is row 1 again, not the new one.
  EXPECT_EQ(Grid()->currentRow(), 0);
  EXPECT_EQ(Find<QLineEdit>("Edit1")->text(), "1/a.txt");
  EXPECT_TRUE(form->isEnabled());
  EXPECT_FALSE(Find<QProgressBar>("ProgressBar1")->isVisible());
}

TEST_F(DeviceTableWindow, AFileThatCannotBeReadStopsTheRestOfTheSelection) {
  const QString a = WriteLoggerFile(data, "a.txt");
  const QString bad =
      WriteLoggerFile(data, "bad.txt", {"Склад 2 средний", false, "01/02/2018 10:00:00", "32/13/2018 10:10:00"});
  const QString c = WriteLoggerFile(data, "c.txt");
  Load({a, bad, c});
  ASSERT_EQ(prompts.messages.size(), 1);
  EXPECT_TRUE(prompts.messages[0].contains(bad)) << prompts.messages[0].toStdString();
  EXPECT_TRUE(prompts.messages[0].contains("32/13/2018 10:10:00")) << prompts.messages[0].toStdString();
  EXPECT_EQ(ws().FileNameList, QStringList{a});
  EXPECT_EQ(ws().ListName1.size(), 1);
  EXPECT_EQ(Grid()->rowCount(), 1);
  EXPECT_TRUE(form->isEnabled());
  EXPECT_FALSE(Find<QProgressBar>("ProgressBar1")->isVisible());
}

TEST_F(DeviceTableWindow, OnlyRefusedFilesAddNoRowButShowTheRangeSelectors) {
  QDir().mkpath(data);
  QFile file(data + "/wrong.txt");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("Прибор - 1\r\n");
  file.close();
  EXPECT_FALSE(Find<QComboBox>("ComboBox1")->isVisible());
  Load({data + "/wrong.txt"});
  EXPECT_EQ(prompts.messages.size(), 1);
  EXPECT_EQ(Grid()->rowCount(), 0);
  EXPECT_TRUE(Find<QComboBox>("ComboBox1")->isVisible());
  EXPECT_EQ(RangeTextList(), QStringList(8, ""));  // no sample time to show, not the day counts' zero
  EXPECT_FALSE(Find<QPushButton>("Button3")->isEnabled());
  EXPECT_FALSE(Find<QPushButton>("Button11")->isEnabled());
}

TEST(DeviceLoading, BeyondTwoHundredDevicesNothingMoreIsTaken) {
  QTemporaryDir temp;
  const QString path = WriteLoggerFile(temp.path(), "one-more.txt");
  workspace::Workspace ws;
  for (int i = 1; i <= workspace::Workspace::MaxDevices; ++i)
    ws.AddDevice(QString("/data/%1.txt").arg(i), logfile::DeviceSummary{});
  const workspace::LoadResult result = workspace::LoadDevice(ws, path);
  EXPECT_EQ(result.verdict, workspace::LoadResult::WorkspaceFull);
  EXPECT_EQ(result.message, workspace::Workspace::DeviceLimitMessage(path));
  EXPECT_EQ(ws.DeviceCount(), workspace::Workspace::MaxDevices);
  EXPECT_EQ(ws.StrokaSt, workspace::Workspace::MaxDevices + 1);
}

TEST_F(DeviceTableWindow, DevicesOutsideTheRangeOrSwitchedOffLoseTheirMarkAndGetItBack) {
  WriteLoggerFile(data, "a.txt", {"Склад 1 левый", false, "01/02/2018 10:00:00", "03/02/2018 09:00:00"});
  WriteLoggerFile(data, "b.txt", {"Склад 2 правый", false, "03/02/2018 10:00:00", "05/02/2018 09:00:00"});
  WriteLoggerFile(data, "c.txt", {"Склад 3 дальний", false, "03/02/2018 10:00:00", "05/02/2018 09:00:00"});
  Load({data + "/a.txt", data + "/b.txt", data + "/c.txt"});
  EXPECT_EQ(ws().SelectedForExport[1], 1);
  ClickCell(3, 0);  // the user takes c out
  EXPECT_EQ(ws().SelectedForExport[3], 0);
  const auto startAt = [this](const QString& second) {
    TypeInto(Find<QComboBox>("ComboBox3")->lineEdit(), "9");
    Find<QComboBox>("ComboBox1")->setCurrentText("03.02.2018");
    TypeInto(Find<QComboBox>("ComboBox7")->lineEdit(), second);
  };

  // Start at 03.02.2018 09:00:00: device a touches the range and stays.
  startAt("00");
  EXPECT_EQ(ws().SelectedForExport[1], 1);
  EXPECT_TRUE(workspace::DroppedDevicesNote(ws()).isEmpty());
  // One second later it is outside.
  startAt("01");
  EXPECT_EQ(ws().SelectedForExport[1], 0);
  EXPECT_EQ(ws().SelectedForExport[2], 1);
  EXPECT_EQ(workspace::DroppedDevicesNote(ws()),
            "Отмеченные устройства, не вошедшие в экспорт:\n"
            "• строка 1, a.txt — интервал регистрации вне визуализируемого диапазона");
  EXPECT_EQ(workspace::HeldBackMarkText(ws(), 1),
            "Отметка снята на время: интервал регистрации вне визуализируемого "
            "диапазона. Она вернётся сама, когда устройство снова можно будет "
            "экспортировать; щелчок по «X» снимает её совсем.");
  EXPECT_EQ(workspace::HeldBackMarkText(ws(), 3), "");  // unmarked by the user, not held back

  // The whole range gives the mark back; the user's own choice for c stays.
  QTest::mouseClick(Find<QPushButton>("Button4"), Qt::LeftButton);
  EXPECT_EQ(RangeTextList(), QStringList({"01.02.2018", "10", "00", "00", "05.02.2018", "9", "00", "00"}));
  EXPECT_EQ(ws().SelectedForExport[1], 1);
  EXPECT_EQ(ws().SelectedForExport[3], 0);
  EXPECT_TRUE(workspace::DroppedDevicesNote(ws()).isEmpty());

  // Both channels of b off, then one of them on again.
  ClickCell(2, 1);
  QTest::mouseClick(Find<QCheckBox>("CheckBox5"), Qt::LeftButton);
  QTest::mouseClick(Find<QCheckBox>("CheckBox6"), Qt::LeftButton);
  EXPECT_EQ(ws().SelectedForExport[2], 0);
  EXPECT_EQ(workspace::DroppedDeviceLines(ws()), QStringList{"строка 2, b.txt — оба канала выключены"});
  QTest::mouseClick(Find<QCheckBox>("CheckBox6"), Qt::LeftButton);
  EXPECT_EQ(ws().SelectedForExport[2], 1);

  // "X" on a device whose mark was taken takes it out for good; a second
  // "X" marks it, and the rule holds that mark back until the range allows it.
  startAt("01");
  EXPECT_EQ(ws().SelectedForExport[1], 0);
  ClickCell(1, 0);
  EXPECT_TRUE(workspace::DroppedDevicesNote(ws()).isEmpty());
  QTest::mouseClick(Find<QPushButton>("Button4"), Qt::LeftButton);
  EXPECT_EQ(ws().SelectedForExport[1], 0);
  startAt("01");
  ClickCell(1, 0);
  EXPECT_EQ(ws().SelectedForExport[1], 0);
  EXPECT_EQ(workspace::DroppedDeviceLines(ws()).size(), 1);
  QTest::mouseClick(Find<QPushButton>("Button4"), Qt::LeftButton);
  EXPECT_EQ(ws().SelectedForExport[1], 1);
}

TEST_F(DeviceTableWindow, ARangeThatIsNoDateTimeKeepsEveryDeviceAndIsShownRed) {
  WriteLoggerFile(data, "a.txt", {"Склад 1 левый", false, "01/02/2018 10:00:00", "03/02/2018 09:00:00"});
  Load({data + "/a.txt"});
  TypeInto(Find<QComboBox>("ComboBox4")->lineEdit(), "60");
  Find<QComboBox>("ComboBox2")->setCurrentIndex(0);  // the end before the start: would put the device outside
  EXPECT_EQ(ws().SelectedForExport[1], 1);
  const auto textColour = [this](const char* name) {
    return Find<QComboBox>(name)->lineEdit()->palette().color(QPalette::Text);
  };
  QComboBox* minute = Find<QComboBox>("ComboBox4");
  EXPECT_EQ(textColour("ComboBox4"), QColor(Qt::red));
  EXPECT_NE(textColour("ComboBox3"), QColor(Qt::red));

  // Once corrected, the selector is as it was, its own font included.
  TypeInto(minute->lineEdit(), "00");
  EXPECT_NE(textColour("ComboBox4"), QColor(Qt::red));
  EXPECT_EQ(minute->lineEdit()->font(), minute->font());
  EXPECT_EQ(minute->lineEdit()->font(), Find<QComboBox>("ComboBox3")->lineEdit()->font());

  // The start date takes no typed keys.
  const QString date = Text("ComboBox1");
  QTest::keyClicks(Find<QComboBox>("ComboBox1")->lineEdit(), "1");
  EXPECT_EQ(Text("ComboBox1"), date);
}

TEST_F(DeviceTableWindow, IntervalCellOffersItsRangeAsTheVisualisedRange) {
  WriteLoggerFile(data, "a.txt", {"Склад 1 левый", false, "01/02/2018 10:00:00", "05/02/2018 09:00:00"});
  WriteLoggerFile(data, "b.txt", {"Склад 2 правый", false, "02/02/2018 09:05:07", "03/02/2018 11:40:30"});
  Load({data + "/a.txt", data + "/b.txt"});
  const QStringList full = RangeTextList();

  prompts.answers = {false, true};
  ClickCell(2, 5);
  EXPECT_EQ(prompts.questions, QStringList{"Изменение визуализируемого диапазона|"
                                           "Изменить визуализируемый диапазон на диапазон выбранного файла?"});
  EXPECT_EQ(RangeTextList(), full);
  ClickCell(2, 5);
  EXPECT_EQ(RangeTextList(), QStringList({"02.02.2018", "09", "05", "07", "03.02.2018", "11", "40", "30"}));
  EXPECT_EQ(ws().SelectedForExport[1], 1);  // device a spans the new range
}

TEST_F(DeviceTableWindow, ChannelSwitchesActOnTheCurrentDeviceOrOnAll) {
  WriteLoggerFile(data, "a.txt");
  WriteLoggerFile(data, "b.txt");
  Load({data + "/a.txt", data + "/b.txt"});
  ClickCell(2, 1);
  EXPECT_EQ(ws().StrokaL, 2);

  auto* switch1 = Find<QCheckBox>("CheckBox5");
  auto* switch2 = Find<QCheckBox>("CheckBox6");
  QTest::mouseClick(switch1, Qt::LeftButton);
  EXPECT_EQ(ws().Check1[2], "false");
  EXPECT_FALSE(Find<QLineEdit>("Edit1")->isEnabled());
  EXPECT_EQ(ws().SelectedForExport[2], 1);
  QTest::mouseClick(switch2, Qt::LeftButton);
  EXPECT_EQ(ws().Check2[2], "false");
  EXPECT_EQ(ws().SelectedForExport[2], 0);  // both channels off
  EXPECT_EQ(ws().SelectedForExport[1], 1);

  // Channel 1 off for every device, rows not loaded yet included.
  QTest::mouseClick(Find<QCheckBox>("CheckBox3"), Qt::LeftButton);
  EXPECT_EQ(ws().Check1, QStringList(workspace::Workspace::ChannelSwitches, "false"));
  EXPECT_FALSE(switch1->isChecked());
  QTest::mouseClick(Find<QCheckBox>("CheckBox4"), Qt::LeftButton);  // all channel 2 off ...
  QTest::mouseClick(Find<QCheckBox>("CheckBox4"), Qt::LeftButton);  // ... and on again
  EXPECT_EQ(ws().Check2, QStringList(workspace::Workspace::ChannelSwitches, "true"));
  EXPECT_TRUE(switch2->isChecked());
  EXPECT_TRUE(Find<QLineEdit>("Edit2")->isEnabled());
}

TEST_F(DeviceTableWindow, DifferentDataChannelsAllowOnlyRelativeValues) {
  WriteLoggerFile(data, "humidity.txt");
  WriteLoggerFile(data, "events.txt", {"Дверь цеха 1", false, "01/02/2018 10:00:00", "01/02/2018 10:10:00", true});
  Load({data + "/humidity.txt"});
  auto* actual = Find<QCheckBox>("CheckBox1");
  auto* relative = Find<QCheckBox>("CheckBox2");
  EXPECT_TRUE(actual->isEnabled());
  EXPECT_TRUE(actual->isChecked());

  // The user's choice lasts until the next decision.
  QTest::mouseClick(relative, Qt::LeftButton);
  EXPECT_FALSE(actual->isChecked());
  ClickCell(1, 1);
  EXPECT_TRUE(actual->isChecked());
  EXPECT_FALSE(relative->isChecked());

  Load({data + "/events.txt"});
  EXPECT_FALSE(actual->isEnabled());
  EXPECT_FALSE(actual->isChecked());
  EXPECT_TRUE(relative->isChecked());
  ClickCell(2, 0);  // the event device is no longer exported
  EXPECT_TRUE(actual->isEnabled());
  EXPECT_TRUE(actual->isChecked());
  EXPECT_FALSE(relative->isChecked());
}

TEST_F(DeviceTableWindow, PanelsFollowTheCurrentDeviceAndEditItsSettings) {
  WriteLoggerFile(data, "a.txt");
  WriteLoggerFile(data, "no-channel-2.txt", {"Склад 2 средний", true});
  WriteLoggerFile(data, "events.txt", {"Дверь цеха 1", false, "01/02/2018 10:00:00", "01/02/2018 10:10:00", true});
  Load({data + "/a.txt", data + "/no-channel-2.txt", data + "/events.txt"});
  auto* panel2 = Find<QGroupBox>("GroupBox2");
  EXPECT_TRUE(Find<QGroupBox>("GroupBox1")->isVisible());
  EXPECT_TRUE(panel2->isVisible());

  TypeInto(Find<QLineEdit>("Edit8"), "1.5");
  TypeInto(Find<QLineEdit>("Edit2"), "Влажность склада");
  EXPECT_EQ(ws().Koif11[0], "1.5");
  EXPECT_EQ(ws().ListName2[0], "Влажность склада");

  ClickCell(2, 1);
  EXPECT_FALSE(panel2->isVisible());
  EXPECT_EQ(ws().Check2[2], "false");
  EXPECT_EQ(Find<QLineEdit>("Edit1")->text(), "1/no-channel-2.txt");
  EXPECT_EQ(Find<QLineEdit>("Edit8")->text(), "1");

  ClickCell(3, 1);
  EXPECT_TRUE(panel2->isVisible());
  EXPECT_TRUE(panel2->title().contains("(Есть/Нет)")) << panel2->title().toStdString();
  EXPECT_FALSE(Find<QLineEdit>("Edit10")->isEnabled());
  EXPECT_TRUE(Find<QLineEdit>("Edit2")->isEnabled());

  ClickCell(1, 1);
  EXPECT_TRUE(Find<QLineEdit>("Edit10")->isEnabled());
  EXPECT_EQ(Find<QLineEdit>("Edit8")->text(), "1.5");
  EXPECT_EQ(Find<QLineEdit>("Edit2")->text(), "Влажность склада");
}

TEST_F(DeviceTableWindow, RefreshingAnUnchangedGridReadsNoFile) {
  const QString a = WriteLoggerFile(data, "a.txt");
  Load({a, WriteLoggerFile(data, "b.txt")});
  const int reads = form->PanelFileReads();
  form->RefreshGrid();
  ClickCell(1, 1);
  EXPECT_EQ(form->PanelFileReads(), reads);
  ClickCell(2, 1);  // another device: its file is read once
  ClickCell(2, 1);
  EXPECT_EQ(form->PanelFileReads(), reads + 1);
  // A changed file is read again.
  WriteLoggerFile(data, "a.txt", {"Склад номер 1 с новым ярлыком"});
  QFile(a).setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
  ClickCell(1, 1);
  EXPECT_EQ(form->PanelFileReads(), reads + 2);
}

TEST_F(DeviceTableWindow, ColourCellsOpenTheColourThenTheMarkerDialog) {
  WriteLoggerFile(data, "a.txt");
  WriteLoggerFile(data, "b.txt");
  Load({data + "/a.txt", data + "/b.txt"});
  const workspace::TColor before = ws().LineColor1[2];

  prompts.colours = {std::nullopt, workspace::TColor(0x123456)};
  auto marker1 = CloseWhenShown(form->Form3());
  ClickCell(2, 3);
  EXPECT_EQ(prompts.colourStarts, QList<workspace::TColor>{before});
  EXPECT_EQ(ws().LineColor1[2], before);  // cancelled
  EXPECT_TRUE(*marker1);
  EXPECT_EQ(ws().CurrentDevice, 2);

  // While the dialogs are open, the panels already show their device.
  QString panelName;
  QTimer::singleShot(0, form->Form8(), [&] {
    panelName = Find<QLineEdit>("Edit1")->text();
    form->Form8()->reject();
  });
  ClickCell(1, 4);
  EXPECT_EQ(ws().LineColor2[1], workspace::TColor(0x123456));
  EXPECT_EQ(panelName, "1/a.txt");
  EXPECT_EQ(ws().CurrentDevice, 1);
}

TEST_F(DeviceTableWindow, TheCurrentCellIsFramedAndAChannelTheDeviceLacksHasNoColourOrDialog) {
  WriteLoggerFile(data, "a.txt");
  WriteLoggerFile(data, "one-channel.txt", {"Склад 2 средний", true});
  Load({data + "/a.txt", data + "/one-channel.txt"});
  QTableWidget* grid = Grid();
  grid->setFocus();
  grid->setCurrentCell(1, 3);
  grid->viewport()->repaint();

  const QImage image = grid->viewport()->grab().toImage();
  const qreal scale = image.devicePixelRatio();
  const auto pixel = [&](QPoint at) { return image.pixelColor(at * scale); };
  const auto cell = [&](int row, int column) { return grid->visualRect(grid->model()->index(row - 1, column)); };
  const QColor frame = grid->hasFocus() ? grid->palette().color(QPalette::Active, QPalette::Highlight)
                                        : grid->palette().color(QPalette::Disabled, QPalette::Text);
  const auto framed = [&](int row, int column) {
    const QRect r = cell(row, column);
    return pixel({r.left(), r.center().y()}) == frame && pixel({r.center().x(), r.top()}) == frame &&
           pixel({r.right(), r.center().y()}) == frame && pixel({r.left() + 2, r.center().y()}) == QColor(Qt::white);
  };
  const auto colourOf = [](workspace::TColor c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
  };
  // Only the current cell is framed, over its curve colour; not its row, not its column.
  EXPECT_TRUE(framed(2, 3));
  for (const auto& [row, column] : {std::pair{2, 2}, {2, 4}, {1, 3}, {2, 0}})
    EXPECT_FALSE(framed(row, column)) << row << "," << column;
  EXPECT_EQ(pixel(cell(2, 3).center()), colourOf(ws().LineColor1[2]));
  // Channel 2 shows its colour where the device has one, and none where it has not.
  EXPECT_EQ(pixel(cell(1, 4).center() + QPoint(10, 0)), colourOf(ws().LineColor2[1]));
  EXPECT_EQ(pixel(cell(2, 4).center() + QPoint(10, 0)), grid->palette().color(QPalette::Base));

  // Neither a click, nor Enter, nor Space opens a dialog for the missing channel.
  prompts.colours = {workspace::TColor(0x123456)};
  const workspace::TColor before = ws().LineColor2[2];
  auto marker2 = CloseWhenShown(form->Form8());
  ClickCell(2, 4);
  grid->setCurrentCell(1, 4);
  QTest::keyClick(grid, Qt::Key_Return);
  QTest::keyClick(grid, Qt::Key_Space);  // the row's "X"
  EXPECT_EQ(ws().SelectedForExport[2], 0);
  QTest::keyClick(grid, Qt::Key_Space);
  EXPECT_EQ(ws().SelectedForExport[2], 1);
  QApplication::processEvents();
  EXPECT_FALSE(*marker2);
  EXPECT_TRUE(prompts.colourStarts.isEmpty());
  EXPECT_EQ(ws().LineColor2[2], before);

  // Enter on "X" does what a click on it does.
  QTest::keyClick(grid, Qt::Key_Left);
  QTest::keyClick(grid, Qt::Key_Left);
  QTest::keyClick(grid, Qt::Key_Left);
  QTest::keyClick(grid, Qt::Key_Left);
  ASSERT_EQ(grid->currentColumn(), 0);
  QTest::keyClick(grid, Qt::Key_Return);
  EXPECT_EQ(ws().SelectedForExport[2], 0);
  EXPECT_EQ(ws().SelectedForExport[1], 1);
}

TEST_F(DeviceTableWindow, KeyboardMovesMarksAndOpensTheDialogs) {
  for (const char* name : {"a.txt", "b.txt", "c.txt"}) WriteLoggerFile(data, name);
  Load({data + "/a.txt", data + "/b.txt", data + "/c.txt"});
  QTableWidget* grid = Grid();
  grid->setFocus();
  grid->setCurrentCell(0, 5);  // a column whose click does not refresh the panels

  QTest::keyClick(grid, Qt::Key_Down);
  EXPECT_EQ(grid->currentRow(), 1);
  EXPECT_EQ(Find<QLineEdit>("Edit1")->text(), "1/b.txt");
  QTest::keyClick(grid, Qt::Key_Down);
  QTest::keyClick(grid, Qt::Key_Up);
  EXPECT_EQ(ws().StrokaL, 2);

  QTest::keyClick(grid, Qt::Key_Space);
  EXPECT_EQ(ws().SelectedForExport[2], 0);
  EXPECT_EQ(ws().SelectedForExport[1], 1);
  QTest::keyClick(grid, Qt::Key_Space);
  EXPECT_EQ(ws().SelectedForExport[2], 1);

  grid->setCurrentCell(1, 3);
  prompts.colours = {workspace::TColor(0x00FF00)};
  auto marker1 = CloseWhenShown(form->Form3());
  QTest::keyClick(grid, Qt::Key_Return);
  EXPECT_EQ(ws().LineColor1[2], workspace::TColor(0x00FF00));
  EXPECT_TRUE(*marker1);
  EXPECT_EQ(ws().CurrentDevice, 2);
}

TEST_F(DeviceTableWindow, LabelCellShowsTheLabelViewer) {
  WriteLoggerFile(data, "a.txt");
  Load({data + "/a.txt"});
  ClickCell(1, 2);
  EXPECT_TRUE(form->Form2()->isVisible());
  EXPECT_TRUE(ws().LabelLines.contains("Склад номер 1"));
  EXPECT_FALSE(ws().LabelLines.contains("Значения измеренных величин:"));

  // The file's folder is gone: the system's reason is given in Russian.
  form->Form2()->close();
  ASSERT_TRUE(QDir(data).removeRecursively());
  ClickCell(1, 2);
  ASSERT_FALSE(prompts.messages.isEmpty());
  for (const QString& message : prompts.messages)
    EXPECT_EQ(message, "Не удаётся открыть файл " + data + "/a.txt: Нет такого файла или каталога");
}

}  // namespace
