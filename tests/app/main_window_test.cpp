/*
 * Tests of the main window, each working in a fresh temporary root with a program and a config
 * directory beneath it. A test writes logger files and often a settings file, builds the window on
 * the scripted prompts, shows it and waits until restoring the listed files finishes. It then
 * checks the grid, the controls, the workspace and the settings file the window writes back on
 * closing. The scripted prompts record every message and question and hand back, in queue order,
 * the answers, file selections and folders put on them. Queue them before the click that uses
 * them.
 */
#include "app/device_grid.h"
#include "app/main_window.h"
#include "dialogs/label_viewer.h"
#include "dialogs/marker_dialog.h"
#include "dialogs/graph_settings_dialog.h"
#include "dialogs/about_dialog.h"
#include "logfile/sample_time.h"
#include "logger_file_fixture.h"
#include "support/scripted_prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class MainWindow : public ::testing::Test {
protected:
  // Declared before root so that it exists when root reads its path, as members are built in
  // declaration order; the directory and everything the tests write into it go when the fixture is
  // destroyed.
  QTemporaryDir temp;
  QString root = temp.path();
  // Only the program directory is created in SetUp; the config directory is left to the window, so
  // settings go to the program directory unless a test makes the program look installed.
  workspace::ProgramPaths paths{root + "/program", root + "/config"};
  // The file that WriteIni and IniLines use; a test that moves the settings elsewhere must
  // reassign it, as the installed-program test does.
  QString ini = paths.programDirectory + "/Tervika.ini";
  ScriptedPrompts prompts;

  // Needed: the installed-program test shows that a program directory that cannot be written is
  // taken for an installed one, which would move the settings file to the config directory.
  void SetUp() override { QDir().mkpath(paths.programDirectory); }

  void WriteIni(const QStringList& lines) {
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Joins with CRLF and ends with one more, so {"a", "b"} becomes "a\r\nb\r\n", the line ends
    // the window's own settings file uses.
    file.write((lines.join("\r\n") + "\r\n").toUtf8());
  }
  QStringList IniLines() {
    QFile file(ini);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    // Skipping empty parts drops the piece after the trailing CRLF; a line of one space is not
    // empty and stays, as the expected header lines rely on.
    return QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
  }

  // Rows count from 1 as a user reads the table, columns from 0: Cell(form, 1, 1) is item(0, 1),
  // the file name of the first file. An empty cell gives an empty string instead of a null item.
  static QString Cell(app::MainWindow& form, int row, int column) {
    QTableWidgetItem* item = form.controls().grid->item(row - 1, column);
    return item ? item->text() : QString();
  }
  // Shows the window and waits until the files it lists are restored.
  static void ShowAndRestore(app::MainWindow& form) {
    form.show();
    // Restoring runs after the window is shown, so the checks must wait; EXPECT instead of ASSERT
    // lets a timed-out wait still report the later checks.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.RestorePending(); }));
  }
  static QStringList Headers(app::MainWindow& form) {
    auto* grid = form.controls().grid;
    QStringList headers;
    for (int column = 0; column < grid->columnCount(); ++column)
      headers << grid->horizontalHeaderItem(column)->text() + ":" + QString::number(grid->columnWidth(column));
    return headers;
  }
};

// Reused after "Сброс" to show the reset rebuilds the same columns and widths.
const QStringList kGridHeaders = {"X:50",       "Имя Файла:200", "Ярлык:290",
                                  "Канал 1:60", "Канал 2:60",    "Интервал регистрации:225"};

