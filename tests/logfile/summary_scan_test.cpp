/*
 * Tests LoggerFileScan, which reads a logger file into a DeviceSummary: the label, which channels
 * are present, and whether the device has one channel. It also gives the first and last sample
 * time texts, the earliest and latest day counts, and a tag2 text from the data. The parameter
 * cases build files from Head and extra lines. Further tests vary encoding and line ends, damage a
 * byte, cross read blocks, and give a bad time or a missing file.
 */
#include "fixture.h"
#include "logfile/first_line.h"
#include "logfile/label_text_scan.h"
#include "logfile/summary_scan.h"
#include "logfile/panel_scan.h"
#include "logfile/sample_time.h"
#include "logfile/summary_scan.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

const std::string Device = "Устройство - 41 Регистратор температуры и влажности, номер 7A000000123441";
const std::string Saved = "Данные сохранены 16.12.2026 10:15:40";
const std::string Channel1 = "Канал температуры (°C): разрешение 0.0625";
const std::string Channel2 = "Канал данных (): разрешение 0.04";
const std::string Header = "Значения измеренных величин:";

Lines Concat(std::initializer_list<Lines> parts) {
  Lines all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The default head is device, "Ярлык:" heading, label, saved time, both channel lines and the data
// header; cases swap in another device or channel line.
Lines Head(const std::string& device = Device, const std::string& ch1 = Channel1, const std::string& ch2 = Channel2) {
  return {device, "Ярлык:", "Склад 3, стеллаж 2", Saved, ch1, ch2, Header};
}

// A day count of zero stands for no time found and shows as "-", as the case with no data header
// expects.
QString Stamp(double dayCount) {
  return dayCount == 0 ? QStringLiteral("-") : logfile::DayCountToDateTime(dayCount).toString("dd.MM.yyyy hh:mm:ss");
}

// One file per case, with each expected summary field as text and the day counts in Stamp's form.
struct ScanCase {
  const char* name;
  Lines lines;
  const char* label;
  bool channel1, channel2;  // present
  bool oneChannel;
  // A one-channel device's minute-only times gain ":00", while other files keep their text,
  // one-digit fields and "9:05" included; "null" when there is no data header.
  const char* firstTime;
  const char* lastTime;
  // Bounds come from the day counts, not the line order: in the one-channel case the second line
  // is earlier, so earliest and latest swap against firstTime and lastTime.
  const char* earliest;
  const char* latest;
  // The cases expect "" for per-cent data and "(Есть" for an event reading. They expect "°" for a
  // second temperature, and "false" when channel 2 is absent or the device has one channel.
  const char* tag2;
};

void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.name; }

class LoggerFileScanCases : public ::testing::TestWithParam<ScanCase> {};

TEST_P(LoggerFileScanCases, SummaryMatches) {
  const ScanCase& c = GetParam();
  FixtureDir dir;
  logfile::DeviceSummary s = logfile::LoggerFileScan(dir.Write("device.txt", c.lines));
  EXPECT_EQ(s.label, QString::fromUtf8(c.label));
  EXPECT_EQ(s.channel1Present, c.channel1);
  EXPECT_EQ(s.channel2Present, c.channel2);
  EXPECT_EQ(s.oneChannel, c.oneChannel);
  EXPECT_EQ(s.firstTimeText, QString::fromUtf8(c.firstTime));
  EXPECT_EQ(s.lastTimeText, QString::fromUtf8(c.lastTime));
  EXPECT_EQ(Stamp(s.earliest), QString::fromUtf8(c.earliest));
  EXPECT_EQ(Stamp(s.latest), QString::fromUtf8(c.latest));
  EXPECT_EQ(s.tag2, QString::fromUtf8(c.tag2));
}

const Lines HumidityData = {" 16/12/2026 10:00:00 - 21.5 °C  45.0 %", " 16/12/2026 10:10:00 - 21.6 °C  45.2 %",
                            " 16/12/2026 10:20:00 - 21.4 °C   46.1 %"};

