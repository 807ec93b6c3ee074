/*
 * Tests how a logger's export file becomes numeric columns: which channels the header declares,
 * which lines count as data, and how BuildDeviceColumns turns the lines inside the visualised
 * range into serial times and channel values. Values go through the coefficients, relative scaling
 * and smoothing, and every error names the file, the line and the fault. Build keeps the order the
 * code needs: the file's bytes are held in memory as UTF-8, decoded through RawLineReader into
 * LogFileLines, the header is read from those same lines, and only then are the columns built,
 * with a Russian locale whose decimal separator is a comma.
 */
#include "export/device_columns.h"
#include "export/export_error.h"
#include "export/export_file.h"
#include "logfile/logfile.h"
#include "logfile/logfile_lines.h"
#include "logfile/raw_lines.h"
#include "logfile/sample_time.h"

#include <QRegularExpression>
#include "qt_printers.h"

#include <gtest/gtest.h>

using namespace export_;

namespace {

// Five samples cross midnight from 31/01 to 01/02, with a blank line among them and a negative
// value in each channel.
const QStringList kTwoChannelFile = {
    "Устройство - 23 (DS1923)",
    "Ярлык:",
    "Склад 4, стеллаж 2",
    "Данные сохранены 03.02.2018",
    "Канал температуры (°C)",
    "Канал данных ()",
    "Значения измеренных величин:",
    " 31/01/2018 23:00:00 - 20.5 °C  40.0 %",
    " 01/02/2018 00:00:00 - 21.25 °C  50.0 %",
    "",
    " 01/02/2018 01:00:00 - -1.5 °C  80.0 %",
    " 01/02/2018 02:00:00 - 22.0 °C  -10 %",
    " 01/02/2018 03:00:00 - 23.0 °C  60 %",
};

ExportLocale Russian() { return {QLocale(QLocale::Russian, QLocale::Russia), ',', "dd.MM.yyyy", "HH:mm:ss"}; }

// Splits both ends on spaces and colons into eight fields, a date, hour, minute and second per
// end, as ParseVisualisedRange takes them. For example, "01.02.2018 0:00:00" becomes "01.02.2018",
// "0", "00", "00".
VisualisedRange Range(const char* from, const char* to) {
  const QStringList parts = (QString(from) + " " + to).split(QRegularExpression("[ :]"));
  return ParseVisualisedRange({parts[0], parts[1], parts[2], parts[3], parts[4], parts[5], parts[6], parts[7]});
}

// A range from 2000 to 2030 holds every sample these tests use.
VisualisedRange All() { return Range("01.01.2000 0:00:00", "01.01.2030 0:00:00"); }

// The lines as a UTF-8 file in memory.
struct FileInMemory {
  // File() hands out a pointer into bytes, so this object must outlive any reader made from it.
  explicit FileInMemory(const QStringList& lines) : bytes(lines.join('\n').toUtf8()) {}
  logfile::LoggerFileBytes File() const { return {bytes.constData(), std::size_t(bytes.size()), "/data/a.txt"}; }
  QByteArray bytes;
};

DeviceColumns Build(const QStringList& lines, const DeviceChannelSettings& settings = {}, const VisualisedRange& range = All(),
                    const ExportLocale& locale = Russian()) {
  const FileInMemory file(lines);
  const logfile::LoggerFileBytes bytes = file.File();
  logfile::RawLineReader reader(bytes.data, bytes.size, bytes.name);
  logfile::LogFileLines fileLines(reader, reader.PrepareDecoding());
  const ExportFileHeader header = ReadExportHeader(fileLines);
  return BuildDeviceColumns(fileLines, header, range, settings, locale);
}

// The optional is dereferenced unchecked, so only well-formed times are passed.
double Time(const char* sampleTime) { return *logfile::TryParseSampleTime(QString::fromUtf8(sampleTime)); }

// Returns the ExportError's message, or "no error" when the build succeeds.
QString Failure(const QStringList& lines, const DeviceChannelSettings& settings = {}) {
  try {
    Build(lines, settings);
  } catch (const ExportError& e) {
    return e.Message();
  }
  return "no error";
}

}  // namespace