TEST_F(MainWindow, LooksAsDesignedBeforeAnyFile) {
  app::MainWindow form(prompts, paths);
  ShowAndRestore(form);
  EXPECT_EQ(form.windowTitle(), "Tervika — графики регистраторов");
  // Together with the next line: minimum equal to maximum means the window cannot be resized.
  EXPECT_EQ(form.size(), QSize(928, 665));
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  EXPECT_EQ(form.font().pixelSize(), 12);
  EXPECT_TRUE(form.font().bold());
  EXPECT_EQ(QApplication::applicationName(), "Tervika");

  const app::MainWindowControls& c = form.controls();
  struct Expected {
    const char* role;
    QWidget* control;
    QRect geometry;
    bool visible, enabled;
  };
  // Geometry is relative to the parent, so the two range fields at the end lie inside the range
  // box. Channel panels, the progress bar and the range fields are hidden until a file is loaded;
  // the directory edits are shown but disabled, and export is disabled with nothing to export.
  const Expected controls[] = {
      {"grid", c.grid, {7, 7, 914, 298}, true, true},
      {"channel 1 panel", c.channels[0].box, {8, 310, 321, 195}, false, true},
      {"channels of all", c.allChannelsBox, {335, 310, 242, 43}, true, true},
      {"channel 2 mode", c.channel2ModeBox, {335, 359, 242, 146}, true, true},
      {"channel 2 panel", c.channels[1].box, {583, 310, 337, 195}, false, true},
      {"progress bar", c.progressBar, {7, 324, 913, 49}, false, true},
      {"title", c.titleEdit, {75, 511, 842, 23}, true, true},
      {"save directory", c.saveDirectoryEdit, {151, 534, 724, 23}, true, false},
      {"choose save directory", c.chooseSaveDirectoryButton, {881, 531, 36, 25}, true, true},
      {"load directory", c.loadDirectoryEdit, {163, 559, 659, 23}, true, false},
      {"load files", c.loadFilesButton, {822, 559, 95, 25}, true, true},
      {"range", c.rangeBox, {5, 586, 371, 77}, true, true},
      {"graph settings", c.graphSettingsButton, {382, 588, 146, 25}, true, true},
      {"PDF copy", c.pdfCopyCheck, {382, 619, 202, 17}, true, true},
      {"reset", c.resetButton, {761, 588, 75, 25}, true, true},
      {"export", c.exportButton, {842, 588, 75, 25}, true, false},
      {"about", c.aboutButton, {747, 632, 89, 25}, true, true},
      {"quit", c.quitButton, {842, 632, 75, 25}, true, true},
      {"start date", c.rangeFrom.date, {28, 17, 92, 23}, false, true},
      {"end second", c.rangeTo.second, {217, 45, 44, 23}, false, true},
  };
  // Streaming the role makes each failure name its control.
  for (const Expected& e : controls) {
    EXPECT_EQ(e.control->geometry(), e.geometry) << e.role;
    EXPECT_EQ(e.control->isVisible(), e.visible) << e.role;
    EXPECT_EQ(e.control->isEnabled(), e.enabled) << e.role;
  }
  EXPECT_EQ(form.controls().titleLabel->pos(), QPoint(7, 512));
  EXPECT_EQ(form.controls().loadDirectoryLabel->text(), "Источник файлов данных:");
  EXPECT_EQ(form.controls().channel2AxisEdit->text(), "Данные");
  for (QCheckBox* check : {c.actualValuesCheck, c.allChannelChecks[0], c.allChannelChecks[1]})
    EXPECT_TRUE(check->isChecked()) << check->text().toStdString();
  EXPECT_FALSE(form.controls().relativeValuesCheck->isChecked());
  EXPECT_FALSE(form.controls().pdfCopyCheck->isChecked());

  // Without a settings file both directories are the program's own.
  EXPECT_EQ(form.controls().saveDirectoryEdit->text(), paths.programDirectory + "/");
  EXPECT_EQ(form.controls().loadDirectoryEdit->text(), paths.programDirectory + "/");
  EXPECT_EQ(Headers(form), kGridHeaders);
  EXPECT_EQ(form.controls().grid->rowCount(), 0);
  EXPECT_EQ(form.workspace().DeviceCount(), 0);
  EXPECT_TRUE(prompts.messages.isEmpty());
}

// The dialogs are listed in the order the window is expected to create them, so the two marker
// dialogs are not adjacent.
TEST_F(MainWindow, CreatesTheDialogsInOrderAsItsOwnWindows) {
  app::MainWindow form(prompts, paths);
  const QList<QWidget*> dialogs = {form.labelViewer(), form.markerDialog(1), form.graphSettingsDialog(),
                                   form.aboutDialog(), form.markerDialog(2)};
  for (QWidget* dialog : dialogs) {
    ASSERT_NE(dialog, nullptr);
    // Each is its own window yet still a child of the main window, which the next check relies on.
    EXPECT_TRUE(dialog->isWindow());
  }
  // Creation order is the order of the window's children.
  QList<QWidget*> childOrder;
  // children() keeps the order in which objects were parented; only dialogs are kept, so other
  // children do not shift the comparison.
  for (QObject* child : form.children())
    if (auto* dialog = qobject_cast<QDialog*>(child)) childOrder << dialog;
  EXPECT_EQ(childOrder, dialogs);
}

