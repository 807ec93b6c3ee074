/*
 * Tests how the settings file is written and read through WriteSettingsFile, ReadSettingsFile and
 * SettingsFilePath, each test inside its own temporary tree. The fixture puts the settings file in
 * a program directory under that tree. Its helpers make files and directories and write or read
 * the file's raw bytes, so a test can check the exact bytes written or feed hand-made lines to the
 * reader. WriteSettingsFile gives an empty result on success and a message on failure.
 * ReadSettingsFile checks the paths against the disk, so tests create every file they expect to be
 * kept.
 */
#include "workspace/settings_file.h"

#include "logfile/raw_lines.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <type_traits>

namespace {

class SettingsFile : public ::testing::Test {
protected:
  QTemporaryDir temp;
  // These members are initialised in declaration order after temp, which must therefore stay first
  // so that its path exists when they are built.
  QString root = temp.path();
  QString programDirectory = root + "/program";
  QString iniPath = programDirectory + "/Tervika.ini";

  // Only the program directory is made here; each test writes the settings file itself.
  void SetUp() override { QDir().mkpath(programDirectory); }

  // Creates an empty file and its parent directories, then returns the full path. The file is
  // closed when the QFile goes out of scope.
  QString MakeFile(const QString& relative) {
    const QString path = root + "/" + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return path;
  }
  QString MakeDirectory(const QString& relative) {
    QDir().mkpath(root + "/" + relative);
    // Returned with a trailing slash, the form in which directory settings are written and
    // compared.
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
  // Nothing else is set, so the graph lines show GraphSettings' defaults: automatic limits and
  // 999999 for each limit.
  ASSERT_FALSE(workspace::WriteSettingsFile(iniPath, content));
  // The lines every version of the program knows come first, as they always
  // did; the graph settings follow, a line a value.
  EXPECT_EQ(QString::fromUtf8(ReadRaw()),
            "#################################\r\n"
            "#Файл настроек программы Tervika#\r\n"
            "#################################\r\n"
            " \r\n"
            "Директория сохранения=/home/user/Отчёты/\r\n"
            "Директория запуска=/home/user/loggers/\r\n"
            "Исходный файл=/home/user/loggers/a.txt\r\n"
            "Исходный файл=/home/user/loggers/b.txt\r\n"
            "График: цена деления оси Время автоматически=1\r\n"
            "График: цена деления оси Время, сут.=4\r\n"
            "График: вертикальные линии сетки=0\r\n"
            "График: цена деления 1 канала=0\r\n"
            "График: цена деления 2 канала=0\r\n"
            "График: пределы оси 1 канала автоматически=1\r\n"
            "График: максимум оси 1 канала=999999\r\n"
            "График: минимум оси 1 канала=999999\r\n"
            "График: пределы оси 2 канала автоматически=1\r\n"
            "График: максимум оси 2 канала=999999\r\n"
            "График: минимум оси 2 канала=999999\r\n");
}

TEST_F(SettingsFile, RoundTripKeepsLongPathsTheSupportMailAndTheStatisticsAndReportSwitches) {
  const QString deep = "a-directory-name-that-is-quite-long/and-another-one-that-is-longer-still/third-level";
  workspace::SettingsFileContent written;
  written.saveDirectory = MakeDirectory(deep + "/Сохранение");
  written.loadDirectory = root + "/" + deep + "/";
  const QString longFile = MakeFile(deep + "/логгер с длинным именем файла номер 1.txt");
  // A path over 80 characters checks that long values survive the round trip whole.
  ASSERT_GT(longFile.size(), 80);
  const QString shortFile = MakeFile("b.txt");
  // The long file is listed twice, and reading keeps it once.
  written.sourceFiles = QStringList{longFile, shortFile, longFile};
  written.supportMail = "support@example.org";
  written.limitsAndStatistics = true;
  written.report = true;
  ASSERT_FALSE(workspace::WriteSettingsFile(iniPath, written));
  // The two switches, both on, are written on consecutive lines as =1.
  EXPECT_TRUE(QString::fromUtf8(ReadRaw()).contains("Пределы и статистика=1\r\nОтчёт PDF=1\r\n"));

  const workspace::SettingsFileContent read = workspace::ReadSettingsFile(iniPath, programDirectory);
  EXPECT_EQ(read.saveDirectory, written.saveDirectory);
  EXPECT_EQ(read.loadDirectory, written.loadDirectory);
  EXPECT_EQ(read.sourceFiles, QStringList({longFile, shortFile})) << "each file once";
  EXPECT_EQ(read.supportMail, written.supportMail);
  EXPECT_TRUE(read.limitsAndStatistics);
  EXPECT_TRUE(read.report);

  written.report = false;
  ASSERT_FALSE(workspace::WriteSettingsFile(iniPath, written));
  // A switch that is off writes no line at all and reads back as false.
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
  // A missing save directory falls back to the program directory plus a slash, while a missing
  // start directory is kept as written. A missing source file is dropped and named in
  // missingFiles, each path once. Bare line feeds separate lines as well as CR LF do. Lines
  // without '=' or with unknown names are ignored.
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
      {"a file listed again is passed over",
       "Исходный файл=" + kept + "\nИсходный файл=" + root + "/data/gone.txt\nИсходный файл=" + kept +
           "\nИсходный файл=" + root + "/data/gone.txt",
       {},
       {},
       {kept},
       {root + "/data/gone.txt"}},
      {"other lines are ignored", "#Tervika#\r\n \r\nИсходный файл\r\nЦвет=1", {}, {}, {}},
  };
  for (const Case& c : cases) {
    // WriteRaw truncates the file, so each case reads only its own lines.
    WriteRaw(c.lines.toUtf8());
    const workspace::SettingsFileContent read = workspace::ReadSettingsFile(iniPath, programDirectory);
    EXPECT_EQ(read.saveDirectory, c.saveDirectory) << c.what;
    EXPECT_EQ(read.loadDirectory, c.loadDirectory) << c.what;
    EXPECT_EQ(read.sourceFiles, c.sourceFiles) << c.what;
    EXPECT_EQ(read.missingFiles, c.missingFiles) << c.what;
  }
}

// Every value of a device's settings, or "-" where the file had no line.
QString Described(const workspace::DeviceSettings& device) {
  // Turns an optional into a short text. An empty optional gives "-", texts are quoted, markers
  // list their four fields and colours are shown in hexadecimal, so a failed comparison shows
  // which value differs.
  const auto text = [](const auto& value) -> QString {
    if (!value) return "-";
    using T = std::decay_t<decltype(*value)>;
    if constexpr (std::is_same_v<T, QString>) return "«" + *value + "»";
    if constexpr (std::is_same_v<T, workspace::Marker>)
      return QString("%1/%2/%3/%4").arg(value->shape).arg(value->size).arg(value->colour).arg(value->background);
    if constexpr (std::is_same_v<T, bool>) return *value ? "on" : "off";
    if constexpr (std::is_same_v<T, workspace::RgbColour>) return QString::number(*value, 16);
  };
  QStringList parts{device.path};
  for (const workspace::ChannelSettings& c : device.channels)
    parts << text(c.curveName) << text(c.lineColour) << text(c.marker) << text(c.factor) << text(c.offset)
          << text(c.on);
  parts << text(device.smoothing) << text(device.exportMark);
  return parts.join(" | ");
}

QString Described(const workspace::GraphSettings& g) {
  // 17 significant digits are enough to reproduce any double exactly, so comparing these strings
  // compares the values exactly.
  return QStringList{QString::number(g.channel1Step, 'g', 17),
                     QString::number(g.channel2Step, 'g', 17),
                     QString::number(g.timeStep, 'g', 17),
                     QString::number(g.channel1Max, 'g', 17),
                     QString::number(g.channel1Min, 'g', 17),
                     QString::number(g.channel2Max, 'g', 17),
                     QString::number(g.channel2Min, 'g', 17),
                     QString::number(g.verticalGrid),
                     QString::number(g.timeAuto),
                     QString::number(g.channel1Auto),
                     QString::number(g.channel2Auto)}
      .join(' ');
}

// Fills every optional field from seed so that each device differs. Curve names hold a slash, a
// backslash and guillemets, factors are a comma text and an exponent text, and the switches follow
// the parity of seed and channel.
workspace::DeviceSettings EveryDeviceSetting(const QString& path, int seed) {
  workspace::DeviceSettings device;
  device.path = path;
  for (int channel : {0, 1}) {
    workspace::ChannelSettings& c = device.channels[std::size_t(channel)];
    c.curveName = QString("%1/Камера %2 \\ «север»").arg(channel + 1).arg(seed);
    // Masked to 24 bits so the colour stays an RGB value whatever the product is.
    c.lineColour = workspace::RgbColour(0x123456 * (seed + channel + 1)) & 0xFFFFFF;
    c.marker =
        workspace::Marker{seed % 9 + 1 - channel, workspace::RgbColour(0x00FF00 + seed), 0xFFFFFF, 2 + seed + channel};
    c.factor = channel == 0 ? "1,25" : "0.5e1";
    c.offset = QString("-%1").arg(seed);
    c.on = (seed + channel) % 2 == 0;
  }
  device.smoothing = QString::number(seed + 2);
  device.exportMark = seed % 2 == 1;
  return device;
}

TEST_F(SettingsFile, KeepsTheWindowsChoicesTheGraphSettingsTheRangeAndEachFilesSettings) {
  workspace::SettingsFileContent written;
  written.sourceFiles = QStringList{MakeFile("a.txt"), MakeFile("b.txt")};
  // The title mixes a real line feed, a CR and the two characters backslash and n. The written
  // form must keep these apart so they read back unchanged.
  written.chartTitle = "Склад \\ неделя 7\nвторая строка\r\\n";
  written.channel2AxisName = "Влажность, %";
  written.pdfCopy = true;
  workspace::GraphSettings& graph = written.graph;
  graph = {0.5, 1e-3, 1.0 / 24, 30.25, 100, -5.1, 0.1, true, false, false, false};
  written.range = workspace::RangeTexts{"01.02.2018", "09", "05", "00", "03.02.2018", "23", "59", "59"};
  // Devices must read back in the written order. That includes a path not in sourceFiles whose
  // name holds '='.
  written.devices = {EveryDeviceSetting(written.sourceFiles[1], 1), EveryDeviceSetting(written.sourceFiles[0], 2),
                     EveryDeviceSetting(root + "/not loaded=any more.txt", 3)};
  ASSERT_FALSE(workspace::WriteSettingsFile(iniPath, written));

  const workspace::SettingsFileContent read = workspace::ReadSettingsFile(iniPath, programDirectory);
  EXPECT_EQ(read.sourceFiles, written.sourceFiles);
  EXPECT_EQ(read.chartTitle, written.chartTitle);
  EXPECT_EQ(read.channel2AxisName, written.channel2AxisName);
  EXPECT_TRUE(read.pdfCopy);
  EXPECT_EQ(Described(read.graph), Described(written.graph));
  ASSERT_TRUE(read.range);
  EXPECT_TRUE(*read.range == *written.range);
  ASSERT_EQ(read.devices.size(), written.devices.size());
  for (std::size_t i = 0; i < written.devices.size(); ++i)
    EXPECT_EQ(Described(read.devices[i]), Described(written.devices[i]));

  // What an earlier version of the program reads of this file: every line it
  // knows, in its place, and none of the others, which begin with none of
  // its names and stay short enough to be read past.
  const QStringList earlierNames = {"Директория сохранения", "Исходный файл",        "Директория запуска",
                                    "Почта поддержки",       "Пределы и статистика", "Отчёт PDF"};
  const QStringList lines = QString::fromUtf8(ReadRaw()).split("\r\n", Qt::SkipEmptyParts);
  // The title line is the first of the lines outside earlierNames' set. It must not be the very
  // first line.
  const int firstNew = int(lines.indexOf(QRegularExpression("^Заголовок=.*")));
  ASSERT_GT(firstNew, 0);
  for (int i = 0; i < lines.size(); ++i) {
    // Every line stays under RawLineReader's byte limit. From firstNew on, no line may begin with
    // any name in earlierNames.
    EXPECT_LT(lines[i].toUtf8().size(), qsizetype(logfile::RawLineReader::MaxLineBytes));
    if (i < firstNew) continue;
    for (const QString& name : earlierNames) EXPECT_FALSE(lines[i].startsWith(name)) << lines[i].toStdString();
  }
}

TEST_F(SettingsFile, ValuesItCannotTakeLeaveTheDefaults) {
  const QString a = MakeFile("a.txt");
  struct Case {
    const char* what;
    QString lines;
    QString graph;   // Described(graph) expected
    QString device;  // Described(devices[0]) expected, "" for no device
    bool range = false;
  };
  const QString defaults = Described(workspace::GraphSettings{});
  // A device with its path and all fourteen values unset: six for each of the two channels, plus
  // smoothing and exportMark.
  const QString bare = a + " | - | - | - | - | - | - | - | - | - | - | - | - | - | -";
  // Lines with only earlierNames' names, unparsable numbers, a word for a switch, and device lines
  // before any file line all leave the defaults. Marker shape 12, size 500, a word or five-digit
  // colour, and switch value 2 each leave that value unset. A range is kept only when both ends
  // are given and each has a time part.
  const Case cases[] = {
      {"a file of an earlier version", "Исходный файл=" + a + "\r\nОтчёт PDF=1", defaults, ""},
      {"numbers that are not",
       "График: максимум оси 1 канала=nan\nГрафик: цена деления 1 канала=0,5\n"
       "График: ось Время автоматически=да",
       defaults, ""},
      {"a device line before any file", "Маркер 1=3 5 #000000 #FFFFFF\nКанал 1=0", defaults, ""},
      {"marker, colour and switch out of range",
       "Файл=" + a +
           "\nМаркер 1=12 5 #000000 #FFFFFF\nМаркер 2=3 500 #000000 #FFFFFF\nЦвет кривой 1=red\n"
           "Цвет кривой 2=#12345\nКанал 1=2\nВыгрузка=",
       defaults, bare},
      {"one end of the range", "Диапазон с=01.02.2018 9:05:00", defaults, ""},
      {"a range end that is no date and time", "Диапазон с=01.02.2018\nДиапазон по=01.02.2018 9:05:00", defaults, ""},
      {"both ends", "Диапазон с=01.02.2018 9:05:00\nДиапазон по=anything 1:2:3", defaults, "", true},
  };
  for (const Case& c : cases) {
    WriteRaw(c.lines.toUtf8());
    const workspace::SettingsFileContent read = workspace::ReadSettingsFile(iniPath, programDirectory);
    EXPECT_EQ(Described(read.graph), c.graph) << c.what;
    // An empty string stands for "no device read".
    EXPECT_EQ(read.devices.empty() ? QString() : Described(read.devices[0]), c.device) << c.what;
    EXPECT_EQ(bool(read.range), c.range) << c.what;
    // None of these lines may set the title, the channel 2 axis name or the PDF copy.
    EXPECT_FALSE(read.chartTitle || read.channel2AxisName || read.pdfCopy) << c.what;
  }
}

TEST_F(SettingsFile, AValueTooLongForALineIsLeftOutAndTheRestIsRead) {
  workspace::SettingsFileContent written;
  written.devices = {EveryDeviceSetting("/a.txt", 1), EveryDeviceSetting("/b.txt", 2),
                     EveryDeviceSetting("/line\nend.txt", 3)};
  // 70000 copies of U+0416 are two bytes each in UTF-8, 140000 bytes in all, so this curve name
  // cannot fit on a line.
  written.devices[0].channels[0].curveName = QString(70000, QChar(0x416));
  ASSERT_FALSE(workspace::WriteSettingsFile(iniPath, written));
  const workspace::SettingsFileContent read = workspace::ReadSettingsFile(iniPath, programDirectory);
  // The third path holds a line feed, so that device is not read back, leaving two devices.
  ASSERT_EQ(read.devices.size(), 2u) << "no line can name a file whose path holds a line end";
  // The first device is expected to read back as written, minus the curve name that was too long.
  written.devices[0].channels[0].curveName.reset();
  EXPECT_EQ(Described(read.devices[0]), Described(written.devices[0]));
  EXPECT_EQ(Described(read.devices[1]), Described(written.devices[1]));
}

TEST_F(SettingsFile, ListsAtMostAsManyFilesAsTheWorkspaceHoldsEachOnce) {
  // 100 000 lines over 260 files, of which every tenth is gone.
  QStringList files;
  for (int i = 0; i < 260; ++i)
    files << (i % 10 == 3 ? root + QString("/gone-%1.txt").arg(i) : MakeFile(QString("f%1.txt").arg(i)));
  QByteArray lines;
  for (int line = 0; line < 100000; ++line)
    lines += "Исходный файл=" + files[line < 260 ? line : line % 37].toUtf8() + "\r\n";
  WriteRaw(lines);
  const workspace::SettingsFileContent read = workspace::ReadSettingsFile(iniPath, programDirectory);
  const int limit = workspace::Workspace::MaxDevices;
  QStringList existing, gone;
  // Only the first MaxDevices files count. They split in order into kept and missing, and every
  // later file goes to filesPastLimit whether or not it exists.
  for (const QString& file : files.mid(0, limit)) (file.contains("gone") ? gone : existing) << file;
  EXPECT_EQ(read.sourceFiles, existing);
  EXPECT_EQ(read.missingFiles, gone);
  EXPECT_EQ(read.filesPastLimit, files.mid(limit));
}

TEST_F(SettingsFile, ReadsWindows1251) {
  const QString saveDirectory = MakeDirectory("Отчёты");
  // "Директория сохранения=" in Windows-1251, then the directory in Windows-1251.
  QByteArray bytes = "\xC4\xE8\xF0\xE5\xEA\xF2\xEE\xF0\xE8\xFF \xF1\xEE\xF5\xF0\xE0\xED\xE5\xED\xE8\xFF=";
  // The Cyrillic part of the directory is not UTF-8 here, yet the directory read must equal the
  // one made under its UTF-8 name.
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
  // The directory stays in place after the failed write.
  EXPECT_TRUE(QFileInfo(iniPath).isDir());
}

TEST_F(SettingsFile, LivesBesideTheProgramUnlessThatCannotBeWritten) {
  const QString config = root + "/config/Tervika";
  // A program directory that exists is chosen; one that does not exist gives the configuration
  // directory instead.
  EXPECT_EQ(workspace::SettingsFilePath({programDirectory, config}), programDirectory + "/Tervika.ini");
  EXPECT_EQ(workspace::SettingsFilePath({root + "/not-there", config}), config + "/Tervika.ini");
  // The configuration directory is made when the file is first written.
  ASSERT_FALSE(workspace::WriteSettingsFile(config + "/Tervika.ini", workspace::SettingsFileContent{}));
  EXPECT_TRUE(QFileInfo(config + "/Tervika.ini").isFile());
}

}  // namespace