TEST(ExportFile, ChannelsAndDataLinesAsTheExportSeesThem) {
  const struct {
    QStringList lines;
    bool channel1, channel2;
    int dataLines;
  } cases[] = {
      {kTwoChannelFile, true, true, 5},
      {{"Устройство - 21 (DS1921)", "Ярлык:", "Склад", "Значения температуры", " 01/02/2018 10:00 - 20.0 °C  7 %"},
       true,
       false,
       1},
      {{"Устройство - 23", "Ярлык:", "Устройство - 21", "Значения измеренных величин:"}, true, true, 0},
      {{"Устройство - 23", "Данные сохранены", "Канал температуры отсутствует", "Канал данных (%)",
        "Значения измеренных величин:", " 01/02/2018 10:00:00 - 45 %"},
       false,
       true,
       1},
      {{"Устройство - 23", "Канал данных: отсутствует", "Значения измеренных величин:", "  ", "\t"}, true, false, 0},
      {{"Устройство - 23", " 01/02/2018 10:00:00 - 45 %"}, true, true, 0},
  };
  for (const auto& c : cases) {
    const ExportFileHeader header = ScanExportHeader(c.lines);
    EXPECT_EQ(header.channel1Present, c.channel1) << c.lines.join('|').toStdString();
    EXPECT_EQ(header.channel2Present, c.channel2) << c.lines.join('|').toStdString();
    const FileInMemory file(c.lines);
    const logfile::LoggerFileBytes bytes = file.File();
    logfile::RawLineReader reader(bytes.data, bytes.size, bytes.name);
    logfile::LogFileLines lines(reader, reader.PrepareDecoding());
    DeviceColumnsBuilder builder("/data/a.txt", ReadExportHeader(lines), All(), {}, Russian());
    // The lines are read from the start, up to one block of sample rows.
    builder.Read(lines, 0, kSampleRowsPerBlock);
    EXPECT_EQ(builder.DataLines(), c.dataLines) << c.lines.join('|').toStdString();
  }
}

TEST(DeviceColumns, ReadingEndsAtTheLimitItWasGiven) {
  // Five lines in range, then a line whose time is no date: a read past the
  // limit would end on it instead.
  QStringList lines = kTwoChannelFile;
  lines << " 32/13/2018 04:00:00 - 23.0 °C  60 %";
  const auto build = [&](qint64 maxSamples, const VisualisedRange& range) {
    const FileInMemory file(lines);
    const logfile::LoggerFileBytes bytes = file.File();
    logfile::RawLineReader reader(bytes.data, bytes.size, bytes.name);
    logfile::LogFileLines fileLines(reader, reader.PrepareDecoding());
    const ExportFileHeader header = ReadExportHeader(fileLines);
    BuildDeviceColumns(fileLines, header, range, {}, Russian(), maxSamples);
  };
  const auto fault = [&](qint64 maxSamples, const VisualisedRange& range) {
    try {
      build(maxSamples, range);
    } catch (const ExportError& e) {
      return e.Message();
    }
    return QString();
  };
  // Five samples lie in range, but the limit allows four, so the fifth is reported as a file
  // changed since loading.
  EXPECT_EQ(fault(4, All()),
            "Файл /data/a.txt изменился после загрузки: в визуализируемом диапазоне в нём теперь больше отсчётов, "
            "чем вмещает лист «Данные» (4). Загрузите его заново.");
  // With room for all five, the reading goes on to the invalid date and fails there.
  EXPECT_TRUE(fault(5, All()).contains("32/13/2018")) << fault(5, All()).toStdString();
  // Only the lines in range count.
  EXPECT_TRUE(fault(2, Range("01.02.2018 0:00:00", "01.02.2018 1:00:00")).contains("32/13/2018"));
}

TEST(DeviceColumns, TimesAndRoundedValuesAsNumbers) {
  const DeviceColumns columns = Build(kTwoChannelFile);
  EXPECT_EQ(columns.times,
            (std::vector<double>{Time("31/01/2018 23:00:00"), Time("01/02/2018 00:00:00"), Time("01/02/2018 01:00:00"),
                                 Time("01/02/2018 02:00:00"), Time("01/02/2018 03:00:00")}));
  // Values keep their decimals as written, so 21.25 stays 21.25.
  EXPECT_EQ(columns.channel1, (std::vector<double>{20.5, 21.25, -1.5, 22, 23}));
  EXPECT_EQ(columns.channel2, (std::vector<double>{40, 50, 80, -10, 60}));
}