TEST_F(MainWindow, RestoresTheListedFilesAndResetEmptiesTheTable) {
  const QString data = root + "/data";
  const QString a = WriteLoggerFile(data, "a.txt");
  // The brace list fills label, channel2Absent, firstTime and lastTime in the constructor's order;
  // b has no data channel and lives one directory deeper.
  const QString b =
      WriteLoggerFile(data + "/second", "b.txt", {"Холодильник 7", true, "02/02/2018 08:00:00", "03/02/2018 09:30:00"});
  QDir().mkpath(root + "/save");
  // The start directory listed here does not exist, a is listed twice, and missing.txt was never
  // written.
  WriteIni({"#################################", "#Файл настроек программы Tervika#",
            "#################################", " ", "Директория сохранения=" + root + "/save/",
            "Директория запуска=" + root + "/gone/", "Исходный файл=" + a, "Исходный файл=" + data + "/missing.txt",
            "Исходный файл=" + b, "Исходный файл=" + a, "Почта поддержки=help@example.org"});

  app::MainWindow form(prompts, paths);
  ShowAndRestore(form);
  workspace::Workspace& ws = form.workspace();

  // The file that is gone is named once, the others are back.
  EXPECT_EQ(prompts.messages, QStringList{"Не все файлы прошлого сеанса восстановлены.\n\n"
                                          "Этих файлов больше нет; они убраны из списка файлов программы:\n• " +
                                          data + "/missing.txt"});
  // a, listed twice, is one row, as loading it twice gives one.
  EXPECT_EQ(ws.FilePaths(), QStringList({a, b}));
  // Two rows: the second listing of a adds nothing and the missing file is dropped.
  EXPECT_EQ(form.controls().grid->rowCount(), 2);
  EXPECT_EQ(Cell(form, 1, 1), "a.txt");
  EXPECT_EQ(Cell(form, 2, 1), "b.txt");
  EXPECT_EQ(Cell(form, 1, 2), "Склад номер 1");
  EXPECT_EQ(Cell(form, 2, 2), "Холодильник 7");
  // The interval column joins b's first and last sample times with " - ".
  EXPECT_EQ(Cell(form, 2, 5), "02/02/2018 08:00:00 - 03/02/2018 09:30:00");
  // A new device's curve name is "channel/file name": "2/a.txt" for device 0, "2/b.txt" for device
  // 1.
  for (int i : {0, 1})
    EXPECT_EQ(ws.devices[std::size_t(i)].Channel(2).curveName, QStringList({"2/a.txt", "2/b.txt"})[i]);
  EXPECT_TRUE(ws.devices[0].Channel(2).on);
  EXPECT_FALSE(ws.devices[1].Channel(2).on);  // its file has no data channel
  // Every restored file is marked for export, which is why the export button becomes enabled.
  for (int row : {1, 2}) EXPECT_TRUE(ws.devices[row - 1].exportMark) << row;
  EXPECT_EQ(ws.supportMail, "help@example.org");
  EXPECT_TRUE(form.controls().exportButton->isEnabled());
  // The listed save directory exists, so it is kept as written, trailing slash included.
  EXPECT_EQ(form.controls().saveDirectoryEdit->text(), root + "/save/");
  // The last restored file's directory wins over the listed start directory.
  EXPECT_EQ(ws.loadDirectory, data + "/second/");
  EXPECT_EQ(form.controls().loadDirectoryEdit->text(), data + "/second/");

  form.controls().titleEdit->setText("Заголовок графика");
  form.controls().pdfCopyCheck->setChecked(true);
  // "Сброс" asks first: "No" keeps every file and its settings.
  prompts.questions.clear();
  // Answers are used in order: the first click gets "No", the second "Yes".
  prompts.answers = {false, true};
  QTest::mouseClick(form.controls().resetButton, Qt::LeftButton);
  ASSERT_EQ(prompts.questions.size(), 1);
  // Only the start is checked, so the wording after it can change freely.
  EXPECT_TRUE(prompts.questions[0].startsWith("Сброс|")) << prompts.questions[0].toStdString();
  EXPECT_EQ(ws.DeviceCount(), 2);
  EXPECT_EQ(form.controls().grid->rowCount(), 2);
  // Panels still shown after "No": nothing was cleared.
  EXPECT_TRUE(form.controls().channels[0].box->isVisible());
  QTest::mouseClick(form.controls().resetButton, Qt::LeftButton);
  EXPECT_EQ(prompts.questions.size(), 2);

  EXPECT_EQ(ws.DeviceCount(), 0);
  // Reset also puts these workspace fields back to the values the test expects.
  EXPECT_TRUE(ws.newDevicesOn[1]);
  EXPECT_EQ(ws.earliest, 0);
  EXPECT_EQ(form.controls().grid->rowCount(), 0);
  EXPECT_EQ(Headers(form), kGridHeaders);
  EXPECT_FALSE(form.controls().channels[0].box->isVisible());
  EXPECT_FALSE(form.controls().channels[1].box->isVisible());
  EXPECT_TRUE(form.controls().actualValuesCheck->isChecked());
  EXPECT_TRUE(form.controls().actualValuesCheck->isEnabled());
  EXPECT_FALSE(form.controls().relativeValuesCheck->isChecked());
  // The range is empty and there is nothing to export or to span.
  for (QComboBox* selector : form.controls().RangeSelectors()) {
    EXPECT_EQ(selector->count(), 0);
    EXPECT_EQ(selector->currentText(), "");
  }
  EXPECT_FALSE(form.controls().exportButton->isEnabled());
  EXPECT_FALSE(form.controls().previewButton->isEnabled());
  // With no file there is no span to fill, so "whole range" leaves both dates blank.
  QTest::mouseClick(form.controls().wholeRangeButton, Qt::LeftButton);
  EXPECT_EQ(form.controls().rangeFrom.date->currentText(), "");
  EXPECT_EQ(form.controls().rangeTo.date->currentText(), "");
  // What the user typed and chose stays.
  EXPECT_EQ(form.controls().titleEdit->text(), "Заголовок графика");
  EXPECT_TRUE(form.controls().pdfCopyCheck->isChecked());
  EXPECT_EQ(form.controls().saveDirectoryEdit->text(), root + "/save/");
  EXPECT_EQ(form.controls().loadDirectoryEdit->text(), data + "/second/");

  // Closing after the reset lists no file; the window's choices follow.
  QTest::mouseClick(form.controls().quitButton, Qt::LeftButton);
  EXPECT_FALSE(form.isVisible());
  // Only the first eight lines are checked: no source-file line appears because the reset emptied
  // the list, the start directory is the one taken from b, and the typed title is written.
  EXPECT_EQ(IniLines().mid(0, 8),
            QStringList({"#################################", "#Файл настроек программы Tervika#",
                         "#################################", " ", "Директория сохранения=" + root + "/save/",
                         "Директория запуска=" + data + "/second/", "Почта поддержки=help@example.org",
                         "Заголовок=Заголовок графика"}));
}

