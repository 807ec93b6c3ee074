#include "app/main_window.h"
#include "dialogs/label_viewer.h"
#include "dialogs/tform3.h"
#include "dialogs/graph_settings_dialog.h"
#include "dialogs/about_dialog.h"
#include "dialogs/tform8.h"
#include "logfile/sample_time.h"
#include "logger_file_fixture.h"
#include "support/scripted_prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class MainWindow : public ::testing::Test {
protected:
  QTemporaryDir temp;
  QString root = temp.path();
  workspace::ProgramPaths paths{root + "/program", root + "/config"};
  QString ini = paths.programDirectory + "/Tervika.ini";
  ScriptedPrompts prompts;

  void SetUp() override { QDir().mkpath(paths.programDirectory); }

  void WriteIni(const QStringList& lines) {
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write((lines.join("\r\n") + "\r\n").toUtf8());
  }
  QStringList IniLines() {
    QFile file(ini);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
  }

  template <typename T>
  static T* Find(app::MainWindow& form, const char* name) {
    T* control = form.findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  static QString Cell(app::MainWindow& form, int row, int column) {
    QTableWidgetItem* item = Find<QTableWidget>(form, "StringGrid1")->item(row - 1, column);
    return item ? item->text() : QString();
  }
  // Shows the window and waits until the files it lists are restored.
  static void ShowAndRestore(app::MainWindow& form) {
    form.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.RestorePending(); }));
  }
  static QStringList Headers(app::MainWindow& form) {
    auto* grid = Find<QTableWidget>(form, "StringGrid1");
    QStringList headers;
    for (int column = 0; column < grid->columnCount(); ++column)
      headers << grid->horizontalHeaderItem(column)->text() + ":" + QString::number(grid->columnWidth(column));
    return headers;
  }
};

const QStringList kGridHeaders = {"X:50",       "Имя Файла:200", "Ярлык:290",
                                  "Канал 1:60", "Канал 2:60",    "Интервал регистрации:225"};

TEST_F(MainWindow, LooksAsDesignedBeforeAnyFile) {
  app::MainWindow form(prompts, paths);
  ShowAndRestore(form);
  EXPECT_EQ(form.windowTitle(), "Tervika (Logger Chart Builder)");
  EXPECT_EQ(form.size(), QSize(928, 665));
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  EXPECT_EQ(form.font().pixelSize(), 12);
  EXPECT_TRUE(form.font().bold());
  EXPECT_EQ(QApplication::applicationName(), "Tervika");

  struct Expected {
    const char* name;
    QRect geometry;
    bool visible, enabled;
  };
  const Expected controls[] = {
      {"StringGrid1", {7, 7, 914, 298}, true, true},    {"GroupBox1", {8, 310, 321, 195}, false, true},
      {"GroupBox4", {335, 310, 242, 43}, true, true},   {"GroupBox3", {335, 359, 242, 146}, true, true},
      {"GroupBox2", {583, 310, 337, 195}, false, true}, {"ProgressBar1", {7, 324, 913, 49}, false, true},
      {"Edit4", {75, 511, 842, 23}, true, true},        {"Edit5", {151, 534, 724, 23}, true, false},
      {"Button7", {881, 531, 36, 25}, true, true},      {"Edit6", {163, 559, 659, 23}, true, false},
      {"Button1", {823, 559, 94, 25}, true, true},      {"GroupBox7", {5, 586, 371, 77}, true, true},
      {"Button8", {382, 588, 146, 25}, true, true},     {"CheckBox8", {382, 619, 202, 17}, true, true},
      {"Button6", {761, 588, 75, 25}, true, true},      {"Button3", {842, 588, 75, 25}, true, false},
      {"Button5", {747, 632, 89, 25}, true, true},      {"Button10", {842, 632, 75, 25}, true, true},
      {"ComboBox1", {28, 17, 92, 23}, false, true},     {"ComboBox8", {217, 45, 44, 23}, false, true},
  };
  for (const Expected& c : controls) {
    QWidget* control = Find<QWidget>(form, c.name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->geometry(), c.geometry) << c.name;
    EXPECT_EQ(control->isVisible(), c.visible) << c.name;
    EXPECT_EQ(control->isEnabled(), c.enabled) << c.name;
  }
  EXPECT_EQ(Find<QLabel>(form, "Label1")->pos(), QPoint(7, 512));
  EXPECT_EQ(Find<QLabel>(form, "Label3")->text(), "Источник файлов данных:");
  EXPECT_EQ(Find<QLineEdit>(form, "Edit7")->text(), "Данные");
  for (const char* name : {"CheckBox1", "CheckBox3", "CheckBox4"})
    EXPECT_TRUE(Find<QCheckBox>(form, name)->isChecked()) << name;
  EXPECT_FALSE(Find<QCheckBox>(form, "CheckBox2")->isChecked());
  EXPECT_FALSE(Find<QCheckBox>(form, "CheckBox8")->isChecked());

  // Without a settings file both directories are the program's own.
  EXPECT_EQ(Find<QLineEdit>(form, "Edit5")->text(), paths.programDirectory + "/");
  EXPECT_EQ(Find<QLineEdit>(form, "Edit6")->text(), paths.programDirectory + "/");
  EXPECT_EQ(Headers(form), kGridHeaders);
  EXPECT_EQ(Find<QTableWidget>(form, "StringGrid1")->rowCount(), 0);
  EXPECT_EQ(form.workspace().DeviceCount(), 0);
  EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(MainWindow, CreatesTheDialogsInOrderAsItsOwnWindows) {
  app::MainWindow form(prompts, paths);
  const QList<QWidget*> dialogs = {form.Form2(), form.Form3(), form.Form4(), form.Form5(), form.Form8()};
  QStringList names;
  for (QWidget* dialog : dialogs) {
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isWindow());
    names << dialog->objectName();
  }
  EXPECT_EQ(names, QStringList({"Form2", "Form3", "Form4", "Form5", "Form8"}));
  // Creation order is the order of the window's children.
  QStringList childOrder;
  for (QObject* child : form.children())
    if (child->objectName().startsWith("Form")) childOrder << child->objectName();
  EXPECT_EQ(childOrder, names);
}

