/*
 * Tests DevicePanelScan, which reads a logger file's description into a DeviceDescription: the
 * channel lines, the limit and excursion lines, and the first two data lines. From these it also
 * sets a data-channel kind and a caption for channel 2. The files are built by File from a fixed
 * head, and each parameter case names its expected kind and caption. Any field for which the scan
 * finds nothing reads "NO".
 */
#include "fixture.h"
#include "logfile/panel_scan.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

const std::string Device = "Устройство - 41 Регистратор температуры и влажности, номер 7A000000123441";
const std::string Channel1 = "Канал температуры (°C): разрешение 0.0625";

// Lines of a file in a fixed order: the device line, a label heading and its text, a read-time
// line, then the caller's description lines, the header and the data lines.
Lines File(const std::string& device, const Lines& description, const std::string& header, const Lines& data) {
  Lines all = {device, "Ярлык", "Склад 3, стеллаж 2", "Данные считаны 16.12.2026 10:15:02"};
  all.insert(all.end(), description.begin(), description.end());
  all.push_back(header);
  all.insert(all.end(), data.begin(), data.end());
  return all;
}

struct PanelCase {
  const char* name;
  Lines lines;
  logfile::DataChannelKind kind;
  const char* caption;
};

// Lets gtest name a failing case by its name rather than by printing its lines.
void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

class DevicePanelScanKinds : public ::testing::TestWithParam<PanelCase> {};

TEST_P(DevicePanelScanKinds, KindAndCaption) {
  FixtureDir dir;
  logfile::DeviceDescription d = logfile::DevicePanelScan(dir.Write("device.txt", GetParam().lines));
  EXPECT_EQ(d.kind, GetParam().kind);
  EXPECT_EQ(d.channel2Caption, QString::fromUtf8(GetParam().caption));
}

// File puts this header, or a variant given by a case, right before the data lines; the cases try
// it without its colon and replaced by "Значения температуры".
const std::string Header = "Значения измеренных величин:";

// Kind comes from the first two data lines, with an empty line between them skipped. An event
// reading gives Event, but a per cent sign on the second line gives Humidity, and one data line
// gives None unless channel 1 is absent. The placeholder "()" is filled: "Влажность" replaces the
// brackets, and "(Есть/Нет)" or "(°C)" goes inside them. A line without "()" is kept as written,
// and a missing or absent channel gives "NO".
INSTANTIATE_TEST_SUITE_P(
    Reader, DevicePanelScanKinds,
    ::testing::Values(
        PanelCase{"humidity",
                  File(Device, {Channel1, "Канал данных (): разрешение 0.04"}, Header,
                       {" 16/12/2026 10:00:00 - 21.5 °C  45.0 %", "", " 16/12/2026 10:10:00 - 21.6 °C  45.2 %"}),
                  logfile::DataChannelKind::Humidity, "Канал данных Влажность: разрешение 0.04"},
        PanelCase{"event, decided by the second data line",
                  File(Device, {Channel1, "Канал данных (): события"}, Header,
                       {" 16/12/2026 10:00:00 - 21.5 °C  0 (Нет)", " 16/12/2026 10:10:00 - 21.6 °C  1 (Есть)"}),
                  logfile::DataChannelKind::Event, "Канал данных (Есть/Нет): события"},
        PanelCase{"event and per cent on the second line: humidity wins",
                  File(Device, {Channel1, "Канал данных ()"}, Header,
                       {" 16/12/2026 10:00:00 - 21.5 °C  1 (Есть)", " 16/12/2026 10:10:00 - 21.6 °C  1 (Есть) 5 %"}),
                  logfile::DataChannelKind::Humidity, "Канал данных Влажность"},
        PanelCase{"only one data line: no event or humidity test",
                  File(Device, {Channel1, "Канал данных ()"}, Header, {" 16/12/2026 10:00:00 - 21.5 °C  45.0 %"}),
                  logfile::DataChannelKind::None, "Канал данных ()"},
        PanelCase{"second temperature channel",
                  File(Device, {Channel1, "Канал данных (): разрешение 0.0625"}, Header,
                       {" 16/12/2026 10:00:00 - 21.5 °C  19.8 °C", " 16/12/2026 10:10:00 - 21.6 °C  19.9 °C"}),
                  logfile::DataChannelKind::Temperature, "Канал данных (°C): разрешение 0.0625"},
        PanelCase{"channel 1 absent: one '°C' is enough for temperature",
                  File(Device, {"Канал температуры: отсутствует", "Канал данных ()"}, Header,
                       {" 16/12/2026 10:00:00 - 19.8 °C"}),
                  logfile::DataChannelKind::Temperature, "Канал данных (°C)"},
        PanelCase{"channel line without a placeholder is the caption as written",
                  File(Device, {Channel1, "Канал данных: влажность, %"}, Header,
                       {" 16/12/2026 10:00:00 - 21.5 °C  45.0 %", " 16/12/2026 10:10:00 - 21.6 °C  45.2 %"}),
                  logfile::DataChannelKind::None, "Канал данных: влажность, %"},
        PanelCase{"alternative data header: no data lines for this scan",
                  File(Device, {Channel1, "Канал данных ()"}, "Значения температуры",
                       {" 16/12/2026 10:00:00 - 21.5 °C  45.0 %", " 16/12/2026 10:10:00 - 21.6 °C  45.2 %"}),
                  logfile::DataChannelKind::None, "Канал данных ()"},
        PanelCase{"header without its colon still starts the data",
                  File(Device, {Channel1, "Канал данных ()"}, "Значения измеренных величин",
                       {" 16/12/2026 10:00:00 - 21.5 °C  45.0 %", " 16/12/2026 10:10:00 - 21.6 °C  45.2 %"}),
                  logfile::DataChannelKind::Humidity, "Канал данных Влажность"},
        PanelCase{"one-channel device without a data channel line",
                  File("Устройство - 21 Регистратор температуры", {Channel1}, Header, {" 16/12/2026 10:00 - 21.5 °C"}),
                  logfile::DataChannelKind::None, "NO"},
        PanelCase{"absent data channel",
                  File(Device, {Channel1, "Канал данных: отсутствует"}, Header,
                       {" 16/12/2026 10:00:00 - 21.5 °C", " 16/12/2026 10:10:00 - 21.6 °C"}),
                  logfile::DataChannelKind::None, "NO"}),
    [](const ::testing::TestParamInfo<PanelCase>& info) { return "case" + std::to_string(info.index); });