// The label heading needs its colon: "Ярлык" alone is five characters, too short to be read, and
// gives no label. Short label lines such as "Кл.4" and "12345" are passed over. "Устройство - 21"
// and absent-channel lines change nothing outside the description. "отсутствует" anywhere in the
// channel 2 line marks it absent.
INSTANTIATE_TEST_SUITE_P(
    Reader, LoggerFileScanCases,
    ::testing::Values(
        ScanCase{"humidity", Concat({Head(), HumidityData}), "Склад 3, стеллаж 2", true, true, false,
                 "16/12/2026 10:00:00", "16/12/2026 10:20:00", "16.12.2026 10:00:00", "16.12.2026 10:20:00", ""},
        ScanCase{
            "event",
            Concat({Head(), {" 16/12/2026 10:00:00 - 21.5 °C  1 (Есть)", " 16/12/2026 10:10:00 - 21.5 °C  0 (Нет)"}}),
            "Склад 3, стеллаж 2", true, true, false, "16/12/2026 10:00:00", "16/12/2026 10:10:00",
            "16.12.2026 10:00:00", "16.12.2026 10:10:00", "(Есть"},
        ScanCase{"second temperature channel", Concat({Head(), {" 16/12/2026 10:00:00 - 21.5 °C  19.8 °C"}}),
                 "Склад 3, стеллаж 2", true, true, false, "16/12/2026 10:00:00", "16/12/2026 10:00:00",
                 "16.12.2026 10:00:00", "16.12.2026 10:00:00", "°"},
        ScanCase{"channel 1 absent: the tag comes from the only field",
                 Concat({Head(Device, "Канал температуры: отсутствует"), {" 16/12/2026 10:00:00 - 1 (Есть)"}}),
                 "Склад 3, стеллаж 2", false, true, false, "16/12/2026 10:00:00", "16/12/2026 10:00:00",
                 "16.12.2026 10:00:00", "16.12.2026 10:00:00", "(Есть"},
        ScanCase{
            "channel 2 absent, the word anywhere in the line",
            Concat({Head(Device, Channel1, "Канал данных (датчик отсутствует)"), {" 16/12/2026 10:00:00 - 21.5 °C"}}),
            "Склад 3, стеллаж 2", true, false, false, "16/12/2026 10:00:00", "16/12/2026 10:00:00",
            "16.12.2026 10:00:00", "16.12.2026 10:00:00", "false"},
        ScanCase{"one-channel device: minute resolution",
                 Concat({Head("Устройство - 21 Регистратор температуры", Channel1, "Канал данных ()"),
                         {" 16/12/2026 09:59 - 21.5 °C", " 15/12/2026 23:01 - 21.7 °C"}}),
                 "Склад 3, стеллаж 2", true, false, true, "16/12/2026 09:59:00", "15/12/2026 23:01:00",
                 "15.12.2026 23:01:00", "16.12.2026 09:59:00", "false"},
        ScanCase{"'Устройство - 21' after the description has started changes nothing",
                 Concat({{Device, "Ярлык:", "Склад 3, стеллаж 2", Saved, "Устройство - 21"},
                         {Channel1, Channel2, Header},
                         HumidityData}),
                 "Склад 3, стеллаж 2", true, true, false, "16/12/2026 10:00:00", "16/12/2026 10:20:00",
                 "16.12.2026 10:00:00", "16.12.2026 10:20:00", ""},
        ScanCase{"short label lines are passed over",
                 Concat({{Device, "Ярлык:", "", "Кл.4", "12345", "Морозильная камера"}, {Saved, Header}, HumidityData}),
                 "Морозильная камера", true, true, false, "16/12/2026 10:00:00", "16/12/2026 10:20:00",
                 "16.12.2026 10:00:00", "16.12.2026 10:20:00", ""},
        ScanCase{"alternative data header, no label heading",
                 Concat({{Device, Saved, Channel1, Channel2, "Значения температуры"}, HumidityData}), "", true, true,
                 false, "16/12/2026 10:00:00", "16/12/2026 10:20:00", "16.12.2026 10:00:00", "16.12.2026 10:20:00", ""},
        ScanCase{"a heading of five characters is too short to be read",
                 Concat({{Device, "Ярлык", "Склад 3, стеллаж 2", Saved, Header}, HumidityData}), "", true, true, false,
                 "16/12/2026 10:00:00", "16/12/2026 10:20:00", "16.12.2026 10:00:00", "16.12.2026 10:20:00", ""},
        ScanCase{"no data header",
                 {Device, "Ярлык:", "Склад 3, стеллаж 2", Saved, Channel1, Channel2},
                 "Склад 3, стеллаж 2",
                 true,
                 true,
                 false,
                 "null",
                 "",
                 "-",
                 "-",
                 ""},
        ScanCase{"short and empty data lines are ignored",
                 Concat({Head(),
                         {"", " 16/12/2026 10:00:00 - 21.5 °C  45.0 %", "  x", " 17/12/2026 08:00:00 - 21.5 °C  45.0 %",
                          ""}}),
                 "Склад 3, стеллаж 2", true, true, false, "16/12/2026 10:00:00", "17/12/2026 08:00:00",
                 "16.12.2026 10:00:00", "17.12.2026 08:00:00", ""},
        ScanCase{"one-digit date and time fields",
                 Concat({Head(), {" 1/12/2026 8:00:00 - 21.5 °C  45.0 %", " 2/12/2026 9:05 - 21.5 °C  45.0 %"}}),
                 "Склад 3, стеллаж 2", true, true, false, "1/12/2026 8:00:00", "2/12/2026 9:05", "01.12.2026 08:00:00",
                 "02.12.2026 09:05:00", ""},
        ScanCase{"absent channel lines before 'Данные сохранены' do not count",
                 Concat({{Device, "Канал данных: отсутствует", "Ярлык:", "Склад 3, стеллаж 2", Saved, Header},
                         HumidityData}),
                 "Склад 3, стеллаж 2", true, true, false, "16/12/2026 10:00:00", "16/12/2026 10:20:00",
                 "16.12.2026 10:00:00", "16.12.2026 10:20:00", ""}),
    [](const ::testing::TestParamInfo<ScanCase>& info) { return "case" + std::to_string(info.index); });