TEST_F(MainWindow, ClosingWritesTheRestoredFilesAgain) {
  const QString a = WriteLoggerFile(root + "/data", "a.txt");
  // An empty start directory, so the one written back can only come from the restored file.
  WriteIni({"Исходный файл=" + a, "Директория запуска="});
  {
    app::MainWindow form(prompts, paths);
    ShowAndRestore(form);
    form.close();
  }
  EXPECT_TRUE(IniLines().contains("Исходный файл=" + a)) << IniLines().join("\n").toStdString();
  // The start directory becomes a's directory with a trailing slash.
  EXPECT_TRUE(IniLines().contains("Директория запуска=" + root + "/data/"));
}

TEST_F(MainWindow, RestoreBringsBackEveryReadableFileAndKeepsTheOthersListed) {
  const QString data = root + "/data";
  const QString a = WriteLoggerFile(data, "a.txt");
  // Day 32 and month 13 make the first sample time unreadable. The sample is the file's eighth
  // line: with no extra header lines, seven header lines come before it, hence the 8 passed to
  // NotADateTimeMessage below.
  const QString bad = WriteLoggerFile(data, "bad.txt", {"Склад номер 2", false, "32/13/2018 10:10:00"});
  const QString wrong = data + "/notes.txt";
  {
    // A file that is not a logger file at all, reported as having the wrong format.
    QFile file(wrong);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Список покупок\r\n");
  }
  const QString c = WriteLoggerFile(data, "c.txt", {"Склад номер 3"});
  const QString gone = data + "/gone.txt";
  const QStringList listed = {"Исходный файл=" + a, "Исходный файл=" + bad, "Исходный файл=" + gone,
                              "Исходный файл=" + wrong, "Исходный файл=" + c};
  WriteIni(listed);
  // Two groups: files that could not be read, in listed order, which stay listed; then files that
  // no longer exist, which are dropped.
  const QString expectedMessage =
      "Не все файлы прошлого сеанса восстановлены.\n\n"
      "Эти файлы не восстановлены; они останутся в списке файлов программы до следующей загрузки файлов или "
      "«Сброс»:\n• " +
      logfile::NotADateTimeMessage(bad, 8, u"32/13/2018 10:10:00") +
      "\n"
      "• Неверный формат файла - " +
      wrong +
      "\n\n"
      "Этих файлов больше нет; они убраны из списка файлов программы:\n• " +
      gone;
  // Only the source-file lines, so the other settings the window writes do not matter here.
  const auto sourceLines = [this] {
    QStringList lines = IniLines();
    return lines.filter("Исходный файл=");
  };

  {
    app::MainWindow form(prompts, paths);
    // Shown without waiting, to see that restoring has not yet run.
    form.show();
    // The window comes first, the files and the message after it.
    EXPECT_TRUE(form.RestorePending());
    EXPECT_TRUE(prompts.messages.isEmpty());
    // Restoring goes on only once the window is on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.RestorePending(); }));
    EXPECT_EQ(prompts.messages, QStringList{expectedMessage});
    EXPECT_EQ(form.workspace().FilePaths(), QStringList({a, c}));
    // c is the second row because bad and wrong were skipped.
    EXPECT_EQ(Cell(form, 2, 2), "Склад номер 3");
    EXPECT_TRUE(form.controls().exportButton->isEnabled());
    form.close();
  }
  // The files left out stay listed, in their places; the one that is gone does not.
  EXPECT_EQ(sourceLines(), QStringList({"Исходный файл=" + a, "Исходный файл=" + bad, "Исходный файл=" + wrong,
                                        "Исходный файл=" + c}));

  // The next start says the same; a file the user loads ends the list of the last session.
  prompts.messages.clear();
  {
    app::MainWindow form(prompts, paths);
    ShowAndRestore(form);
    // The second start reports the unreadable files again; gone was already removed from the list.
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains(bad)) << prompts.messages[0].toStdString();
    EXPECT_FALSE(prompts.messages[0].contains(gone));
    // The selection is queued before the click that opens the file choice. Loading files replaces
    // the last session's list, so bad and wrong are written no more.
    prompts.fileSelections.push_back({WriteLoggerFile(data, "d.txt")});
    QTest::mouseClick(form.controls().loadFilesButton, Qt::LeftButton);
    form.close();
  }
  EXPECT_EQ(sourceLines(),
            QStringList({"Исходный файл=" + a, "Исходный файл=" + c, "Исходный файл=" + data + "/d.txt"}));
}

