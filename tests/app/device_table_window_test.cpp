// The device table of the real main window: loading, the range selectors,
// the grid's events and the channel panels.
#include "workspace/device_loading.h"
#include "app/device_grid.h"
#include "app/main_window.h"
#include "dialogs/label_viewer.h"
#include "dialogs/marker_dialog.h"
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

// Each test gets a shown main window whose program directory exists, with the logger files written
// under data. The first file dialog opens in the program directory.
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
  const app::MainWindowControls& C() const { return form->controls(); }
  QTableWidget* Grid() { return C().grid; }
  static QString Text(const QComboBox* selector) { return selector->currentText(); }
  // The texts of the eight range selectors: the start's date, hour, minute and second, then the
  // end's.
  QStringList RangeTextList() {
    QStringList texts;
    for (QComboBox* selector : C().RangeSelectors()) texts << Text(selector);
    return texts;
  }

  void Load(const QStringList& files) {
    prompts.fileSelections.push_back(files);
    QTest::mouseClick(C().loadFilesButton, Qt::LeftButton);
  }
  // Rows are counted from 1 as on screen, columns from 0. The click goes to the cell's centre in
  // the viewport.
  void ClickCell(int row, int column) {
    QTableWidget* grid = Grid();
    const QRect cell = grid->visualItemRect(grid->item(row - 1, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  }
  // Types over the edit's text, one key per character (Cyrillic included).
  void TypeInto(QLineEdit* edit, const QString& text) {
    // Select all first so the first key replaces the old text. Each event carries its character as
    // text with no key code, so Cyrillic needs no keyboard layout.
    edit->selectAll();
    for (QChar ch : text) {
      QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(edit, &key);
    }
  }
  // Closes `dialog` as soon as it runs modally; tells whether it did.
  std::shared_ptr<bool> CloseWhenShown(QDialog* dialog) {
    // The zero timer fires inside the modal dialog's own event loop. The dialog is its context
    // object, so the callback is dropped if the dialog goes, and the shared flag outlives the
    // lambda for the test to read.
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

  // The first load starts in the program directory; the second starts in the directory of the last
  // file loaded.
  Load({a, b});
  EXPECT_EQ(prompts.openDirectories.last(), root + "/program/");
  EXPECT_EQ(Grid()->rowCount(), 2);
  EXPECT_EQ(C().loadDirectoryEdit->text(), data + "/");
  EXPECT_TRUE(C().exportButton->isEnabled());
  // Hours show without a leading zero, minutes and seconds with two digits.
  EXPECT_EQ(RangeTextList(), QStringList({"01.02.2018", "10", "00", "00", "03.02.2018", "9", "00", "00"}));
  EXPECT_EQ(C().rangeFrom.date->count(), 3);

  QSignalSpy progress(C().progressBar, &QProgressBar::valueChanged);
  // In the second load a and b are already loaded and are skipped without a message, c is appended
  // and the wrong file gets the only message.
  Load({a, c, wrong, b});

  EXPECT_EQ(prompts.openDirectories.last(), data + "/");
  EXPECT_EQ(prompts.messages, QStringList{"Неверный формат файла - " + wrong});
  EXPECT_EQ(ws().FilePaths(), QStringList({a, b, c}));
  EXPECT_EQ(Grid()->rowCount(), 3);
  EXPECT_EQ(Grid()->item(2, 1)->text(), "c.txt");
  EXPECT_EQ(Grid()->item(2, 2)->text(), "Склад 3 правый");
  EXPECT_EQ(Grid()->item(2, 5)->text(), "31/01/2018 08:00:00 - 04/02/2018 11:00:00");
  QList<int> values;
  for (const QList<QVariant>& signal : progress) values << signal.at(0).toInt();
  EXPECT_EQ(values, QList<int>({0, 2}));  // only the accepted file moves it
  // The bounds widened and the range is the new full span.
  EXPECT_EQ(RangeTextList(), QStringList({"31.01.2018", "8", "00", "00", "04.02.2018", "11", "00", "00"}));
  EXPECT_EQ(C().rangeTo.date->count(), 6);
  // The current device is row 1 again, not the new one.
  EXPECT_EQ(Grid()->currentRow(), 0);
  EXPECT_EQ(C().channels[0].curveNameEdit->text(), "1/a.txt");
  EXPECT_TRUE(form->isEnabled());
  EXPECT_FALSE(C().progressBar->isVisible());
}

// The impossible date in bad.txt ends the whole selection, so c.txt is never tried. The single
// message names the file and the bad time.
TEST_F(DeviceTableWindow, AFileThatCannotBeReadStopsTheRestOfTheSelection) {
  const QString a = WriteLoggerFile(data, "a.txt");
  const QString bad =
      WriteLoggerFile(data, "bad.txt", {"Склад 2 средний", false, "01/02/2018 10:00:00", "32/13/2018 10:10:00"});
  const QString c = WriteLoggerFile(data, "c.txt");
  Load({a, bad, c});
  ASSERT_EQ(prompts.messages.size(), 1);
  EXPECT_TRUE(prompts.messages[0].contains(bad)) << prompts.messages[0].toStdString();
  EXPECT_TRUE(prompts.messages[0].contains("32/13/2018 10:10:00")) << prompts.messages[0].toStdString();
  EXPECT_EQ(ws().FilePaths(), QStringList{a});
  EXPECT_EQ(ws().DeviceCount(), 1);
  EXPECT_EQ(Grid()->rowCount(), 1);
  EXPECT_TRUE(form->isEnabled());
  EXPECT_FALSE(C().progressBar->isVisible());
}

// A refused file adds no row, but the range selectors are shown, empty. Export and preview stay
// disabled.
TEST_F(DeviceTableWindow, OnlyRefusedFilesAddNoRowButShowTheRangeSelectors) {
  QDir().mkpath(data);
  QFile file(data + "/wrong.txt");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("Прибор - 1\r\n");
  file.close();
  EXPECT_FALSE(C().rangeFrom.date->isVisible());
  Load({data + "/wrong.txt"});
  EXPECT_EQ(prompts.messages.size(), 1);
  EXPECT_EQ(Grid()->rowCount(), 0);
  EXPECT_TRUE(C().rangeFrom.date->isVisible());
  EXPECT_EQ(RangeTextList(), QStringList(8, ""));  // no sample time to show, not the day counts' zero
  EXPECT_FALSE(C().exportButton->isEnabled());
  EXPECT_FALSE(C().previewButton->isEnabled());
}

// Empty summaries leave the bounds unset, so the workspace can be filled to MaxDevices cheaply.
// The next load is then refused without adding a device.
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
}

// a runs until 03/02 09:00 and b and c start at 03/02 10:00, so a start of 09:00:00 still touches
// a, while 09:00:01 leaves it out.
TEST_F(DeviceTableWindow, DevicesOutsideTheRangeOrSwitchedOffLoseTheirMarkAndGetItBack) {
  WriteLoggerFile(data, "a.txt", {"Склад 1 левый", false, "01/02/2018 10:00:00", "03/02/2018 09:00:00"});
  WriteLoggerFile(data, "b.txt", {"Склад 2 правый", false, "03/02/2018 10:00:00", "05/02/2018 09:00:00"});
  WriteLoggerFile(data, "c.txt", {"Склад 3 дальний", false, "03/02/2018 10:00:00", "05/02/2018 09:00:00"});
  Load({data + "/a.txt", data + "/b.txt", data + "/c.txt"});
  EXPECT_TRUE(ws().devices[0].exportMark);
  ClickCell(3, 0);  // the user takes c out
  EXPECT_FALSE(ws().devices[2].exportMark);
  const auto startAt = [this](const QString& second) {
    TypeInto(C().rangeFrom.hour->lineEdit(), "9");
    C().rangeFrom.date->setCurrentText("03.02.2018");
    TypeInto(C().rangeFrom.second->lineEdit(), second);
  };

  // Start at 03.02.2018 09:00:00: device a touches the range and stays.
  startAt("00");
  EXPECT_TRUE(ws().devices[0].exportMark);
  EXPECT_TRUE(workspace::DroppedDevicesNote(ws()).isEmpty());
  // One second later it is outside.
  startAt("01");
  EXPECT_FALSE(ws().devices[0].exportMark);
  EXPECT_TRUE(ws().devices[1].exportMark);
  EXPECT_EQ(workspace::DroppedDevicesNote(ws()),
            "Отмеченные устройства, не вошедшие в экспорт:\n"
            "• строка 1, a.txt — интервал регистрации вне визуализируемого диапазона");
  EXPECT_EQ(workspace::HeldBackMarkText(ws(), 0),
            "Отметка снята на время: интервал регистрации вне визуализируемого "
            "диапазона. Она вернётся сама, когда устройство снова можно будет "
            "экспортировать; щелчок по «X» снимает её совсем.");
  EXPECT_EQ(workspace::HeldBackMarkText(ws(), 2), "");  // unmarked by the user, not held back

  // The whole range gives the mark back; the user's own choice for c stays.
  QTest::mouseClick(C().wholeRangeButton, Qt::LeftButton);
  EXPECT_EQ(RangeTextList(), QStringList({"01.02.2018", "10", "00", "00", "05.02.2018", "9", "00", "00"}));
  EXPECT_TRUE(ws().devices[0].exportMark);
  EXPECT_FALSE(ws().devices[2].exportMark);
  EXPECT_TRUE(workspace::DroppedDevicesNote(ws()).isEmpty());

  // Both channels of b off, then one of them on again.
  ClickCell(2, 1);
  QTest::mouseClick(C().channels[0].switchCheck, Qt::LeftButton);
  QTest::mouseClick(C().channels[1].switchCheck, Qt::LeftButton);
  EXPECT_FALSE(ws().devices[1].exportMark);
  EXPECT_EQ(workspace::DroppedDeviceLines(ws()), QStringList{"строка 2, b.txt — оба канала выключены"});
  QTest::mouseClick(C().channels[1].switchCheck, Qt::LeftButton);
  EXPECT_TRUE(ws().devices[1].exportMark);

  // "X" on a device whose mark was taken takes it out for good; a second
  // "X" marks it, and the rule holds that mark back until the range allows it.
  startAt("01");
  EXPECT_FALSE(ws().devices[0].exportMark);
  ClickCell(1, 0);
  EXPECT_TRUE(workspace::DroppedDevicesNote(ws()).isEmpty());
  QTest::mouseClick(C().wholeRangeButton, Qt::LeftButton);
  EXPECT_FALSE(ws().devices[0].exportMark);
  startAt("01");
  ClickCell(1, 0);
  EXPECT_FALSE(ws().devices[0].exportMark);
  EXPECT_EQ(workspace::DroppedDeviceLines(ws()).size(), 1);
  QTest::mouseClick(C().wholeRangeButton, Qt::LeftButton);
  EXPECT_TRUE(ws().devices[0].exportMark);
}

// Minute 60 makes the range no date and time, so it is ignored. The end moved before the start
// then drops no device, and only the bad selector turns red.
TEST_F(DeviceTableWindow, ARangeThatIsNoDateTimeKeepsEveryDeviceAndIsShownRed) {
  WriteLoggerFile(data, "a.txt", {"Склад 1 левый", false, "01/02/2018 10:00:00", "03/02/2018 09:00:00"});
  Load({data + "/a.txt"});
  TypeInto(C().rangeFrom.minute->lineEdit(), "60");
  C().rangeTo.date->setCurrentIndex(0);  // the end before the start: would put the device outside
  EXPECT_TRUE(ws().devices[0].exportMark);
  const auto textColour = [](const QComboBox* selector) {
    return selector->lineEdit()->palette().color(QPalette::Text);
  };
  QComboBox* minute = C().rangeFrom.minute;
  EXPECT_EQ(textColour(C().rangeFrom.minute), QColor(Qt::red));
  EXPECT_NE(textColour(C().rangeFrom.hour), QColor(Qt::red));

  // Once corrected, the selector is as it was, its own font included.
  TypeInto(minute->lineEdit(), "00");
  EXPECT_NE(textColour(C().rangeFrom.minute), QColor(Qt::red));
  EXPECT_EQ(minute->lineEdit()->font(), minute->font());
  EXPECT_EQ(minute->lineEdit()->font(), C().rangeFrom.hour->lineEdit()->font());

  // The start date takes no typed keys.
  const QString date = Text(C().rangeFrom.date);
  QTest::keyClicks(C().rangeFrom.date->lineEdit(), "1");
  EXPECT_EQ(Text(C().rangeFrom.date), date);
}

TEST_F(DeviceTableWindow, IntervalCellOffersItsRangeAsTheVisualisedRange) {
  WriteLoggerFile(data, "a.txt", {"Склад 1 левый", false, "01/02/2018 10:00:00", "05/02/2018 09:00:00"});
  WriteLoggerFile(data, "b.txt", {"Склад 2 правый", false, "02/02/2018 09:05:07", "03/02/2018 11:40:30"});
  Load({data + "/a.txt", data + "/b.txt"});
  const QStringList full = RangeTextList();

  // The first answer declines the question, so the range stays; the second accepts, so the range
  // becomes b's interval, with hours shown to two digits here.
  prompts.answers = {false, true};
  ClickCell(2, 5);
  EXPECT_EQ(prompts.questions, QStringList{"Изменение визуализируемого диапазона|"
                                           "Изменить визуализируемый диапазон на диапазон выбранного файла?"});
  EXPECT_EQ(RangeTextList(), full);
  ClickCell(2, 5);
  EXPECT_EQ(RangeTextList(), QStringList({"02.02.2018", "09", "05", "07", "03.02.2018", "11", "40", "30"}));
  EXPECT_TRUE(ws().devices[0].exportMark);  // device a spans the new range
}

TEST_F(DeviceTableWindow, ChannelSwitchesActOnTheCurrentDeviceOrOnAll) {
  WriteLoggerFile(data, "a.txt");
  WriteLoggerFile(data, "b.txt");
  Load({data + "/a.txt", data + "/b.txt"});
  // Clicking column 1 makes the row the panels' device. Its switches act on that device alone; the
  // "for all" checks act on every device and on newDevicesOn.
  ClickCell(2, 1);
  EXPECT_EQ(ws().panelDevice, 1);

  auto* switch1 = C().channels[0].switchCheck;
  auto* switch2 = C().channels[1].switchCheck;
  QTest::mouseClick(switch1, Qt::LeftButton);
  EXPECT_FALSE(ws().devices[1].Channel(1).on);
  EXPECT_FALSE(C().channels[0].curveNameEdit->isEnabled());
  EXPECT_TRUE(ws().devices[1].exportMark);
  QTest::mouseClick(switch2, Qt::LeftButton);
  EXPECT_FALSE(ws().devices[1].Channel(2).on);
  EXPECT_FALSE(ws().devices[1].exportMark);  // both channels off
  EXPECT_TRUE(ws().devices[0].exportMark);

  // Channel 1 off for every device, rows not loaded yet included.
  QTest::mouseClick(C().allChannelChecks[0], Qt::LeftButton);
  for (const workspace::Device& device : ws().devices) EXPECT_FALSE(device.Channel(1).on);
  EXPECT_FALSE(ws().newDevicesOn[0]);
  EXPECT_FALSE(switch1->isChecked());
  QTest::mouseClick(C().allChannelChecks[1], Qt::LeftButton);  // all channel 2 off ...
  QTest::mouseClick(C().allChannelChecks[1], Qt::LeftButton);  // ... and on again
  for (const workspace::Device& device : ws().devices) EXPECT_TRUE(device.Channel(2).on);
  EXPECT_TRUE(ws().newDevicesOn[1]);
  EXPECT_TRUE(switch2->isChecked());
  EXPECT_TRUE(C().channels[1].curveNameEdit->isEnabled());
}

TEST_F(DeviceTableWindow, DifferentDataChannelsAllowOnlyRelativeValues) {
  WriteLoggerFile(data, "humidity.txt");
  // The fifth field marks events.txt as an event device. Exporting it together with a measuring
  // device leaves only relative values, and dropping it from the export restores the choice.
  WriteLoggerFile(data, "events.txt", {"Дверь цеха 1", false, "01/02/2018 10:00:00", "01/02/2018 10:10:00", true});
  Load({data + "/humidity.txt"});
  auto* actual = C().actualValuesCheck;
  auto* relative = C().relativeValuesCheck;
  EXPECT_TRUE(actual->isEnabled());
  EXPECT_TRUE(actual->isChecked());

  // The user's choice lasts until the next decision.
  QTest::mouseClick(relative, Qt::LeftButton);
  EXPECT_FALSE(actual->isChecked());
  // Clicking a device takes a new decision, which puts back actual values, so the user's earlier
  // choice of relative lasts only until then.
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
  // The one-channel device hides panel 2 and has its channel 2 off. The event device shows panel 2
  // titled "(Есть/Нет)", with the factor edit disabled and the curve name editable.
  WriteLoggerFile(data, "no-channel-2.txt", {"Склад 2 средний", true});
  WriteLoggerFile(data, "events.txt", {"Дверь цеха 1", false, "01/02/2018 10:00:00", "01/02/2018 10:10:00", true});
  Load({data + "/a.txt", data + "/no-channel-2.txt", data + "/events.txt"});
  auto* panel2 = C().channels[1].box;
  EXPECT_TRUE(C().channels[0].box->isVisible());
  EXPECT_TRUE(panel2->isVisible());

  TypeInto(C().channels[0].factorEdit, "1.5");
  TypeInto(C().channels[1].curveNameEdit, "Влажность склада");
  EXPECT_EQ(ws().devices[0].Channel(1).factor, "1.5");
  EXPECT_EQ(ws().devices[0].Channel(2).curveName, "Влажность склада");

  ClickCell(2, 1);
  EXPECT_FALSE(panel2->isVisible());
  EXPECT_FALSE(ws().devices[1].Channel(2).on);
  EXPECT_EQ(C().channels[0].curveNameEdit->text(), "1/no-channel-2.txt");
  EXPECT_EQ(C().channels[0].factorEdit->text(), "1");

  ClickCell(3, 1);
  EXPECT_TRUE(panel2->isVisible());
  EXPECT_TRUE(panel2->title().contains("(Есть/Нет)")) << panel2->title().toStdString();
  EXPECT_FALSE(C().channels[1].factorEdit->isEnabled());
  EXPECT_TRUE(C().channels[1].curveNameEdit->isEnabled());

  ClickCell(1, 1);
  EXPECT_TRUE(C().channels[1].factorEdit->isEnabled());
  EXPECT_EQ(C().channels[0].factorEdit->text(), "1.5");
  EXPECT_EQ(C().channels[1].curveNameEdit->text(), "Влажность склада");
}

TEST_F(DeviceTableWindow, RefreshingAnUnchangedGridReadsNoFile) {
  const QString a = WriteLoggerFile(data, "a.txt");
  Load({a, WriteLoggerFile(data, "b.txt")});
  // PanelFileReads counts the times a file is read to fill the panels. Clicks on a device already
  // shown, and refreshes, must not read again.
  const int reads = form->PanelFileReads();
  form->RefreshGrid();
  ClickCell(1, 1);
  EXPECT_EQ(form->PanelFileReads(), reads);
  ClickCell(2, 1);  // another device: its file is read once
  ClickCell(2, 1);
  EXPECT_EQ(form->PanelFileReads(), reads + 1);
  // A changed file is read again.
  WriteLoggerFile(data, "a.txt", {"Склад номер 1 с новым ярлыком"});
  // The modification time is moved 5 s ahead, so the rewritten file's time differs from the one
  // seen when it was last read.
  QFile(a).setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
  ClickCell(1, 1);
  EXPECT_EQ(form->PanelFileReads(), reads + 2);
}

TEST_F(DeviceTableWindow, ColourCellsOpenTheColourThenTheMarkerDialog) {
  WriteLoggerFile(data, "a.txt");
  WriteLoggerFile(data, "b.txt");
  Load({data + "/a.txt", data + "/b.txt"});
  const workspace::RgbColour before = ws().devices[1].Channel(1).lineColour;

  // Colours are answered in order: nullopt cancels the first dialog and 0x123456 is picked in the
  // second. Column 3 is channel 1 and column 4 is channel 2, and the marker dialog follows even
  // when the colour is cancelled.
  prompts.colours = {std::nullopt, workspace::RgbColour(0x123456)};
  auto marker1 = CloseWhenShown(form->markerDialog(1));
  ClickCell(2, 3);
  EXPECT_EQ(prompts.colourStarts, QList<workspace::RgbColour>{before});
  EXPECT_EQ(ws().devices[1].Channel(1).lineColour, before);  // cancelled
  EXPECT_TRUE(*marker1);
  EXPECT_EQ(ws().dialogDevice, 1);

  // While the dialogs are open, the panels already show their device.
  QString panelName;
  QTimer::singleShot(0, form->markerDialog(2), [&] {
    panelName = C().channels[0].curveNameEdit->text();
    form->markerDialog(2)->reject();
  });
  ClickCell(1, 4);
  EXPECT_EQ(ws().devices[0].Channel(2).lineColour, workspace::RgbColour(0x123456));
  EXPECT_EQ(panelName, "1/a.txt");
  EXPECT_EQ(ws().dialogDevice, 0);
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
  // The frame colour is the active highlight while the grid has focus, and the disabled text
  // colour otherwise.
  const QColor frame = grid->hasFocus() ? grid->palette().color(QPalette::Active, QPalette::Highlight)
                                        : grid->palette().color(QPalette::Disabled, QPalette::Text);
  const auto framed = [&](int row, int column) {
    const QRect r = cell(row, column);
    // A cell counts as framed when its left, top and right edge pixels have the frame colour and
    // the pixel 2 px inside the left edge is white.
    return pixel({r.left(), r.center().y()}) == frame && pixel({r.center().x(), r.top()}) == frame &&
           pixel({r.right(), r.center().y()}) == frame && pixel({r.left() + 2, r.center().y()}) == QColor(Qt::white);
  };
  // Unpacks the colour the way Rgb packs it: red in the low byte, then green, then blue.
  const auto colourOf = [](workspace::RgbColour c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
  };
  // Only the current cell is framed, over its curve colour; not its row, not its column.
  EXPECT_TRUE(framed(2, 3));
  for (const auto& [row, column] : {std::pair{2, 2}, {2, 4}, {1, 3}, {2, 0}})
    EXPECT_FALSE(framed(row, column)) << row << "," << column;
  EXPECT_EQ(pixel(cell(2, 3).center()), colourOf(ws().devices[1].Channel(1).lineColour));
  // Channel 2 shows its colour where the device has one, and none where it has not.
  EXPECT_EQ(pixel(cell(1, 4).center() + QPoint(10, 0)), colourOf(ws().devices[0].Channel(2).lineColour));
  // The one-channel device's channel 2 cell shows only the grid's base colour.
  EXPECT_EQ(pixel(cell(2, 4).center() + QPoint(10, 0)), grid->palette().color(QPalette::Base));

  // Neither a click, nor Enter, nor Space opens a dialog for the missing channel.
  prompts.colours = {workspace::RgbColour(0x123456)};
  const workspace::RgbColour before = ws().devices[1].Channel(2).lineColour;
  auto marker2 = CloseWhenShown(form->markerDialog(2));
  ClickCell(2, 4);
  grid->setCurrentCell(1, 4);
  QTest::keyClick(grid, Qt::Key_Return);
  QTest::keyClick(grid, Qt::Key_Space);  // the row's "X"
  EXPECT_FALSE(ws().devices[1].exportMark);
  QTest::keyClick(grid, Qt::Key_Space);
  EXPECT_TRUE(ws().devices[1].exportMark);
  QApplication::processEvents();
  EXPECT_FALSE(*marker2);
  EXPECT_TRUE(prompts.colourStarts.isEmpty());
  EXPECT_EQ(ws().devices[1].Channel(2).lineColour, before);

  // Enter on "X" does what a click on it does.
  QTest::keyClick(grid, Qt::Key_Left);
  QTest::keyClick(grid, Qt::Key_Left);
  QTest::keyClick(grid, Qt::Key_Left);
  QTest::keyClick(grid, Qt::Key_Left);
  ASSERT_EQ(grid->currentColumn(), 0);
  QTest::keyClick(grid, Qt::Key_Return);
  EXPECT_FALSE(ws().devices[1].exportMark);
  EXPECT_TRUE(ws().devices[0].exportMark);
}

TEST_F(DeviceTableWindow, KeyboardMovesMarksAndOpensTheDialogs) {
  for (const char* name : {"a.txt", "b.txt", "c.txt"}) WriteLoggerFile(data, name);
  Load({data + "/a.txt", data + "/b.txt", data + "/c.txt"});
  QTableWidget* grid = Grid();
  grid->setFocus();
  // Column 5 is chosen because a click there does not refresh the panels, so only the keys below
  // can move the panels to another device.
  grid->setCurrentCell(0, 5);  // a column whose click does not refresh the panels

  QTest::keyClick(grid, Qt::Key_Down);
  EXPECT_EQ(grid->currentRow(), 1);
  EXPECT_EQ(C().channels[0].curveNameEdit->text(), "1/b.txt");
  QTest::keyClick(grid, Qt::Key_Down);
  QTest::keyClick(grid, Qt::Key_Up);
  EXPECT_EQ(ws().panelDevice, 1);

  QTest::keyClick(grid, Qt::Key_Space);
  EXPECT_FALSE(ws().devices[1].exportMark);
  EXPECT_TRUE(ws().devices[0].exportMark);
  QTest::keyClick(grid, Qt::Key_Space);
  EXPECT_TRUE(ws().devices[1].exportMark);

  grid->setCurrentCell(1, 3);
  prompts.colours = {workspace::RgbColour(0x00FF00)};
  auto marker1 = CloseWhenShown(form->markerDialog(1));
  // Enter on a colour cell opens the colour dialog, then the marker dialog, as a click does.
  QTest::keyClick(grid, Qt::Key_Return);
  EXPECT_EQ(ws().devices[1].Channel(1).lineColour, workspace::RgbColour(0x00FF00));
  EXPECT_TRUE(*marker1);
  EXPECT_EQ(ws().dialogDevice, 1);
}

TEST_F(DeviceTableWindow, LabelCellShowsTheLabelViewer) {
  WriteLoggerFile(data, "a.txt");
  Load({data + "/a.txt"});
  ClickCell(1, 2);
  // The label viewer shows the label block of the file and not its data header.
  EXPECT_TRUE(form->labelViewer()->isVisible());
  EXPECT_TRUE(ws().labelLines.contains("Склад номер 1"));
  EXPECT_FALSE(ws().labelLines.contains("Значения измеренных величин:"));

  // The file's folder is gone: the system's reason is given in Russian.
  form->labelViewer()->close();
  // With the folder gone, the message gives the system's reason in Russian, and every message
  // shown must be that one.
  ASSERT_TRUE(QDir(data).removeRecursively());
  ClickCell(1, 2);
  ASSERT_FALSE(prompts.messages.isEmpty());
  for (const QString& message : prompts.messages)
    EXPECT_EQ(message, "Не удаётся открыть файл " + data + "/a.txt: Нет такого файла или каталога");
}

}  // namespace