// The same file in every encoding and line end gives the same summary;
// characters, not bytes, are counted (a non-ASCII leading character).
TEST(LoggerFileScan, EncodingsAndLineEndsAgree) {
  // The "•" takes the leading space's place: it is one byte in Windows-1251 and three in UTF-8,
  // yet the time must be found at the same character position.
  Lines lines =
      Concat({Head(), {"•16/12/2026 10:00:00 - 21.5 °C  1 (Есть)", "•16/12/2026 11:00:00 - 21.5 °C  0 (Нет)"}});
  FixtureDir dir;
  struct Variant {
    FileEncoding encoding;
    LineEnd end;
  };
  for (auto v : {Variant{FileEncoding::Windows1251, LineEnd::CrLf}, Variant{FileEncoding::Windows1251, LineEnd::Lf},
                 Variant{FileEncoding::Utf8, LineEnd::CrLf}, Variant{FileEncoding::Utf8WithBom, LineEnd::Lf},
                 Variant{FileEncoding::Windows1251, LineEnd::Cr}, Variant{FileEncoding::Utf8WithBom, LineEnd::Cr}}) {
    logfile::DeviceSummary s = logfile::LoggerFileScan(dir.Write("v.txt", lines, v.encoding, v.end));
    // Encoding times ten plus line end gives each variant its own trace number, so a failure names
    // the variant.
    SCOPED_TRACE(int(v.encoding) * 10 + int(v.end));
    EXPECT_EQ(s.label, QStringLiteral("Склад 3, стеллаж 2"));
    EXPECT_EQ(s.firstTimeText, QStringLiteral("16/12/2026 10:00:00"));
    EXPECT_EQ(s.lastTimeText, QStringLiteral("16/12/2026 11:00:00"));
    EXPECT_EQ(s.tag2, QStringLiteral("(Есть"));
    EXPECT_EQ(Stamp(s.latest), QStringLiteral("16.12.2026 11:00:00"));
  }
}

// A UTF-8 file with one damaged byte stays UTF-8: the byte becomes U+FFFD
// and everything else is read. A Windows-1251 file whose Cyrillic happens to
// hold a valid UTF-8 pair ("Рё") stays Windows-1251.
TEST(LoggerFileScan, DamagedUtf8StaysUtf8) {
  FixtureDir dir;
  Lines lines = Concat({Head(), {HumidityData[0]}});
  // The label gets one byte that cannot stand alone in UTF-8, while every other line stays valid
  // UTF-8.
  lines[2] = "Склад \xE9 3";
  const QString damaged = dir.Write("damaged.txt", lines, FileEncoding::Utf8);
  EXPECT_TRUE(logfile::IsLoggerFile(damaged));
  logfile::DeviceSummary s = logfile::LoggerFileScan(damaged);
  EXPECT_EQ(s.label, QStringLiteral("Склад \uFFFD 3"));
  EXPECT_EQ(s.firstTimeText, QStringLiteral("16/12/2026 10:00:00"));
  EXPECT_EQ(logfile::DevicePanelScan(damaged).channel1Line, QString::fromStdString(Channel1));

  lines[2] = "Рёв склада";
  const QString cp1251 = dir.Write("cp1251.txt", lines, FileEncoding::Windows1251);
  EXPECT_EQ(logfile::LoggerFileScan(cp1251).label, QStringLiteral("Рёв склада"));
}