TEST_F(MainWindow, TheNextStartBringsBackTheWindowsChoicesAndEachFilesSettings) {
  const QString data = root + "/data";
  const QString a =
      WriteLoggerFile(data, "a.txt", {"Склад номер 1", false, "01/02/2018 10:00:00", "03/02/2018 10:00:00"});
  const QString b =
      WriteLoggerFile(data, "b.txt", {"Склад номер 2", false, "02/02/2018 10:00:00", "04/02/2018 10:00:00"});
  WriteIni({"Исходный файл=" + a, "Исходный файл=" + b});
  // Fields run from-date, hour, minute, second, then the same for the end; the hour "9" has no
  // leading zero and must come back unchanged.
  const workspace::RangeTexts range{"02.02.2018", "11", "30", "00", "03.02.2018", "9", "15", "45"};
  {
    app::MainWindow form(prompts, paths);
    ShowAndRestore(form);
    // A backslash in the title must survive writing and reading.
    form.controls().titleEdit->setText("Неделя 7 \\ склад");
    form.controls().channel2AxisEdit->setText("Влажность, %");
    form.controls().pdfCopyCheck->setChecked(true);
    workspace::GraphSettings& graph = form.workspace().graph;
    graph.timeAuto = false;
    graph.timeStep = 2.0 / 24;  // typed as 2 hours
    graph.channel1Auto = false;
    graph.channel1Max = 30.5;
    graph.channel1Min = -5;
    graph.channel2Step = 2.5;
    workspace::Device& second = form.workspace().devices[1];
    second.Channel(1).curveName = "Камера b";
    second.Channel(2).lineColour = 0x00FF00;
    // Only the first field, checked as shape, and the last, checked as size, are read back below.
    second.Channel(2).marker = {5, 0x0000FF, 0xFFFFFF, 9};
    // The factor is text, comma included, and comes back exactly so.
    second.Channel(1).factor = "1,02";
    second.smoothing = "4";
    second.Channel(2).on = false;
    form.workspace().devices[0].exportMark = false;
    // Set before closing so the range is written with the other settings.
    form.SetRangeTexts(range);
    form.close();
  }
  // Reused after the files swap places and after a is removed, to show b's settings stay with b.
  const auto checkB = [](const workspace::Device& device) {
    EXPECT_EQ(device.Channel(1).curveName, "Камера b");
    EXPECT_EQ(device.Channel(2).lineColour, 0x00FF00u);
    EXPECT_EQ(device.Channel(2).marker.shape, 5);
    EXPECT_EQ(device.Channel(2).marker.size, 9);
    EXPECT_EQ(device.Channel(1).factor, "1,02");
    EXPECT_EQ(device.smoothing, "4");
    EXPECT_FALSE(device.Channel(2).on);
    EXPECT_TRUE(device.Channel(1).on);
  };
  {
    app::MainWindow form(prompts, paths);
    ShowAndRestore(form);
    // Both files are readable, so the restore says nothing.
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join("\n").toStdString();
    EXPECT_EQ(form.controls().titleEdit->text(), "Неделя 7 \\ склад");
    EXPECT_EQ(form.controls().channel2AxisEdit->text(), "Влажность, %");
    EXPECT_TRUE(form.controls().pdfCopyCheck->isChecked());
    const workspace::GraphSettings& graph = form.workspace().graph;
    EXPECT_FALSE(graph.timeAuto);
    EXPECT_DOUBLE_EQ(graph.timeStep, 2.0 / 24);
    EXPECT_FALSE(graph.channel1Auto);
    EXPECT_EQ(graph.channel1Max, 30.5);
    EXPECT_EQ(graph.channel1Min, -5);
    EXPECT_EQ(graph.channel2Step, 2.5);
    ASSERT_EQ(form.workspace().FilePaths(), QStringList({a, b}));
    EXPECT_FALSE(form.workspace().devices[0].exportMark);
    // a's curve name was never changed, so it stays the default "1/a.txt".
    EXPECT_EQ(form.workspace().devices[0].Channel(1).curveName, "1/a.txt");
    checkB(form.workspace().devices[1]);
    // Only fromDate is printed on failure, as the whole range has no printable form.
    EXPECT_TRUE(form.CurrentRangeTexts() == range) << form.CurrentRangeTexts().fromDate.toStdString();
    // The graph settings dialog shows the step as it was typed.
    dialogs::GraphSettingsDialog* dialog = form.graphSettingsDialog();
    dialog->show();
    // 2.0 / 24 of a day is 2 hours, so the dialog picks the hour unit and shows "2".
    EXPECT_TRUE(dialog->controls().timeItems[2]->isChecked()) << "hours";
    EXPECT_EQ(dialog->controls().timeLists[1]->currentText(), "2");
    dialog->reject();
    form.close();
  }

  // The files in the other order: each keeps its own settings.
  QStringList lines = IniLines();
  // Swapping the two lines reverses the load order; settings must follow each file, not its
  // position.
  lines.swapItemsAt(int(lines.indexOf("Исходный файл=" + a)), int(lines.indexOf("Исходный файл=" + b)));
  WriteIni(lines);
  {
    app::MainWindow form(prompts, paths);
    ShowAndRestore(form);
    ASSERT_EQ(form.workspace().FilePaths(), QStringList({b, a}));
    checkB(form.workspace().devices[0]);
    EXPECT_FALSE(form.workspace().devices[1].exportMark);
    EXPECT_EQ(form.workspace().devices[1].Channel(1).curveName, "1/a.txt");
    EXPECT_TRUE(form.CurrentRangeTexts() == range);
    form.close();
  }

  // Without a the range of the last session is not brought back, b's settings are.
  QFile::remove(a);
  {
    app::MainWindow form(prompts, paths);
    ShowAndRestore(form);
    ASSERT_EQ(form.workspace().FilePaths(), QStringList({b}));
    checkB(form.workspace().devices[0]);
    // With a gone the saved range is not used; the range spans b alone, from its first sample at
    // 02.02.2018 10 to its last on 04.02.2018.
    EXPECT_EQ(form.CurrentRangeTexts().fromDate, "02.02.2018");
    EXPECT_EQ(form.CurrentRangeTexts().fromHour, "10");
    EXPECT_EQ(form.CurrentRangeTexts().toDate, "04.02.2018");
  }
}