TEST_F(MainWindow, RestoresTheListedFilesAndResetEmptiesTheTable) {
  const QString data = root + "/data";
  const QString a = WriteLoggerFile(data, "a.txt");
  const QString b =
      WriteLoggerFile(data + "/second", "b.txt", {"Холодильник 7", true, "02/02/2018 08:00:00", "03/02/2018 09:30:00"});
  QDir().mkpath(root + "/save");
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
  EXPECT_EQ(ws.FileNameList, QStringList({a, b, a}));
  EXPECT_EQ(Find<QTableWidget>(form, "StringGrid1")->rowCount(), 3);
  EXPECT_EQ(Cell(form, 1, 1), "a.txt");
  EXPECT_EQ(Cell(form, 2, 1), "b.txt");
  EXPECT_EQ(Cell(form, 3, 1), "a.txt");
  EXPECT_EQ(Cell(form, 1, 2), "Склад номер 1");
  EXPECT_EQ(Cell(form, 2, 2), "Холодильник 7");
  EXPECT_EQ(Cell(form, 2, 5), "02/02/2018 08:00:00 - 03/02/2018 09:30:00");
  EXPECT_EQ(ws.ListName2, QStringList({"2/a.txt", "2/b.txt", "2/a.txt"}));
  EXPECT_EQ(ws.Check2[1], "true");
  EXPECT_EQ(ws.Check2[2], "false");  // its file has no data channel
  EXPECT_EQ(ws.Check2[3], "true");
  EXPECT_EQ(ws.StrokaSt, 4);
  for (int row : {1, 2, 3}) EXPECT_EQ(ws.SelectedForExport[row], 1) << row;
  EXPECT_EQ(ws.SupportMail, "help@example.org");
  EXPECT_TRUE(Find<QPushButton>(form, "Button3")->isEnabled());
  EXPECT_EQ(Find<QLineEdit>(form, "Edit5")->text(), root + "/save/");
  // The last restored file's directory wins over the listed start directory.
  EXPECT_EQ(ws.LoadDirectory, data + "/");
  EXPECT_EQ(Find<QLineEdit>(form, "Edit6")->text(), data + "/");

  Find<QLineEdit>(form, "Edit4")->setText("Заголовок графика");
  Find<QCheckBox>(form, "CheckBox8")->setChecked(true);
  QTest::mouseClick(Find<QPushButton>(form, "Button6"), Qt::LeftButton);

  EXPECT_EQ(ws.DeviceCount(), 0);
  EXPECT_EQ(ws.StrokaSt, 1);
  EXPECT_EQ(ws.Check2[2], "true");
  EXPECT_EQ(ws.globmin, 0);
  EXPECT_EQ(Find<QTableWidget>(form, "StringGrid1")->rowCount(), 0);
  EXPECT_EQ(Headers(form), kGridHeaders);
  EXPECT_FALSE(Find<QGroupBox>(form, "GroupBox1")->isVisible());
  EXPECT_FALSE(Find<QGroupBox>(form, "GroupBox2")->isVisible());
  EXPECT_TRUE(Find<QCheckBox>(form, "CheckBox1")->isChecked());
  EXPECT_TRUE(Find<QCheckBox>(form, "CheckBox1")->isEnabled());
  EXPECT_FALSE(Find<QCheckBox>(form, "CheckBox2")->isChecked());
  // The range is empty and there is nothing to export or to span.
  for (const char* name :
       {"ComboBox1", "ComboBox3", "ComboBox4", "ComboBox7", "ComboBox2", "ComboBox5", "ComboBox6", "ComboBox8"}) {
    EXPECT_EQ(Find<QComboBox>(form, name)->count(), 0) << name;
    EXPECT_EQ(Find<QComboBox>(form, name)->currentText(), "") << name;
  }
  EXPECT_FALSE(Find<QPushButton>(form, "Button3")->isEnabled());
  EXPECT_FALSE(Find<QPushButton>(form, "Button11")->isEnabled());
  QTest::mouseClick(Find<QPushButton>(form, "Button4"), Qt::LeftButton);
  EXPECT_EQ(Find<QComboBox>(form, "ComboBox1")->currentText(), "");
  EXPECT_EQ(Find<QComboBox>(form, "ComboBox2")->currentText(), "");
  // What the user typed and chose stays.
  EXPECT_EQ(Find<QLineEdit>(form, "Edit4")->text(), "Заголовок графика");
  EXPECT_TRUE(Find<QCheckBox>(form, "CheckBox8")->isChecked());
  EXPECT_EQ(Find<QLineEdit>(form, "Edit5")->text(), root + "/save/");
  EXPECT_EQ(Find<QLineEdit>(form, "Edit6")->text(), data + "/");

  // Closing after the reset lists no file.
  QTest::mouseClick(Find<QPushButton>(form, "Button10"), Qt::LeftButton);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(IniLines(),
            QStringList({"#################################", "#Файл настроек программы Tervika#",
                         "#################################", " ", "Директория сохранения=" + root + "/save/",
                         "Директория запуска=" + data + "/", "Почта поддержки=help@example.org"}));
}