// Data beyond one read block: the last line and the bounds still come out right.
TEST(LoggerFileScan, LargeFileAcrossReadBlocks) {
  // There is one line per minute from 01/12/2026 00:00. The last, i = 19999, is day 1 + 19999/1440
  // = 14, hour 333 % 24 = 21 and minute 19, hence 14/12/2026 21:19:00.
  Lines lines = Head();
  for (int i = 0; i < 20000; ++i) {
    int minutes = i;
    char buf[80];
    std::snprintf(buf, sizeof buf, " %02d/12/2026 %02d:%02d:00 - 21.5 °C  45.0 %%", 1 + minutes / 1440,
                  minutes / 60 % 24, minutes % 60);
    lines.push_back(buf);
  }
  FixtureDir dir;
  logfile::DeviceSummary s = logfile::LoggerFileScan(dir.Write("big.txt", lines));
  EXPECT_EQ(s.firstTimeText, QStringLiteral("01/12/2026 00:00:00"));
  EXPECT_EQ(s.lastTimeText, QStringLiteral("14/12/2026 21:19:00"));
  EXPECT_EQ(Stamp(s.earliest), QStringLiteral("01.12.2026 00:00:00"));
  EXPECT_EQ(Stamp(s.latest), QStringLiteral("14.12.2026 21:19:00"));
}

// A UTF-8 character split between two read blocks keeps the file UTF-8.
TEST(LoggerFileScan, Utf8CharacterAcrossReadBlocks) {
  std::string line = "x";  // every "ж" then starts at an odd offset; blocks end at even ones
  for (int i = 0; i < 999; ++i) line += "ж";
  std::string text;
  for (int i = 0; i < 300; ++i) text += line + "\n";
  FixtureDir dir;
  // Each line is 1 + 999*2 = 1999 bytes plus LF, so 300 lines fill 600000 bytes before the label
  // heading near the end.
  QString path = dir.WriteBytes("long.txt", text + "Ярлык:\nМетка склада\n");
  EXPECT_EQ(logfile::LoggerFileScan(path).label, QStringLiteral("Метка склада"));
  // Index 299 is the last long line; it must decode back to the written text, with no character
  // lost where a block ends.
  EXPECT_EQ(logfile::LabelTextScan(path).value(299), QString::fromStdString(line));
}

TEST(LoggerFileScan, BadSampleTimeNamesFileLineAndText) {
  FixtureDir dir;
  for (const char* bad : {" 32/13/2018 10:10:00 - 21.5 °C  45.0 %", "•32/13/2018 10:10:00 - 21.5 °C  45.0 %"}) {
    QString path = dir.Write("bad.txt", Concat({Head(), {HumidityData[0], bad}}));
    try {
      logfile::LoggerFileScan(path);
      FAIL() << "no error for " << bad;
    } catch (const logfile::LogFileError& e) {
      EXPECT_EQ(e.Message(),
                QStringLiteral("Файл %1, строка 9: \"32/13/2018 10:10:00\" не является датой и временем").arg(path));
    }
  }
}

TEST(LoggerFileScan, UnreadableFileNamesFileAndReason) {
  FixtureDir dir;
  // Appending to a written file's path gives a name in the fixture directory that no file has.
  QString missing = dir.Write("x.txt", {}) + ".missing";
  // The unary plus turns each captureless lambda into a function pointer, so the braced list has
  // one element type.
  for (auto scan :
       {+[](const QString& p) { logfile::LoggerFileScan(p); }, +[](const QString& p) { logfile::DevicePanelScan(p); },
        +[](const QString& p) { logfile::LabelTextScan(p); }, +[](const QString& p) { logfile::IsLoggerFile(p); }}) {
    try {
      scan(missing);
      FAIL() << "no error";
    } catch (const logfile::LogFileError& e) {
      EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Не удаётся открыть файл ") + missing + ": ")) << e.what();
      // The length check makes sure a reason of at least two characters follows ": ", so the
      // message does not end at the path.
      EXPECT_GT(e.Message().size(), QStringLiteral("Не удаётся открыть файл ").size() + missing.size() + 3);
    }
  }
}

}  // namespace