TEST_F(MainWindow, ASettingsFileOfAHundredThousandFilesRestoresAsManyAsTheTableHoldsAndSaysSoBriefly) {
  // 100 000 lines over 230 files, listed again and again.
  const QString data = root + "/data";
  QStringList files;
  for (int i = 0; i < 230; ++i) files << WriteLoggerFile(data, QString("logger-%1.txt").arg(i));
  QStringList lines;
  // line % 230 lists file i at lines i, i + 230, i + 460, ..., so the first 230 lines name each
  // file once in order.
  for (int line = 0; line < 100000; ++line) lines << "Исходный файл=" + files[line % files.size()];
  WriteIni(lines);
  const int limit = workspace::Workspace::MaxDevices;
  {
    app::MainWindow form(prompts, paths);
    ShowAndRestore(form);
    // Repeats do not use up the table: the first MaxDevices distinct files are restored, in listed
    // order.
    EXPECT_EQ(form.workspace().FilePaths(), files.mid(0, limit));
    ASSERT_EQ(prompts.messages.size(), 1);
    // A few lines: the first names and how many more; every name in the details.
    const QString& message = prompts.messages[0];
    EXPECT_LE(message.count('\n'), 10) << message.toStdString();
    // files[limit] is the first file left out, so the message names it.
    EXPECT_TRUE(message.contains("• " + files[limit] + "\n")) << message.toStdString();
    EXPECT_TRUE(message.contains("… и ещё 25; полный список — в подробностях")) << message.toStdString();
    ASSERT_EQ(prompts.details.size(), 1);
    for (const QString& file : files.mid(limit))
      EXPECT_TRUE(prompts.details[0].contains("• " + file + "\n") || prompts.details[0].endsWith("• " + file));
    form.close();
  }
  // Written back: each file once, as many as the table holds; the next start says nothing.
  EXPECT_EQ(IniLines().filter("Исходный файл="), lines.mid(0, limit));
  prompts.messages.clear();
  app::MainWindow again(prompts, paths);
  ShowAndRestore(again);
  EXPECT_EQ(again.workspace().DeviceCount(), limit);
  EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join("\n").toStdString();
}