TEST_F(MainWindow, ClosingWritesTheRestoredFilesAgain) {
  const QString a = WriteLoggerFile(root + "/data", "a.txt");
  WriteIni({"Исходный файл=" + a, "Директория запуска="});
  {
    app::MainWindow form(prompts, paths);
    ShowAndRestore(form);
    form.close();
  }
  EXPECT_TRUE(IniLines().contains("Исходный файл=" + a)) << IniLines().join("\n").toStdString();
  EXPECT_TRUE(IniLines().contains("Директория запуска=" + root + "/data/"));
}

TEST_F(MainWindow, RestoreBringsBackEveryReadableFileAndKeepsTheOthersListed) {
  const QString data = root + "/data";
  const QString a = WriteLoggerFile(data, "a.txt");
  const QString bad = WriteLoggerFile(data, "bad.txt", {"Склад номер 2", false, "32/13/2018 10:10:00"});
  const QString wrong = data + "/notes.txt";
  {
    QFile file(wrong);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Список покупок\r\n");
  }
  const QString c = WriteLoggerFile(data, "c.txt", {"Склад номер 3"});
  const QString gone = data + "/gone.txt";
  const QStringList listed = {"Исходный файл=" + a, "Исходный файл=" + bad, "Исходный файл=" + gone,
                              "Исходный файл=" + wrong, "Исходный файл=" + c};
  WriteIni(listed);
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
  const auto sourceLines = [this] {
    QStringList lines = IniLines();
    return lines.filter("Исходный файл=");
  };

  {
    app::MainWindow form(prompts, paths);
    form.show();
    // The window comes first, the files and the message after it.
    EXPECT_TRUE(form.RestorePending());
    EXPECT_TRUE(prompts.messages.isEmpty());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.RestorePending(); }));
    EXPECT_EQ(prompts.messages, QStringList{expectedMessage});
    EXPECT_EQ(form.workspace().FileNameList, QStringList({a, c}));
    EXPECT_EQ(Cell(form, 2, 2), "Склад номер 3");
    EXPECT_EQ(form.workspace().StrokaSt, 3);
    EXPECT_TRUE(Find<QPushButton>(form, "Button3")->isEnabled());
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
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains(bad)) << prompts.messages[0].toStdString();
    EXPECT_FALSE(prompts.messages[0].contains(gone));
    prompts.fileSelections.push_back({WriteLoggerFile(data, "d.txt")});
    QTest::mouseClick(Find<QPushButton>(form, "Button1"), Qt::LeftButton);
    form.close();
  }
  EXPECT_EQ(sourceLines(),
            QStringList({"Исходный файл=" + a, "Исходный файл=" + c, "Исходный файл=" + data + "/d.txt"}));
}