// Samples exactly at 00:00 and 02:00 are kept, so both ends of the range count. A range with no
// samples gives empty columns.
TEST(DeviceColumns, RangeKeepsBothEnds) {
  const DeviceColumns columns = Build(kTwoChannelFile, {}, Range("01.02.2018 0:00:00", "01.02.2018 02:00:00"));
  EXPECT_EQ(columns.times, (std::vector<double>{Time("01/02/2018 00:00:00"), Time("01/02/2018 01:00:00"),
                                                Time("01/02/2018 02:00:00")}));
  EXPECT_EQ(columns.channel1.size(), 3u);
  const DeviceColumns none = Build(kTwoChannelFile, {}, Range("01.03.2018 0:00:00", "01.04.2018 0:00:00"));
  EXPECT_TRUE(none.times.empty());
  EXPECT_TRUE(none.channel1.empty());
  EXPECT_TRUE(none.channel2.empty());
}

TEST(DeviceColumns, CoefficientsRelativeScalingAndSmoothing) {
  DeviceChannelSettings settings;
  settings.a = "2";
  settings.b = "0.5";  // typed with a full stop, read with the comma locale
  settings.c = "0,5";
  settings.d = "1";
  DeviceColumns columns = Build(kTwoChannelFile, settings);
  // 2 × 20.5 + 0.5 = 41.5 for channel 1. Channel 2 gets c·x + d, for example 0.5 × 40 + 1 = 21.
  EXPECT_EQ(columns.channel1.front(), 41.5);
  EXPECT_EQ(columns.channel2, (std::vector<double>{21, 26, 41, -4, 31}));

  settings.relative = true;  // largest value 41 becomes 100, each rounded to eight digits
  columns = Build(kTwoChannelFile, settings);
  // Each value is scaled as 100 × v / 41: 21 becomes 51.219512, and −4 becomes −9.7560976 after
  // rounding.
  EXPECT_EQ(columns.channel2, (std::vector<double>{51.219512, 63.414634, 100, -9.7560976, 75.609756}));

  settings = {};
  settings.smoothing = "0.5";  // s(i) = 0.5 x(i) + 0.5 s(i-1), from the rounded values
  columns = Build(kTwoChannelFile, settings);
  // 40, then 0.5·50 + 0.5·40 = 45, then 0.5·80 + 0.5·45 = 62.5, then 0.5·(−10) + 0.5·62.5 = 26.25,
  // and so on.
  EXPECT_EQ(columns.channel2, (std::vector<double>{40, 45, 62.5, 26.25, 43.125}));
  settings.smoothing = "0";
  // A weight of 0 ignores every new value, so the first one is repeated throughout.
  EXPECT_EQ(Build(kTwoChannelFile, settings).channel2, std::vector<double>(5, 40));

  settings.smoothing = "0.3";  // the previous value is taken rounded to eight digits
  columns = Build({"Устройство - 23", "Значения измеренных величин:", " 01/02/2018 00:00:00 - 1 °C  1 %",
                   " 01/02/2018 00:01:00 - 1 °C  0 %", " 01/02/2018 00:02:00 - 1 °C  0 %",
                   " 01/02/2018 00:03:00 - 1 °C  0.0000001 %"},
                  settings);
  // 1, then 0.7·1 = 0.7, then 0.7·0.7 = 0.49, then 0.3·1e−7 + 0.7·0.49 = 0.34300003.
  EXPECT_EQ(columns.channel2, (std::vector<double>{1, 0.7, 0.49, 0.34300003}));
}

TEST(DeviceColumns, RelativeScalingLeavesAZeroMaximumAlone) {
  DeviceChannelSettings settings;
  settings.relative = true;
  const DeviceColumns columns =
      Build({"Устройство - 23", "Значения измеренных величин:", " 01/02/2018 00:00:00 - 1 °C  0 %",
             " 01/02/2018 00:01:00 - 1 °C  -2 %"},
            settings);
  // A largest value of 0 leaves the values unscaled rather than dividing by zero.
  EXPECT_EQ(columns.channel2, (std::vector<double>{0, -2}));
}

TEST(DeviceColumns, ChannelsSwitchedOffOrAbsentGiveNoValues) {
  DeviceChannelSettings settings;
  settings.channel1On = false;
  // With channel 1 off, coefficient a is never parsed, so its bad text raises no error.
  settings.a = "not a number";  // an unused coefficient is never read
  DeviceColumns columns = Build(kTwoChannelFile, settings);
  EXPECT_TRUE(columns.channel1.empty());
  EXPECT_EQ(columns.channel2.size(), 5u);

  // A one-channel device never gets channel-2 values, whatever its lines carry.
  columns = Build({"Устройство - 21", "Значения температуры", " 01/02/2018 10:00 - 20.0 °C  7 %"});
  EXPECT_EQ(columns.times, std::vector<double>{Time("01/02/2018 10:00:00")});
  EXPECT_EQ(columns.channel1, std::vector<double>{20});
  EXPECT_TRUE(columns.channel2.empty());

  // Without channel 1 the first number is channel 2; an event channel's number counts.
  settings = {};
  // keepLineFacts also fills the event states and the first kept line's text.
  settings.keepLineFacts = true;
  columns = Build({"Устройство - 23", "Канал температуры отсутствует",
                   "Значения измеренных величин:", " 01/02/2018 10:00:00 - 1 (Есть)", " 01/02/2018 10:01:00 - 0 (Нет)"},
                  settings);
  EXPECT_TRUE(columns.channel1.empty());
  EXPECT_EQ(columns.channel2, (std::vector<double>{1, 0}));
  EXPECT_EQ(columns.eventOn, (std::vector<bool>{true, false}));
  EXPECT_EQ(columns.firstKeptLine, " 01/02/2018 10:00:00 - 1 (Есть)");
}