TEST_F(MainWindow, ClosingReportsAnUnwritableSettingsFileAndClosesAnyway) {
  // A directory at the settings path makes writing the file fail.
  QDir().mkpath(ini);  // a directory where the file should be
  app::MainWindow form(prompts, paths);
  ShowAndRestore(form);
  QTest::mouseClick(form.controls().quitButton, Qt::LeftButton);
  EXPECT_FALSE(form.isVisible());
  ASSERT_EQ(prompts.messages.size(), 1);
  // The message names the settings file that could not be written.
  EXPECT_TRUE(prompts.messages[0].contains(ini)) << prompts.messages[0].toStdString();
}

TEST_F(MainWindow, InstalledProgramKeepsTheUsersFilesInTheUsersFolders) {
  paths.installed = true;  // its directory could still be written, as by an administrator
  paths.homeDirectory = root + "/home";
  QDir().mkpath(paths.homeDirectory);
  app::MainWindow form(prompts, paths);
  // Where settings go is decided when the window is constructed, before it is shown.
  EXPECT_EQ(form.SettingsFile(), paths.configDirectory + "/Tervika.ini");
  ShowAndRestore(form);
  EXPECT_EQ(form.controls().saveDirectoryEdit->text(), paths.homeDirectory + "/");
  EXPECT_EQ(form.controls().loadDirectoryEdit->text(), paths.homeDirectory + "/");
  form.close();
  EXPECT_TRUE(QFileInfo(paths.configDirectory + "/Tervika.ini").isFile());

  // The program directory is left untouched.
  EXPECT_FALSE(QFileInfo::exists(paths.programDirectory + "/Tervika.ini"));

  // A save directory that has gone falls back to the home folder too; and a
  // program directory that cannot be written is taken for an installed one.
  paths.installed = false;
  paths.programDirectory = root + "/read-only-program";  // does not exist, cannot be written
  // Reassigned so WriteIni writes where the window will now look.
  ini = paths.configDirectory + "/Tervika.ini";
  WriteIni({QString::fromUtf8("Директория сохранения=") + root + "/gone/"});
  app::MainWindow again(prompts, paths);
  EXPECT_EQ(again.SettingsFile(), ini);
  again.show();
  // The listed save directory does not exist, so the home folder is used.
  EXPECT_EQ(again.controls().saveDirectoryEdit->text(), paths.homeDirectory + "/");
}

