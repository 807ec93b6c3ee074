/*
 * Checks the line-level readers. LabelTextScan returns a file's decoded lines up to the data
 * header. IsLoggerFile judges a file by its first line alone. LogFileLines numbers lines from 1
 * and names the file and line in its date errors. The last test holds the direct UTF-16 decoder to
 * what DecodeLine followed by ToQString gives.
 */
#include "fixture.h"
#include "logfile/encoding.h"
#include "logfile/first_line.h"
#include "logfile/label_text_scan.h"
#include "logfile/logfile.h"
#include "logfile/logfile_lines.h"

#include <gtest/gtest.h>

namespace {

TEST(LabelTextScan, StopsAtTheDataHeader) {
  FixtureDir dir;
  QString path = dir.Write("label.txt", {"Устройство - 41", "Ярлык", "", "Склад 3", "Значения температуры",
                                         "Значения измеренных величин:", " 16/12/2026 10:00:00 - 21.5 °C"});
  // The header line and the data after it are left out; the other header, "Значения температуры",
  // does not stop this scan and comes back as plain text.
  EXPECT_EQ(logfile::LabelTextScan(path),
            QStringList({"Устройство - 41", "Ярлык", "", "Склад 3", "Значения температуры"}));
}

TEST(LabelTextScan, WithoutDataHeaderReturnsEveryLine) {
  FixtureDir dir;
  // CRLF and a lone LF each end one line, the empty line between them stays as an empty string,
  // and the last line needs no line end.
  QString path = dir.WriteBytes("nohead.txt", ToWindows1251("Устройство - 41\r\n\r\nЯрлык\nконец"));
  EXPECT_EQ(logfile::LabelTextScan(path), QStringList({"Устройство - 41", "", "Ярлык", "конец"}));
}

TEST(IsLoggerFile, FirstLineDecides) {
  FixtureDir dir;
  struct Case {
    std::string bytes;
    bool expected;
  };
  // The first line decides. A device line with a dash passes, even with 5000 bytes of tail. It
  // fails without the dash, when another line comes first, or when the file is empty.
  for (const Case& c :
       {Case{ToWindows1251("Устройство - 41 Регистратор\r\nЯрлык\r\n"), true},
        Case{"\xEF\xBB\xBF"
             "Устройство - 21\n",
             true},
        Case{ToWindows1251("Ярлык\r\nУстройство - 41\r\n"), false}, Case{ToWindows1251("Устройство 41\r\n"), false},
        Case{ToWindows1251("Устройство - 41 " + std::string(5000, 'x') + "\r\n"), true}, Case{"", false}}) {
    EXPECT_EQ(logfile::IsLoggerFile(dir.WriteBytes("f.txt", c.bytes)), c.expected) << c.bytes;
  }
}

TEST(LogFileLines, NumbersAndDecodesLines) {
  FixtureDir dir;
  logfile::LogFileLines lines(dir.WriteBytes("lines.txt", ToWindows1251("Устройство\r\n\r\nвторая\nпоследняя")));
  QStringList texts;
  std::vector<long> numbers;
  while (lines.Next()) {
    texts << lines.Text();
    numbers.push_back(lines.LineNumber());
  }
  EXPECT_EQ(texts, QStringList({"Устройство", "", "вторая", "последняя"}));
  EXPECT_EQ(numbers, (std::vector<long>{1, 2, 3, 4}));
  try {
    lines.SampleTime(u"31/02/2026 10:00");
    FAIL();
  } catch (const logfile::LogFileError& e) {
    EXPECT_EQ(e.Message(),
              QStringLiteral("Файл %1, строка 4: \"31/02/2026 10:00\" не является датой и временем").arg(lines.Path()));
  }
}

// The export's lines go straight to UTF-16; they must read as the scans'
// decoding reads them: every Windows-1251 byte, UTF-8 with damaged bytes,
// characters beyond the basic plane, ASCII.
TEST(LogFileLines, DecodingStraightToUtf16ReadsAsTheScans) {
  using namespace logfile;
  std::string everyByte;
  // Bytes 1 to 255 give every Windows-1251 code, and read as UTF-8 they also include stray and
  // unfinished sequences.
  for (int b = 1; b < 256; ++b) everyByte += char(b);
  const std::pair<std::string, TextEncoding> cases[] = {
      {everyByte, TextEncoding::Windows1251},
      {everyByte, TextEncoding::Utf8},
      {" 01/02/2018 00:00:00 - 20.5 \xC2\xB0"
       "C  40.0 %",
       TextEncoding::Utf8},
      {"\xF0\x9F\x98\x80 \xE2\x82 \xED\xA0\x80 end", TextEncoding::Utf8},
      {"plain ASCII line of some length, longer than thirty-two bytes", TextEncoding::Utf8},
      {"", TextEncoding::Windows1251},
  };
  for (const auto& [bytes, encoding] : cases)
    EXPECT_EQ(DecodeLineToQString(bytes.data(), bytes.size(), encoding),
              ToQString(DecodeLine(bytes.data(), bytes.size(), encoding)))
        << bytes;
}

}  // namespace
