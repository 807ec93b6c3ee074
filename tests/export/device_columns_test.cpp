#include "export/device_columns.h"
#include "export/export_error.h"
#include "export/export_file.h"

#include <QRegularExpression>
#include "qt_printers.h"

#include <gtest/gtest.h>

namespace {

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

VisualisedRange Range(const char* from, const char* to) {
  const QStringList parts = (QString(from) + " " + to).split(QRegularExpression("[ :]"));
  return ParseVisualisedRange({parts[0], parts[1], parts[2], parts[3], parts[4], parts[5], parts[6], parts[7]});
}

VisualisedRange All() { return Range("01.01.2000 0:00:00", "01.01.2030 0:00:00"); }

DeviceColumns Build(const QStringList& lines, DeviceChannelSettings settings = {},
                    const VisualisedRange& range = All(), const ExportLocale& locale = Russian()) {
  return BuildDeviceColumns("/data/a.txt", ScanExportLines(lines), range, settings, locale);
}

QString Failure(const QStringList& lines, DeviceChannelSettings settings = {}) {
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
      {{"Устройство - 21 (DS1921)", "Ярлык:", "Склад", "Значения температуры", " 01/02/2018 10:00 - 20.0 °C  7 %"}, true, false, 1},
      {{"Устройство - 23", "Ярлык:", "Устройство - 21", "Значения измеренных величин:"}, true, true, 0},
      {{"Устройство - 23", "Данные сохранены", "Канал температуры отсутствует", "Канал данных (%)",
        "Значения измеренных величин:", " 01/02/2018 10:00:00 - 45 %"}, false, true, 1},
      {{"Устройство - 23", "Канал данных: отсутствует", "Значения измеренных величин:", "  ", "\t"}, true, false, 0},
      {{"Устройство - 23", " 01/02/2018 10:00:00 - 45 %"}, true, true, 0},
  };
  for (const auto& c : cases) {
    const ExportFileContent content = ScanExportLines(c.lines);
    EXPECT_EQ(content.channel1Present, c.channel1) << c.lines.join('|').toStdString();
    EXPECT_EQ(content.channel2Present, c.channel2) << c.lines.join('|').toStdString();
    EXPECT_EQ(content.dataLines.size(), c.dataLines) << c.lines.join('|').toStdString();
  }
  EXPECT_EQ(ScanExportLines(kTwoChannelFile).dataLines[2].lineNumber, 11);
}

TEST(DeviceColumns, DatesInTheLocaleMidnightAsTheDateAlone) {
  const DeviceColumns columns = Build(kTwoChannelFile);
  EXPECT_EQ(columns.dateTexts, (QStringList{"31.01.2018 23:00:00", "01.02.2018", "01.02.2018 01:00:00",
                                            "01.02.2018 02:00:00", "01.02.2018 03:00:00"}));
  EXPECT_EQ(columns.channel1Texts, (QStringList{"20.500000000000", "21.250000000000", "-1.500000000000",
                                                "22.000000000000", "23.000000000000"}));
  EXPECT_EQ(columns.channel2Texts, (QStringList{"40.000000000000", "50.000000000000", "80.000000000000",
                                                "-10.000000000000", "60.000000000000"}));
}

TEST(DeviceColumns, RangeKeepsBothEnds) {
  const DeviceColumns columns = Build(kTwoChannelFile, {}, Range("01.02.2018 0:00:00", "01.02.2018 02:00:00"));
  EXPECT_EQ(columns.dateTexts, (QStringList{"01.02.2018", "01.02.2018 01:00:00", "01.02.2018 02:00:00"}));
  EXPECT_EQ(columns.channel1Texts.size(), 3);
  const DeviceColumns none = Build(kTwoChannelFile, {}, Range("01.03.2018 0:00:00", "01.04.2018 0:00:00"));
  EXPECT_TRUE(none.dateTexts.isEmpty());
  EXPECT_TRUE(none.channel1Texts.isEmpty());
  EXPECT_TRUE(none.channel2Texts.isEmpty());
}