TEST_F(MainWindow, SaveDirectoryButtonTakesTheChosenFolder) {
  app::MainWindow form(prompts, paths);
  ShowAndRestore(form);
  auto* edit5 = form.controls().saveDirectoryEdit;
  // Folders are used in order; nullopt is a cancelled choice, which must leave the edit as it is.
  prompts.folders = {root + "/reports", std::nullopt};
  QTest::mouseClick(form.controls().chooseSaveDirectoryButton, Qt::LeftButton);
  // A trailing slash is appended to the chosen folder.
  EXPECT_EQ(edit5->text(), root + "/reports/");
  QTest::mouseClick(form.controls().chooseSaveDirectoryButton, Qt::LeftButton);  // cancelled
  EXPECT_EQ(edit5->text(), root + "/reports/");
}

TEST_F(MainWindow, ButtonsHaveAltKeysAndTabFollowsTheReadingOrder) {
  app::MainWindow form(prompts, paths);
  ShowAndRestore(form);
  const app::MainWindowControls& c = form.controls();
  QList<QKeySequence> keys;
  for (QPushButton* button : form.findChildren<QPushButton*>()) {
    if (button->window() != &form || button == c.chooseSaveDirectoryButton) continue;  // dialogs; "..." has no letter
    // mnemonic reads the letter marked with "&" in the text; no mark gives an empty sequence.
    const QKeySequence key = QKeySequence::mnemonic(button->text());
    EXPECT_FALSE(key.isEmpty()) << button->text().toStdString();
    // Two buttons with the same Alt key would make one of them unreachable by that key.
    EXPECT_FALSE(keys.contains(key)) << "the same Alt key twice: " << button->text().toStdString();
    keys << key;
  }

  // As the window is read: the grid, the panels from left to right, the
  // texts under them, the range, then the commands line by line.
  QList<QWidget*> expected = {c.grid, c.channels[0].switchCheck, c.channels[0].curveNameEdit, c.channels[0].factorEdit,
                              c.channels[0].offsetEdit};
  expected << QList<QWidget*>{c.allChannelChecks[0],
                              c.allChannelChecks[1],
                              c.actualValuesCheck,
                              c.relativeValuesCheck,
                              c.channel2AxisEdit,
                              c.channels[1].switchCheck,
                              c.channels[1].curveNameEdit,
                              c.channels[1].smoothingEdit,
                              c.channels[1].factorEdit,
                              c.channels[1].offsetEdit,
                              c.titleEdit,
                              c.saveDirectoryEdit,
                              c.chooseSaveDirectoryButton,
                              c.loadDirectoryEdit,
                              c.loadFilesButton};
  for (QComboBox* selector : c.RangeSelectors()) expected << selector;
  expected << QList<QWidget*>{c.wholeRangeButton, c.graphSettingsButton, c.previewButton, c.resetButton, c.exportButton,
                              c.pdfCopyCheck,     c.statisticsCheck,     c.reportCheck,   c.aboutButton, c.quitButton};
  // Walks the focus chain from the grid, keeping only listed widgets so that other focusable
  // children do not matter.
  QList<QWidget*> chain;
  QWidget* widget = c.grid;
  do {
    if (expected.contains(widget)) chain << widget;
    widget = widget->nextInFocusChain();
  } while (widget != c.grid && chain.size() < 2 * expected.size());
  EXPECT_EQ(chain, expected);
}

TEST_F(MainWindow, AboutAndGraphSettingsOpenModally) {
  app::MainWindow form(prompts, paths);
  ShowAndRestore(form);
  for (const auto& opens : {std::pair<QPushButton*, QDialog*>{form.controls().aboutButton, form.aboutDialog()},
                            {form.controls().graphSettingsButton, form.graphSettingsDialog()}}) {
    QPushButton* button = opens.first;
    QDialog* dialog = opens.second;  // a variable of its own: lambdas cannot capture structured bindings in C++17
    bool wasModal = false;
    // The timer fires inside the event loop the click starts, records whether the dialog is shown
    // and modal, then accepts it so the click returns. A dialog that did not block would let the
    // click return before the timer fires, leaving wasModal false.
    QTimer::singleShot(0, dialog, [dialog, &wasModal] {
      wasModal = dialog->isVisible() && dialog->isModal();
      dialog->accept();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(wasModal) << button->text().toStdString();
  }
}

}  // namespace
