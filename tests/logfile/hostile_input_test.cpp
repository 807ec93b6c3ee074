// Files an unlucky user or an attacker may hand the reader: special files,
// names that are not UTF-8, endless lines, control characters.
#include "fixture.h"
#include "logfile/file_name.h"
#include "logfile/first_line.h"
#include "logfile/label_text_scan.h"
#include "logfile/logfile.h"
#include "logfile/panel_scan.h"
#include "logfile/raw_lines.h"
#include "logfile/summary_scan.h"

#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using Scan = std::function<void(const QString&)>;

const std::vector<std::pair<const char*, Scan>> kScans = {
    {"IsLoggerFile", [](const QString& p) { logfile::IsLoggerFile(p); }},
    {"LoggerFileScan", [](const QString& p) { logfile::LoggerFileScan(p); }},
    {"DevicePanelScan", [](const QString& p) { logfile::DevicePanelScan(p); }},
    {"LabelTextScan", [](const QString& p) { logfile::LabelTextScan(p); }},
};

// The message of the LogFileError a scan raises, or "" when it raises none.
QString ErrorOf(const Scan& scan, const QString& path) {
  try {
    scan(path);
  } catch (const logfile::LogFileError& e) {
    return e.Message();
  }
  return QString();
}

const std::string kFile =
    "Устройство - 41\r\nЯрлык:\r\nСклад 3, стеллаж 2\r\nЗначения измеренных величин:\r\n"
    " 16/12/2026 10:00:00 - 21.5 °C  45.0 %\r\n";

// A named pipe would block the scan for ever, a directory reads as nothing:
// each is refused at once, naming what it is.
TEST(HostileInput, SpecialFilesAreRefused) {
  QTemporaryDir dir;
  const QString pipe = dir.filePath("pipe.txt");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  for (const auto& [name, scan] : kScans) {
    EXPECT_EQ(ErrorOf(scan, pipe),
              QStringLiteral("Файл %1 не прочитан: это именованный канал, а не файл регистратора").arg(pipe))
        << name;
    EXPECT_EQ(ErrorOf(scan, dir.path()),
              QStringLiteral("Файл %1 не прочитан: это каталог, а не файл регистратора").arg(dir.path()))
        << name;
  }
}

// Any byte string is a file name: the name of an old archive's file in
// Windows-1251 is read, not reported missing.
TEST(HostileInput, FileNamesThatAreNotUtf8) {
  for (const QByteArray& bytes : {QByteArray("\xC4\xE0\xED\xED\xFB\xE5.txt"), QByteArray("a\xFF\xFE\xED\xA0\x80.txt"),
                                  QByteArray("Данные.txt"), QByteArray("\xF0\x9F\x98\x80\xF0\x9F.txt")})
    EXPECT_EQ(logfile::FileNameBytes(logfile::FileNameFromBytes(bytes)), bytes) << bytes.toHex().constData();

  QTemporaryDir dir;
  const QByteArray path = QFile::encodeName(dir.path()) + "/\xC4\xE0\xED\xED\xFB\xE5.txt";
  std::ofstream(path.constData(), std::ios::binary) << ToWindows1251(kFile);
  const QString name = logfile::FileNameFromBytes(path);
  EXPECT_TRUE(logfile::RegularFileExistsAt(name));
  EXPECT_TRUE(logfile::IsLoggerFile(name));
  EXPECT_EQ(logfile::LoggerFileScan(name).label, QStringLiteral("Склад 3, стеллаж 2"));
}

// A line longer than any logger writes is refused with the line's number,
// for every scan, on a file and in memory; one just inside the limit is read.
TEST(HostileInput, OverlongLineIsRefused) {
  FixtureDir dir;
  const std::string longest(logfile::RawLineReader::MaxLineBytes, 'x');
  const std::string tooLong = longest + "x";
  EXPECT_EQ(logfile::LabelTextScan(dir.WriteBytes("ok.txt", "Ярлык\n" + longest + "\n")).value(1).size(),
            qsizetype(longest.size()));
  for (const std::string& end : {std::string("\r\n"), std::string()}) {
    const std::string bytes = "Устройство - 41\n" + tooLong + end + "next\n";
    const QString path = dir.WriteBytes("long.txt", bytes);
    const QString expected = QStringLiteral("Файл %1, строка 2: строка длиннее 65536 байт; это не файл регистратора");
    for (const auto& [name, scan] : kScans) {
      if (std::string(name) == "IsLoggerFile") continue;  // reads the first line only
      EXPECT_EQ(ErrorOf(scan, path), expected.arg(path)) << name;
    }
    const logfile::LoggerFileBytes memory{bytes.data(), bytes.size(), QStringLiteral("memory")};
    EXPECT_EQ(ErrorOf([&](const QString&) { logfile::LoggerFileScan(memory); }, QString()), expected.arg("memory"));
  }
}

// A NUL in the file does not cut the message that quotes it.
TEST(HostileInput, MessageKeepsTextAfterNul) {
  FixtureDir dir;
  const std::string bad = std::string(" 16/12/2026 1\0:00:00 - 21.5 °C  45.0 %", 38);
  const QString path = dir.WriteBytes("nul.txt", ToWindows1251(kFile) + bad + "\r\n");
  const QString message = ErrorOf([](const QString& p) { logfile::LoggerFileScan(p); }, path);
  EXPECT_TRUE(message.endsWith(QStringLiteral(":00:00\" не является датой и временем"))) << message.toStdString();
}

// The bytes in memory read as the same bytes in a file.
TEST(HostileInput, BytesInMemoryReadAsTheFile) {
  FixtureDir dir;
  const std::string bytes = "\xEF\xBB\xBF" + kFile + "\r\n";
  const QString path = dir.WriteBytes("f.txt", bytes);
  const logfile::LoggerFileBytes memory{bytes.data(), bytes.size(), path};
  EXPECT_EQ(logfile::IsLoggerFile(memory), logfile::IsLoggerFile(path));
  EXPECT_EQ(logfile::LoggerFileScan(memory).lastTimeText, logfile::LoggerFileScan(path).lastTimeText);
  EXPECT_EQ(logfile::LoggerFileScan(memory).label, QStringLiteral("Склад 3, стеллаж 2"));
  EXPECT_EQ(logfile::DevicePanelScan(memory).firstDataLine, logfile::DevicePanelScan(path).firstDataLine);
  EXPECT_EQ(logfile::LabelTextScan(memory), logfile::LabelTextScan(path));
}

}  // namespace