TEST(DeviceColumns, CoefficientsRelativeScalingAndSmoothing) {
  DeviceChannelSettings settings;
  settings.a = "2";
  settings.b = "0.5";  // typed with a full stop, read with the comma locale
  settings.c = "0,5";
  settings.d = "1";
  DeviceColumns columns = Build(kTwoChannelFile, settings);
  EXPECT_EQ(columns.channel1Texts.first(), "41.500000000000");
  EXPECT_EQ(columns.channel2Texts, (QStringList{"21.000000000000", "26.000000000000", "41.000000000000",
                                                "-4.000000000000", "31.000000000000"}));

  settings.relative = true;  // largest value 41 becomes 100
  columns = Build(kTwoChannelFile, settings);
  EXPECT_EQ(columns.channel2Texts, (QStringList{"51.219512000000", "63.414634000000", "100.000000000000",
                                                "-9.756097600000", "75.609756000000"}));

  settings = {};
  settings.smoothing = "0.5";  // s(i) = 0.5 x(i) + 0.5 s(i-1), from the rounded texts
  columns = Build(kTwoChannelFile, settings);
  EXPECT_EQ(columns.channel2Texts, (QStringList{"40.000000000000", "45.000000000000", "62.500000000000",
                                                "26.250000000000", "43.125000000000"}));
  settings.smoothing = "0";
  EXPECT_EQ(Build(kTwoChannelFile, settings).channel2Texts, QStringList(5, "40.000000000000"));

  settings.smoothing = "0.3";  // the previous value is read back rounded to eight digits
  columns = Build({"Устройство - 23", "Значения измеренных величин:", " 01/02/2018 00:00:00 - 1 °C  1 %",
                   " 01/02/2018 00:01:00 - 1 °C  0 %", " 01/02/2018 00:02:00 - 1 °C  0 %",
                   " 01/02/2018 00:03:00 - 1 °C  0.0000001 %"}, settings);
  EXPECT_EQ(columns.channel2Texts, (QStringList{"1.000000000000", "0.700000000000", "0.490000000000",
                                                "0.343000030000"}));
}

TEST(DeviceColumns, RelativeScalingLeavesAZeroMaximumAlone) {
  DeviceChannelSettings settings;
  settings.relative = true;
  const DeviceColumns columns = Build({"Устройство - 23", "Значения измеренных величин:",
                                       " 01/02/2018 00:00:00 - 1 °C  0 %", " 01/02/2018 00:01:00 - 1 °C  -2 %"}, settings);
  EXPECT_EQ(columns.channel2Texts, (QStringList{"0.000000000000", "-2.000000000000"}));
}

TEST(DeviceColumns, ChannelsSwitchedOffOrAbsentGiveNoValues) {
  DeviceChannelSettings settings;
  settings.channel1On = false;
  settings.a = "not a number";  // an unused coefficient is never read
  DeviceColumns columns = Build(kTwoChannelFile, settings);
  EXPECT_TRUE(columns.channel1Texts.isEmpty());
  EXPECT_EQ(columns.channel2Texts.size(), 5);

  // A one-channel device never gets channel-2 values, whatever its lines carry.
  columns = Build({"Устройство - 21", "Значения температуры", " 01/02/2018 10:00 - 20.0 °C  7 %"});
  EXPECT_EQ(columns.dateTexts, QStringList{"01.02.2018 10:00:00"});
  EXPECT_EQ(columns.channel1Texts, QStringList{"20.000000000000"});
  EXPECT_TRUE(columns.channel2Texts.isEmpty());

  // Without channel 1 the first number is channel 2; an event channel's number counts.
  columns = Build({"Устройство - 23", "Канал температуры отсутствует", "Значения измеренных величин:",
                   " 01/02/2018 10:00:00 - 1 (Есть)", " 01/02/2018 10:01:00 - 0 (Нет)"});
  EXPECT_TRUE(columns.channel1Texts.isEmpty());
  EXPECT_EQ(columns.channel2Texts, (QStringList{"1.000000000000", "0.000000000000"}));
}

TEST(DeviceColumns, ErrorsNameFileLineAndWhat) {
  const QStringList head = {"Устройство - 23", "Значения измеренных величин:"};
  EXPECT_EQ(Failure(head + QStringList{" 32/01/2018 10:00:00 - 1 °C  2 %"}),
            "Файл /data/a.txt, строка 3: \"32/01/2018 10:00:00\" не является датой и временем");
  EXPECT_EQ(Failure(head + QStringList{" 01/01/2018 10:00:00 - x °C  2 %"}),
            "Файл /data/a.txt, строка 3: значение канала 1 \"x\" не является числом");
  EXPECT_EQ(Failure(head + QStringList{" 01/01/2018 10:00:00 - 5"}),
            "Файл /data/a.txt, строка 3: значение канала 1 \"\" не является числом");
  EXPECT_EQ(Failure(head + QStringList{" 01/01/2018 10:00:00 - 5 °C  7", " 01/01/2018 10:00:00 - 5 °C"}),
            "Файл /data/a.txt, строка 3: значение канала 2 \"\" не является числом");
  EXPECT_EQ(Failure(head + QStringList{" 01/01/2018 10:00:00 - 5 °C  7 %", " 01/01/2018 10:00:00 - 5 °C"}),
            "Файл /data/a.txt, строка 4: нет значения канала 2");
  DeviceChannelSettings settings;
  settings.a = "1e308";
  settings.b = "1e308";
  EXPECT_EQ(Failure(head + QStringList{" 01/01/2018 10:00:00 - 5 °C  7 %"}, settings),
            "Файл /data/a.txt, строка 3: значение канала 1 после пересчёта не является конечным числом");
}
