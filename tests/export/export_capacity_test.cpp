// Exports the workbook cannot hold are refused before the work: a device
// whose block would pass the sheet's last row, a chart with more series than
// Excel allows. Nothing is written then.
#include "export_fixture.h"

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
  WriteLongFile(f.workspace.FileNameList[row - 1], kSampleRowsPerBlock + 1);
  const QStringList before = FilesIn(f.dir.path());

  const ExportOutcome outcome = f.Export();
  EXPECT_TRUE(outcome.refused);
  EXPECT_FALSE(outcome.completed);
  EXPECT_TRUE(outcome.files.workbookPath.isEmpty());
  EXPECT_EQ(FilesIn(f.dir.path()), before) << "no workbook, not even an empty one";
  ASSERT_EQ(f.prompts.messages.size(), 1);
  EXPECT_EQ(f.prompts.messages[0],
            "Устройство номер 2 (файл " + f.workspace.FileNameList[1] +
                "): в визуализируемом диапазоне 1 048 575 отсчётов, а лист «Данные» вмещает не более "
                "1 048 574 отсчётов устройства (строки 3–1 048 576). Экспорт не выполнен: сузьте "
                "визуализируемый диапазон.");
  EXPECT_TRUE(f.viewer->opened.isEmpty());

  // The last sample left out of the range: the block ends on the last row.
  // Samples outside the range do not count, nor do blank lines.
  ExportRequest narrowed = f.request;
  narrowed.range = {"01.01.2018", "0", "00", "00", "13.02.2018", "03", "16", "13"};
  EXPECT_NO_THROW(CheckExportFits(f.workspace, narrowed, ParseVisualisedRange(narrowed.range)));
  // Unselected, or with both channels switched off, the device is no part of the export.
  f.workspace.Check1[row] = f.workspace.Check2[row] = "false";
  EXPECT_NO_THROW(CheckExportFits(f.workspace, f.request, ParseVisualisedRange(f.request.range)));
}

TEST(ExportCapacity, AChartOfMoreThan255SeriesIsRefusedSayingHowManyDevicesFit) {
  struct Case {
    const char* what;
    int devices;
    bool limitLines, relative;
    int series;  // 0: fits
    int fit;
  };
  const Case cases[] = {
      {"127 two-channel devices", 127, false, false, 0, 0},
      {"128 two-channel devices", 128, false, false, 256, 127},
      {"43 devices with four limit lines each", 43, true, false, 258, 42},
      {"43 devices, limit lines off", 43, false, false, 0, 0},
      {"relative values: no data-channel limit lines", 60, true, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExportFixture f;
    for (int i = 0; i < c.devices; ++i) f.AddDevice(QString("d%1.txt").arg(i), FileWithLimits(i));
    f.request.limitLines = c.limitLines;
    f.request.relativeValues = c.relative;
    if (c.series == 0) {
      EXPECT_NO_THROW(CheckExportFits(f.workspace, f.request, ParseVisualisedRange(f.request.range)));
      continue;
    }
    const QStringList before = FilesIn(f.dir.path());
    const ExportOutcome outcome = f.Export();
    EXPECT_TRUE(outcome.refused);
    EXPECT_EQ(FilesIn(f.dir.path()), before);
    ASSERT_EQ(f.prompts.messages.size(), 1);
    EXPECT_EQ(f.prompts.messages[0],
              QString("На графике было бы %1 рядов, а Excel допускает на одном графике не более 255. Из %2 выбранных "
                      "устройств помещаются первые %3. Экспорт не выполнен: снимите отметку экспорта с части "
                      "устройств%4.")
                  .arg(c.series)
                  .arg(c.devices)
                  .arg(c.fit)
                  .arg(c.limitLines ? " или выключите линии пределов" : ""));
  }
}

TEST(ExportCapacity, ThePreviewFollowsTheSameRule) {
  ExportFixture f;
  for (int i = 0; i < 128; ++i) f.AddDevice(QString("d%1.txt").arg(i), TwoChannelHumidityFile(kTwoLines));
  const ChartPreview refused(f.workspace, f.request, f.app.Locale().Locale());
  EXPECT_FALSE(refused.HasChart());
  ASSERT_EQ(refused.Faults().size(), 1);
  EXPECT_TRUE(refused.Faults()[0].startsWith("На графике было бы 256 рядов")) << refused.Faults()[0].toStdString();

  f.workspace.SelectedForExport[128] = 0;
  const ChartPreview drawn(f.workspace, f.request, f.app.Locale().Locale());
  EXPECT_TRUE(drawn.HasChart());
  EXPECT_EQ(drawn.Model().series.size(), 254u);
}