TEST_F(MainWindow, ClosingReportsAnUnwritableSettingsFileAndClosesAnyway) {
  QDir().mkpath(ini);  // a directory where the file should be
  app::MainWindow form(prompts, paths);
  ShowAndRestore(form);
  QTest::mouseClick(Find<QPushButton>(form, "Button10"), Qt::LeftButton);
  EXPECT_FALSE(form.isVisible());
  ASSERT_EQ(prompts.messages.size(), 1);
  EXPECT_TRUE(prompts.messages[0].contains(ini)) << prompts.messages[0].toStdString();
}

TEST_F(MainWindow, InstalledProgramKeepsTheUsersFilesInTheUsersFolders) {
  paths.installed = true;  // its directory could still be written, as by an administrator
  paths.homeDirectory = root + "/home";
  QDir().mkpath(paths.homeDirectory);
  app::MainWindow form(prompts, paths);
  EXPECT_EQ(form.SettingsFile(), paths.configDirectory + "/Tervika.ini");
  ShowAndRestore(form);
  EXPECT_EQ(Find<QLineEdit>(form, "Edit5")->text(), paths.homeDirectory + "/");
  EXPECT_EQ(Find<QLineEdit>(form, "Edit6")->text(), paths.homeDirectory + "/");
  form.close();
  EXPECT_TRUE(QFileInfo(paths.configDirectory + "/Tervika.ini").isFile());

  EXPECT_FALSE(QFileInfo::exists(paths.programDirectory + "/Tervika.ini"));

  // A save directory that has gone falls back to the home folder too; and a
  // program directory that cannot be written is taken for an installed one.
  paths.installed = false;
  paths.programDirectory = root + "/read-only-program";  // does not exist, cannot be written
  ini = paths.configDirectory + "/Tervika.ini";
  WriteIni({QString::fromUtf8("Директория сохранения=") + root + "/gone/"});
  app::MainWindow again(prompts, paths);
  EXPECT_EQ(again.SettingsFile(), ini);
  again.show();
  EXPECT_EQ(Find<QLineEdit>(again, "Edit5")->text(), paths.homeDirectory + "/");
}

TEST_F(MainWindow, SaveDirectoryButtonTakesTheChosenFolder) {
  app::MainWindow form(prompts, paths);
  ShowAndRestore(form);
  auto* edit5 = Find<QLineEdit>(form, "Edit5");
  prompts.folders = {root + "/reports", std::nullopt};
  QTest::mouseClick(Find<QPushButton>(form, "Button7"), Qt::LeftButton);
  EXPECT_EQ(edit5->text(), root + "/reports/");
  QTest::mouseClick(Find<QPushButton>(form, "Button7"), Qt::LeftButton);  // cancelled
  EXPECT_EQ(edit5->text(), root + "/reports/");
}

TEST_F(MainWindow, AboutAndGraphSettingsOpenModally) {
  app::MainWindow form(prompts, paths);
  ShowAndRestore(form);
  for (const auto& opens : {std::pair<const char*, QDialog*>{"Button5", form.Form5()}, {"Button8", form.Form4()}}) {
    const char* button = opens.first;
    QDialog* dialog = opens.second;  // a variable of its own: lambdas cannot capture structured bindings in C++17
    bool wasModal = false;
    QTimer::singleShot(0, dialog, [dialog, &wasModal] {
      wasModal = dialog->isVisible() && dialog->isModal();
      dialog->accept();
    });
    QTest::mouseClick(Find<QPushButton>(form, button), Qt::LeftButton);
    EXPECT_TRUE(wasModal) << button;
  }
}

}  // namespace