TEST(DeviceColumns, ErrorsNameFileLineAndWhat) {
  const QStringList head = {"Устройство - 23", "Значения измеренных величин:"};
  const struct {
    QStringList lines;
    const char* message;
  } cases[] = {
      {{" 32/01/2018 10:00:00 - 1 °C  2 %"},
       "Файл /data/a.txt, строка 3: \"32/01/2018 10:00:00\" не является датой и временем"},
      {{" 01/01/2018 10:00:00 - x °C  2 %"}, "Файл /data/a.txt, строка 3: значение канала 1 \"x\" не является числом"},
      {{" 01/01/2018 10:00:00 - 5"}, "Файл /data/a.txt, строка 3: значение канала 1 \"\" не является числом"},
      {{" 01/01/2018 10:00:00 - 5°C  2 %"}, "Файл /data/a.txt, строка 3: значение канала 1 \"5°C\" не является числом"},
      {{" 01/01/2018 10:00:00 - 5 °C  7", " 01/01/2018 10:00:00 - 5 °C"},
       "Файл /data/a.txt, строка 3: значение канала 2 \"\" не является числом"},
      {{" 01/01/2018 10:00:00 - 5 °C  7 %", " 01/01/2018 10:00:00 - 5 °C"},
       "Файл /data/a.txt, строка 4: нет значения канала 2"},
      // The values' faults come after every line's time has been read, and
      // channel 1's before channel 2's.
      {{" 01/01/2018 10:00:00 - x °C  2 %", "", " 01/01/2018 10:00:00 - 1 °C  2 %", " 1/1/2018 24:00 - 1 °C  2 %"},
       "Файл /data/a.txt, строка 6: \"1/1/2018 24:00\" не является датой и временем"},
      {{" 01/01/2018 10:00:00 - 1 °C  y %", " 01/01/2018 10:00:00 - x °C  2 %"},
       "Файл /data/a.txt, строка 4: значение канала 1 \"x\" не является числом"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines.join('|').toStdString());
    // The two head lines come first, so line numbers start at 3 for the first data line, and blank
    // lines count too.
    EXPECT_EQ(Failure(head + c.lines), QString::fromUtf8(c.message));
  }

  DeviceChannelSettings settings;
  settings.a = "1e308";
  settings.b = "1e308";
  // 5 × 1e308 + 1e308 overflows to infinity, which is reported as a non-finite result on the
  // sample's line.
  EXPECT_EQ(Failure(head + QStringList{" 01/01/2018 10:00:00 - 5 °C  7 %"}, settings),
            "Файл /data/a.txt, строка 3: значение канала 1 после пересчёта не является конечным числом");
  settings = {};
  settings.c = "x";  // read only once every line's time is known good
  EXPECT_EQ(Failure(head + QStringList{" 01/01/2018 10:00:00 - 5 °C  7 %"}, settings),
            "Файл /data/a.txt: поле \"Коэффициент c\" (\"x\") не является числом");
  // The line-4 date fault wins over the bad coefficient c, because coefficients are read only
  // after every time has parsed.
  EXPECT_EQ(Failure(head + QStringList{" 01/01/2018 10:00:00 - 5 °C  7 %", " 1/1/18 10:00"}, settings),
            "Файл /data/a.txt, строка 4: \"1/1/18 10:00\" не является датой и временем");
  settings = {};
  settings.relative = true;
  EXPECT_EQ(Failure(head + QStringList{" 01/01/2018 10:00:00 - 5 °C  -1e306 %", " 01/01/2018 10:01:00 - 5 °C  0.001 %"},
                    settings),
            "Файл /data/a.txt, строка 3: значение канала 2 после пересчёта не является конечным числом");
}
