#include "workspace/settings_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class SettingsFile : public ::testing::Test {
protected:
  QTemporaryDir temp;
  QString root = temp.path();
  QString programDirectory = root + "/program";
  QString iniPath = programDirectory + "/Tervika.ini";

  void SetUp() override { QDir().mkpath(programDirectory); }

  QString MakeFile(const QString& relative) {
    const QString path = root + "/" + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return path;
  }
  QString MakeDirectory(const QString& relative) {
    QDir().mkpath(root + "/" + relative);
    return root + "/" + relative + "/";
  }
  void WriteRaw(const QByteArray& bytes) {
    QFile file(iniPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QByteArray ReadRaw() {
    QFile file(iniPath);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  }
};

TEST_F(SettingsFile, IsWrittenLineByLineInUtf8WithCrLf) {
  workspace::SettingsFileContent content;
  content.saveDirectory = "/home/user/Отчёты/";
  content.loadDirectory = "/home/user/loggers/";
  content.sourceFiles = QStringList{"/home/user/loggers/a.txt", "/home/user/loggers/b.txt"};
  ASSERT_FALSE(workspace::WriteSettingsFile(iniPath, content));
  EXPECT_EQ(QString::fromUtf8(ReadRaw()),
            "#################################\r\n"
            "#Файл настроек программы Tervika#\r\n"
            "#################################\r\n"
            " \r\n"
            "Директория сохранения=/home/user/Отчёты/\r\n"
            "Директория запуска=/home/user/loggers/\r\n"
            "Исходный файл=/home/user/loggers/a.txt\r\n"
            "Исходный файл=/home/user/loggers/b.txt\r\n");
}

TEST_F(SettingsFile, RoundTripKeepsLongPathsDuplicatesTheSupportMailAndTheStatisticsAndReportSwitches) {
  const QString deep = "a-directory-name-that-is-quite-long/and-another-one-that-is-longer-still/third-level";
  workspace::SettingsFileContent written;
  written.saveDirectory = MakeDirectory(deep + "/Сохранение");
  written.loadDirectory = root + "/" + deep + "/";
  const QString longFile = MakeFile(deep + "/логгер с длинным именем файла номер 1.txt");
  ASSERT_GT(longFile.size(), 80);
  const QString shortFile = MakeFile("b.txt");
  written.sourceFiles = QStringList{longFile, shortFile, longFile};
  written.supportMail = "support@example.org";
  written.limitsAndStatistics = true;
  written.report = true;
  ASSERT_FALSE(workspace::WriteSettingsFile(iniPath, written));
  EXPECT_TRUE(QString::fromUtf8(ReadRaw()).endsWith("Пределы и статистика=1\r\nОтчёт PDF=1\r\n"));

  const workspace::SettingsFileContent read = workspace::ReadSettingsFile(iniPath, programDirectory);
  EXPECT_EQ(read.saveDirectory, written.saveDirectory);
  EXPECT_EQ(read.loadDirectory, written.loadDirectory);
  EXPECT_EQ(read.sourceFiles, written.sourceFiles);
  EXPECT_EQ(read.supportMail, written.supportMail);
  EXPECT_TRUE(read.limitsAndStatistics);
  EXPECT_TRUE(read.report);

  written.report = false;
  ASSERT_FALSE(workspace::WriteSettingsFile(iniPath, written));
  EXPECT_FALSE(QString::fromUtf8(ReadRaw()).contains("Отчёт PDF")) << "no line when off";
  EXPECT_FALSE(workspace::ReadSettingsFile(iniPath, programDirectory).report);
}

TEST_F(SettingsFile, ReadingChecksWhatStillExists) {
  const QString kept = MakeFile("data/kept.txt");
  const QString saveDirectory = MakeDirectory("save");
  struct Case {
    const char* what;
    QString lines;
    std::optional<QString> saveDirectory;
    std::optional<QString> loadDirectory;
    QStringList sourceFiles;
    QStringList missingFiles = {};
  };
  const Case cases[] = {
      {"existing save directory", "Директория сохранения=" + saveDirectory, saveDirectory, {}, {}},
      {"missing save directory falls back to the program's directory",
       "Директория сохранения=" + root + "/gone/",
       programDirectory + "/",
       {},
       {}},
      {"missing start directory is kept", "Директория запуска=" + root + "/gone/", {}, root + "/gone/", {}},
      {"empty start directory", "Директория запуска=", {}, QString(""), {}},
      {"missing source file is dropped and named",
       "Исходный файл=" + root + "/data/gone.txt\r\nИсходный файл=" + kept,
       {},
       {},
       {kept},
       {root + "/data/gone.txt"}},
      {"duplicate source lines are both kept",
       "Исходный файл=" + kept + "\nИсходный файл=" + kept,
       {},
       {},
       {kept, kept}},
      {"other lines are ignored", "#Tervika#\r\n \r\nИсходный файл\r\nЦвет=1", {}, {}, {}},
  };
  for (const Case& c : cases) {
    WriteRaw(c.lines.toUtf8());
    const workspace::SettingsFileContent read = workspace::ReadSettingsFile(iniPath, programDirectory);
    EXPECT_EQ(read.saveDirectory, c.saveDirectory) << c.what;
    EXPECT_EQ(read.loadDirectory, c.loadDirectory) << c.what;
    EXPECT_EQ(read.sourceFiles, c.sourceFiles) << c.what;
    EXPECT_EQ(read.missingFiles, c.missingFiles) << c.what;
  }
}

TEST_F(SettingsFile, ReadsWindows1251) {
  const QString saveDirectory = MakeDirectory("Отчёты");
  // "Директория сохранения=" in Windows-1251, then the directory in Windows-1251.
  QByteArray bytes = "\xC4\xE8\xF0\xE5\xEA\xF2\xEE\xF0\xE8\xFF \xF1\xEE\xF5\xF0\xE0\xED\xE5\xED\xE8\xFF=";
  bytes += root.toUtf8() + "/\xCE\xF2\xF7\xB8\xF2\xFB/\r\n";
  WriteRaw(bytes);
  EXPECT_EQ(workspace::ReadSettingsFile(iniPath, programDirectory).saveDirectory, saveDirectory);
}

TEST_F(SettingsFile, MissingFileGivesNothing) {
  const workspace::SettingsFileContent read =
      workspace::ReadSettingsFile(root + "/nowhere/Tervika.ini", programDirectory);
  EXPECT_FALSE(read.saveDirectory);
  EXPECT_FALSE(read.loadDirectory);
  EXPECT_FALSE(read.supportMail);
  EXPECT_TRUE(read.sourceFiles.isEmpty());
}

TEST_F(SettingsFile, WriteFailureNamesTheFileAndKeepsTheOldOne) {
  // A directory in the file's place cannot be replaced by the file.
  QDir().mkpath(iniPath);
  const auto failure = workspace::WriteSettingsFile(iniPath, workspace::SettingsFileContent{});
  ASSERT_TRUE(failure);
  EXPECT_TRUE(failure->contains(iniPath)) << failure->toStdString();
  EXPECT_TRUE(QFileInfo(iniPath).isDir());
}

TEST_F(SettingsFile, LivesBesideTheProgramUnlessThatCannotBeWritten) {
  const QString config = root + "/config/Tervika";
  EXPECT_EQ(workspace::SettingsFilePath({programDirectory, config}), programDirectory + "/Tervika.ini");
  EXPECT_EQ(workspace::SettingsFilePath({root + "/not-there", config}), config + "/Tervika.ini");
  // The configuration directory is made when the file is first written.
  ASSERT_FALSE(workspace::WriteSettingsFile(config + "/Tervika.ini", workspace::SettingsFileContent{}));
  EXPECT_TRUE(QFileInfo(config + "/Tervika.ini").isFile());
}

}  // namespace
