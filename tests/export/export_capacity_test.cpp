// Exports the workbook cannot hold are refused before the work: a device
// whose block would pass the sheet's last row. Nothing is written then. A
// chart never holds more series than Excel allows: the series past that
// go on to "График 2", then "График 3" ...
#include "export_fixture.h"

#include "chart/series_limit.h"
#include "export/chart_preview.h"
#include "export/export_capacity.h"
#include "export/visualised_range.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace export_;

namespace {

const QStringList kTwoLines = {" 01/02/2018 00:00:00 - 20.5 °C  40.0 %", " 01/02/2018 01:00:00 - 21.0 °C  50.0 %"};

// Limits of their own for every device, so that no two limit lines coincide.
QStringList FileWithLimits(int device) {
  const QString n = QString::number(device);
  return QStringList{"Устройство - 23 (DS1923)",
                     "Ярлык:",
                     "Склад 4",
                     "Данные сохранены 03.02.2018 12:00",
                     "Канал температуры (°C): разрешение 0.0625",
                     "Верхний температурный предел: 1" + n + ".5 °C",
                     "Нижний  температурный предел: -1" + n + ".5 °C",
                     "Канал данных (): разрешение 0.04",
                     "Верхний предел канала данных: 2" + n + ".5 %",
                     "Нижний предел канала данных: -2" + n + ".5 %",
                     "",
                     "Значения измеренных величин:"} +
         kTwoLines;
}

// The same limits for every device; channel 2's values (and so its limit
// lines' names) in `unit`.
QStringList FileWithSharedLimits(const QString& unit) {
  return QStringList{"Устройство - 23 (DS1923)",
                     "Канал температуры (°C): разрешение 0.0625",
                     "Верхний температурный предел: 8 °C",
                     "Нижний  температурный предел: 2 °C",
                     "Канал данных (): разрешение 0.04",
                     "Верхний предел канала данных: 70",
                     "Нижний предел канала данных: 30",
                     "",
                     "Значения измеренных величин:",
                     " 01/02/2018 00:00:00 - 5.5 °C  40.0 " + unit,
                     " 01/02/2018 01:00:00 - 6.0 °C  50.0 " + unit};
}

// The series of each chart of the workbook, as its chart part holds them,
// and their sheets' names.
struct ChartCounts {
  QStringList sheets;
  std::vector<int> series;
};
ChartCounts ChartsOf(workbook::Workbook& book) {
  ChartCounts counts;
  for (int i = 1; i <= book.SheetsCount(); ++i)
    for (const auto& chart : book.Sheets(i).Charts()) {
      counts.sheets << book.Sheets(i).Name();
      counts.series.push_back(chart::WrittenSeriesCount(chart->series));
    }
  return counts;
}

// One sample a second from 01/02/2018 00:00:00 on.
void WriteLongFile(const QString& path, int samples) {
  const QStringList header = TwoChannelHumidityFile({});
  QByteArray bytes = (header.join("\r\n") + "\r\n").toUtf8();
  bytes.reserve(bytes.size() + qsizetype(samples) * 40);
  char line[64];
  for (int i = 0; i < samples; ++i) {
    const int day = 1 + i / 86400, hour = i / 3600 % 24, minute = i / 60 % 60, second = i % 60;
    bytes.append(line, std::snprintf(line, sizeof line,
                                     " %02d/02/2018 %02d:%02d:%02d - 20.5 \xC2\xB0"
                                     "C  40.0 %%\r\n",
                                     day, hour, minute, second));
  }
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

QStringList FilesIn(const QString& dir) { return QDir(dir).entryList(QDir::Files); }

}  // namespace

TEST(ExportCapacity, ADeviceLongerThanTheSheetIsRefusedBeforeTheWork) {
  ExportFixture f;
  f.AddDevice("short.txt", TwoChannelHumidityFile(kTwoLines));
  const int row = f.AddDevice("long.txt", {});
  WriteLongFile(f.workspace.devices[row - 1].path, kSampleRowsPerBlock + 1);
  const QStringList before = FilesIn(f.dir.path());

  const ExportOutcome outcome = f.Export();
  EXPECT_TRUE(outcome.refused);
  EXPECT_FALSE(outcome.completed);
  EXPECT_TRUE(outcome.files.workbookPath.isEmpty());
  EXPECT_EQ(FilesIn(f.dir.path()), before) << "no workbook, not even an empty one";
  ASSERT_EQ(f.prompts.messages.size(), 1);
  EXPECT_EQ(f.prompts.messages[0],
            "Устройство номер 2 (файл " + f.workspace.devices[1].path +
                "): в визуализируемом диапазоне 1 048 575 отсчётов, а лист «Данные» вмещает не более "
                "1 048 574 отсчётов устройства (строки 3–1 048 576). Экспорт не выполнен: сузьте "
                "визуализируемый диапазон.");
  EXPECT_TRUE(f.viewer->opened.isEmpty());

  // The last sample left out of the range: the block ends on the last row.
  // Samples outside the range do not count, nor do blank lines.
  ExportRequest narrowed = f.request;
  narrowed.range = {"01.01.2018", "0", "00", "00", "13.02.2018", "03", "16", "13"};
  EXPECT_NO_THROW(CheckExportFits(f.workspace, ParseVisualisedRange(narrowed.range)));
  // Unselected, or with both channels switched off, the device is no part of the export.
  f.workspace.devices[row - 1].Channel(1).on = f.workspace.devices[row - 1].Channel(2).on = false;
  EXPECT_NO_THROW(CheckExportFits(f.workspace, ParseVisualisedRange(f.request.range)));
}

TEST(ExportCapacity, SeriesPastWhatAChartHoldsGoOnToTheNextChart) {
  struct Case {
    const char* what;
    int devices;
    bool limitLines, relative;
    std::vector<int> series;  // per chart, as written
  };
  const Case cases[] = {
      {"127 two-channel devices", 127, false, false, {254}},
      {"128 two-channel devices", 128, false, false, {254, 2}},
      {"140 two-channel devices", 140, false, false, {254, 26}},
      {"43 devices with four limit lines each", 43, true, false, {252, 6}},
      {"43 devices, limit lines off", 43, false, false, {86}},
      {"relative values: no data-channel limit lines", 60, true, true, {240}},
      {"200 devices with four limit lines each", 200, true, false, {252, 252, 252, 252, 192}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExportFixture f;
    for (int i = 0; i < c.devices; ++i) f.AddDevice(QString("d%1.txt").arg(i), FileWithLimits(i));
    f.request.limitLines = c.limitLines;
    f.request.relativeValues = c.relative;
    const ExportOutcome outcome = f.Build();
    ASSERT_TRUE(outcome.completed) << f.prompts.messages.join("\n").toStdString();
    EXPECT_TRUE(f.prompts.messages.isEmpty()) << f.prompts.messages.join("\n").toStdString();
    const ChartCounts charts = ChartsOf(f.Book());
    EXPECT_EQ(charts.series, c.series);
    QStringList sheets = {"График"};
    for (std::size_t i = 2; i <= c.series.size(); ++i) sheets << QString("График %1").arg(i);
    EXPECT_EQ(charts.sheets, sheets);
    // The chart sheets come first, then the data.
    EXPECT_EQ(f.Book().Sheets(int(c.series.size()) + 1).Name(), "Данные");
    // A device's two channels stay on one chart: every chart but the
    // last ends on a channel 2 (the last one's, when no limit lines follow).
    for (int i = 1; i <= int(c.series.size()); ++i) {
      const chart::ChartDescription& chart = *f.Book().Sheets(i).Charts().front();
      EXPECT_EQ(chart.page.name, sheets[i - 1]);
      EXPECT_EQ(chart.name, QString("Отчет %1").arg(i));
      int curves = 0;
      for (const chart::Series& s : chart.series) curves += !s.dashed;
      EXPECT_EQ(curves % 2, 0) << "chart " << i;
    }
  }
}

TEST(ExportCapacity, LimitLinesInAnotherUnitCountAsTheChartMakesThem) {
  // 124 devices in per cent and one with its data channel in °F, with the
  // same limits: their limit lines are named with the unit, so the one in
  // °F adds lines of its own (250 curves and 6 lines would be 256).
  ExportFixture f;
  for (int i = 0; i < 124; ++i) f.AddDevice(QString("d%1.txt").arg(i), FileWithSharedLimits("%"));
  f.AddDevice("fahrenheit.txt", FileWithSharedLimits("°F"));
  f.request.limitLines = true;
  ASSERT_TRUE(f.Build().completed) << f.prompts.messages.join("\n").toStdString();
  EXPECT_EQ(ChartsOf(f.Book()).series, (std::vector<int>{248 + 4, 2 + 4}));
  const chart::ChartDescription& second = *f.Book().Sheets(2).Charts().front();
  QStringList lines;
  for (const chart::Series& s : second.series)
    if (s.dashed) lines << s.name;
  EXPECT_EQ(lines, (QStringList{"верхний предел 8 °C", "нижний предел 2 °C", "верхний предел 70 °F (Кан. 2)",
                                "нижний предел 30 °F (Кан. 2)"}))
      << "the second chart has the lines of its own devices";
}

TEST(ExportCapacity, AFileSwappedAfterTheCheckStillGivesNoChartPastTheLimit) {
  // 127 two-channel devices and one with channel 1 alone: 255 series. Once
  // the export has begun, that file becomes a two-channel one.
  ExportFixture f;
  for (int i = 0; i < 127; ++i) f.AddDevice(QString("d%1.txt").arg(i), TwoChannelHumidityFile(kTwoLines));
  const int last = f.AddDevice("swapped.txt", OneChannelFile({" 01/02/2018 00:00 - 20.5 °C"}));
  const QString path = f.workspace.devices[last - 1].path;
  f.progress.onEvent = [&](const QString& event) {
    if (!event.startsWith("show")) return;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write((TwoChannelHumidityFile(kTwoLines).join("\r\n") + "\r\n").toUtf8());
  };
  ASSERT_TRUE(f.Build().completed) << f.prompts.messages.join("\n").toStdString();
  EXPECT_EQ(ChartsOf(f.Book()).series, (std::vector<int>{254, 2}));
}

TEST(ExportCapacity, MarkersWrittenTwiceCountTwice) {
  // An X marker in another colour than its line is written as a series of
  // its own too: 127 such curves take 254 series, the 128th goes on.
  ExportFixture f;
  for (int i = 0; i < 128; ++i) {
    const int row = f.AddDevice(QString("d%1.txt").arg(i), OneChannelFile({" 01/02/2018 00:00 - 20.5 °C"}));
    workspace::Marker& marker = f.workspace.devices[row - 1].Channel(1).marker;
    marker.shape = int(chart::MarkerShape::X);
    marker.colour = f.workspace.devices[row - 1].Channel(1).lineColour ^ 0xFFFFFF;
  }
  ASSERT_TRUE(f.Build().completed) << f.prompts.messages.join("\n").toStdString();
  EXPECT_EQ(ChartsOf(f.Book()).series, (std::vector<int>{254, 2}));
}

TEST(ExportCapacity, ThePreviewDrawsEveryChart) {
  ExportFixture f;
  for (int i = 0; i < 128; ++i) f.AddDevice(QString("d%1.txt").arg(i), TwoChannelHumidityFile(kTwoLines));
  const ChartPreview preview(f.workspace, f.request, f.environment.locale.Locale());
  ASSERT_TRUE(preview.HasChart()) << preview.Faults().join("\n").toStdString();
  ASSERT_EQ(preview.Models().size(), 2u);
  EXPECT_EQ(preview.Models()[0].series.size(), 254u);
  EXPECT_EQ(preview.Models()[1].series.size(), 2u);
  // The same axes on both.
  for (const chart::ChartDescription& model : preview.Models()) {
    EXPECT_FALSE(model.y[0].minimumAuto);
    EXPECT_EQ(model.y[0].minimum, preview.Models()[0].y[0].minimum);
    EXPECT_EQ(model.y[0].maximum, preview.Models()[0].y[0].maximum);
    EXPECT_EQ(model.y[1].maximum, preview.Models()[0].y[1].maximum);
    EXPECT_EQ(model.x.minimum, preview.Models()[0].x.minimum);
    EXPECT_EQ(model.x.maximum, preview.Models()[0].x.maximum);
  }
}