// A limit line before "Ярлык" is not taken, and a repeated line is replaced by the later one. An
// absent channel 2 reads "NO" with channel2Absent set. The empty line after the first data line is
// skipped when the second is taken.
TEST(DevicePanelScan, ChannelAndLimitLines) {
  FixtureDir dir;
  Lines lines = {"Устройство - 21 Регистратор температуры",
                 "Верхний температурный предел: 99 °C",  // before the description: ignored
                 "Ярлык",
                 "Склад 3, стеллаж 2",
                 "Данные сохранены 16.12.2026 10:15:40",
                 "Канал температуры (°C): разрешение 0.5",
                 "Верхний температурный предел: 30.0 °C",
                 "Нижний  температурный предел: 2.0 °C",
                 "Выходы за температурные пределы: 0",
                 "Канал данных: отсутствует",
                 "Верхний предел канала данных: 80 %",
                 "Нижний предел канала данных: 20 %",
                 "Выходы за пределы канала данных: 1",
                 "Выходы за пределы канала данных: 3",  // a later line replaces an earlier one
                 "Значения измеренных величин:",
                 " 16/12/2026 10:00 - 21.5 °C",
                 "",
                 " 16/12/2026 10:01 - 21.5 °C",
                 " 16/12/2026 10:02 - 21.5 °C"};
  logfile::DeviceDescription d =
      logfile::DevicePanelScan(dir.Write("limits.txt", lines, FileEncoding::Utf8, LineEnd::Lf));
  EXPECT_EQ(d.channel1Line, QStringLiteral("Канал температуры (°C): разрешение 0.5"));
  EXPECT_EQ(d.channel2Line, QStringLiteral("NO"));
  EXPECT_FALSE(d.channel1Absent);
  EXPECT_TRUE(d.channel2Absent);
  EXPECT_EQ(d.upperTempLimit, QStringLiteral("Верхний температурный предел: 30.0 °C"));
  // The two spaces of the file's line are kept: limit lines are stored whole, not rebuilt.
  EXPECT_EQ(d.lowerTempLimit, QStringLiteral("Нижний  температурный предел: 2.0 °C"));
  EXPECT_EQ(d.tempExcursions, QStringLiteral("Выходы за температурные пределы: 0"));
  EXPECT_EQ(d.upperDataLimit, QStringLiteral("Верхний предел канала данных: 80 %"));
  EXPECT_EQ(d.lowerDataLimit, QStringLiteral("Нижний предел канала данных: 20 %"));
  EXPECT_EQ(d.dataExcursions, QStringLiteral("Выходы за пределы канала данных: 3"));
  EXPECT_EQ(d.firstDataLine, QStringLiteral(" 16/12/2026 10:00 - 21.5 °C"));
  EXPECT_EQ(d.secondDataLine, QStringLiteral(" 16/12/2026 10:01 - 21.5 °C"));
}

// The file has only a device line and a label, with no description, header or data. Every text
// field and the caption read "NO", neither absent flag is set, and the kind is None.
TEST(DevicePanelScan, NothingFoundGivesNo) {
  FixtureDir dir;
  logfile::DeviceDescription d = logfile::DevicePanelScan(dir.Write("bare.txt", {Device, "Ярлык", "Склад 3"}));
  for (const QString& field : {d.channel1Line, d.channel2Line, d.upperTempLimit, d.lowerTempLimit, d.tempExcursions,
                               d.upperDataLimit, d.lowerDataLimit, d.dataExcursions, d.channel2Caption})
    EXPECT_EQ(field, QStringLiteral("NO"));
  EXPECT_FALSE(d.channel1Absent);
  EXPECT_FALSE(d.channel2Absent);
  EXPECT_EQ(d.kind, logfile::DataChannelKind::None);
}

}  // namespace
