/*
 * Tests that build an export workbook through ExportFixture and check what lands in it: sheet
 * names and order, data-sheet blocks, cell values and formats, and the chart's series, axes and
 * markers. Each test adds device files to the fixture's workspace, changes the device settings or
 * the request, then calls Build (the workbook step alone) or Export (checks included) and reads
 * back the fixture's Book, DataSheet, Cell and TheChart. Later tests cover the saved files: their
 * free-name choice, the PDF copy, the empty placeholders that hold names until the end, and the
 * messages and leftovers when an export stops.
 */
#include "export_fixture.h"
#include "qt_printers.h"
#include "fileio/unfinished_files.h"
#include "logfile/raw_lines.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QTime>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace workbook;
using namespace export_;

namespace {

// Four hourly two-channel samples on one day; rows 1 and 2 of the data sheet hold the headers, so
// these fill rows 3 to 6.
const QStringList kHumidityLines = {
    " 01/02/2018 00:00:00 - 20.5 °C  40.0 %",
    " 01/02/2018 01:00:00 - 21.0 °C  50.0 %",
    " 01/02/2018 02:00:00 - 22.5 °C  80.0 %",
    " 01/02/2018 03:00:00 - 23.0 °C  60.0 %",
};
// Two one-channel samples with minute-precision times; they fill rows 3 and 4 of their block.
const QStringList kOneChannelLines = {" 01/02/2018 00:30 - 19.5 °C", " 01/02/2018 01:30 - 18.0 °C"};
// The second channel carries a number followed by a bracketed label; only the number is expected
// in the cell.
const QStringList kEventLines = {" 01/02/2018 01:00:00 - 21.0 °C  1 (Есть)", " 01/02/2018 02:00:00 - 21.5 °C  0 (Нет)"};

// When no cell is stored at that position it returns a static default format, so a check on an
// empty cell reads default values instead of following a null cell. The reference points either
// into the workbook's style table or at that static.
const CellFormat& FormatOf(Worksheet& sheet, int row, int column) {
  const auto cell = sheet.Cells().Find(row, column);
  static const CellFormat none;
  return cell ? sheet.Parent().Styles().Format(cell->style) : none;
}

// Builds an absolute A1 reference with a single column letter, 'A' + column - 1, so it covers
// columns 1 to 26 only; for example, sheet Данные, column 2, rows 3 to 6 gives Данные!$B$3:$B$6.
QString CellsOf(const chart::DataRange& range) {
  const QString column = QChar('A' + range.column - 1);
  return QString("%1!$%2$%3:$%2$%4").arg(range.sheet, column).arg(range.firstRow).arg(range.lastRow);
}

// Each series in legend order: name, its cells, its value axis (1 or 2).
QString SeriesSummary(const chart::ChartDescription& chart) {
  // One "name x-cells y-cells axis" entry per series, in the chart's own order; the axis enum is
  // printed plus one, so the first value axis shows as 1.
  QStringList parts;
  for (const chart::Series& s : chart.series)
    parts << QString("%1 %2 %3 %4").arg(s.name, CellsOf(s.xCells), CellsOf(s.yCells)).arg(int(s.axis) + 1);
  return parts.join(" | ");
}

// A settings colour keeps red in its low byte, green in the next and blue in the third, so
// 0x0000FF gives QColor(255, 0, 0). That is why a marker colour of 0x0000FF is expected to come
// out red in later tests.
QColor Colour(unsigned settingsColour) {
  return QColor(settingsColour & 0xFF, (settingsColour >> 8) & 0xFF, (settingsColour >> 16) & 0xFF);
}

}  // namespace

// The unmarked middle device writes nothing, so b.txt's block starts at column 4 rather than at
// column 7.
TEST(BuildWorkbook, BlocksOfExportedDevicesSideBySideSkippedDevicesTakeNoColumns) {
  ExportFixture f;
  f.AddDevice("a.txt", TwoChannelHumidityFile(kHumidityLines));
  const int skipped = f.AddDevice("skipped.txt", TwoChannelHumidityFile(kHumidityLines));
  f.AddDevice("b.txt", OneChannelFile(kOneChannelLines));
  // AddDevice returns a 1-based row, hence the minus one when indexing devices.
  f.workspace.devices[skipped - 1].exportMark = false;

  const ExportOutcome outcome = f.Build();
  ASSERT_TRUE(outcome.completed) << f.prompts.messages.join("\n").toStdString();
  EXPECT_TRUE(f.prompts.messages.isEmpty());

  // The name is built from the save directory and the fixture's start time.
  const QString base = f.dir.path() + "/Tervika-030218_040506";
  EXPECT_EQ(outcome.files.baseName, base);
  EXPECT_EQ(outcome.files.workbookPath, base + ".xlsx");
  EXPECT_TRUE(QFileInfo(base + ".xlsx").isFile());
  EXPECT_TRUE(outcome.files.pdfPath.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(base + ".pdf"));
  EXPECT_EQ(f.viewer->opened, QStringList{base + ".xlsx"});
  // The progress sink must record exactly this sequence, ending with hide.
  EXPECT_EQ(f.progress.events, (QStringList{"show 0..4", "1", "2", "3", "hide"}));

  Workbook& book = f.Book();
  EXPECT_EQ(book.Sheets(1).Name(), "График");
  EXPECT_EQ(book.Sheets(2).Name(), "Данные");
  EXPECT_EQ(book.Sheets(3).Name(), "Лист3");
  // The chart sheet comes first and is the active one when the workbook opens.
  EXPECT_EQ(&book.ActiveSheet(), &book.Sheets(1));
  EXPECT_EQ(book.Sheets(1).Zoom(), 130);

  Worksheet& data = f.DataSheet();
  // Header blocks at columns 1-3 and 4-6.
  EXPECT_EQ(f.Cell(1, 1).toString(), "a.txt");
  EXPECT_EQ(f.Cell(1, 4).toString(), "b.txt");
  // There is one merged header per exported device; the second is b.txt's, spanning row 1, columns
  // 4 to 6.
  EXPECT_EQ(data.MergedAreas().size(), 2u);
  EXPECT_TRUE((data.MergedAreas()[1] == CellBlock{1, 4, 1, 6}));
  const CellFormat& title = FormatOf(data, 1, 4);
  EXPECT_EQ(title.numberFormat, "@");
  EXPECT_TRUE(title.bold);
  EXPECT_TRUE(title.framed);
  EXPECT_EQ(title.horizontalAlignment, Alignment::Center);
  const QStringList headers = {"Дата", "Канал-1", "Канал-2", "Дата", "Канал-1", "Канал-2"};
  // Date columns are 18 wide and channel columns 10 wide, repeated for each block.
  const double widths[] = {18, 10, 10, 18, 10, 10};
  for (int column = 1; column <= 6; ++column) {
    EXPECT_EQ(f.Cell(2, column).toString(), headers[column - 1]);
    EXPECT_TRUE(FormatOf(data, 2, column).bold);
    EXPECT_EQ(data.ColumnWidths().at(column), widths[column - 1]);
  }

  // Sample times are date-time values; midnight shows the date alone.
  EXPECT_EQ(f.Cell(3, 1).toDouble(), f.Serial("01/02/2018 00:00:00"));
  EXPECT_EQ(f.Cell(6, 1).toDouble(), f.Serial("01/02/2018 03:00:00"));
  // The number format is chosen per sample: the midnight row gets the date format and the 01:00
  // row the date-time one.
  EXPECT_EQ(FormatOf(data, 3, 1).numberFormat, f.environment.locale.DateNumberFormat());
  EXPECT_EQ(FormatOf(data, 4, 1).numberFormat, f.environment.locale.DateTimeNumberFormat());
  EXPECT_TRUE(FormatOf(data, 6, 3).framed);
  EXPECT_EQ(FormatOf(data, 6, 3).horizontalAlignment, Alignment::Center);
  EXPECT_EQ(f.Cell(5, 2).toDouble(), 22.5);
  EXPECT_EQ(f.Cell(5, 3).toDouble(), 80);
  // a.txt has four samples, in rows 3 to 6, so row 7 stays empty.
  EXPECT_FALSE(f.Cell(7, 1).isValid());

  // The one-channel device: minute times, channel 1 only.
  EXPECT_EQ(f.Cell(3, 4).toDouble(), f.Serial("01/02/2018 00:30:00"));
  EXPECT_EQ(f.Cell(4, 5).toDouble(), 18);
  // The one-channel block leaves its third column empty, and with two samples nothing is written
  // from row 5 on.
  EXPECT_FALSE(f.Cell(3, 6).isValid());
  EXPECT_FALSE(f.Cell(5, 4).isValid());

  const chart::ChartDescription& chart = f.TheChart();
  // Every channel-1 series comes first in device order, then every channel-2 series; b.txt has no
  // channel 2, so it appears only once. Without a curve name, each series is called channel
  // number, slash, file name.
  EXPECT_EQ(SeriesSummary(chart),
            "1/a.txt Данные!$A$3:$A$6 Данные!$B$3:$B$6 1 | "
            "1/b.txt Данные!$D$3:$D$4 Данные!$E$3:$E$4 1 | "
            "2/a.txt Данные!$A$3:$A$6 Данные!$C$3:$C$6 2");
  // The chart's place and name are fixed; no title is set because the request's title is left
  // empty here.
  EXPECT_EQ(chart.place, QRectF(1, 1, 670, 490));
  EXPECT_EQ(chart.name, "Отчет 1");
  EXPECT_TRUE(chart.title.isEmpty());
  EXPECT_TRUE(chart.legend);
  EXPECT_EQ(chart.legendPoints, 8);
  EXPECT_EQ(chart.legendFamily, "Arial Cyr");
  EXPECT_EQ(chart.y[0].title, "Температура,°С (Кан. 1)");
  EXPECT_EQ(chart.y[1].title, "Данные (Кан. 2)");
  for (const chart::Series& s : chart.series) {
    EXPECT_TRUE(s.smooth && s.line && !s.dashed) << s.name.toStdString();
    EXPECT_EQ(s.widthPoints, 1.5);
    EXPECT_EQ(s.marker.shape, chart::MarkerShape::None);
  }
  // The skipped device is at index 1, so index 2 is b.txt; each colour is the channel's lineColour
  // passed through Colour.
  EXPECT_EQ(chart.series[0].colour, Colour(f.workspace.devices[0].Channel(1).lineColour));
  EXPECT_EQ(chart.series[1].colour, Colour(f.workspace.devices[2].Channel(1).lineColour));
  EXPECT_EQ(chart.series[2].colour, Colour(f.workspace.devices[0].Channel(2).lineColour));
  // The pictures read the values where the data sheet has them.
  ASSERT_EQ(chart.series[2].y.count, 4u);
  EXPECT_EQ(chart.series[2].y[2], 80);
  // Series 1 is b.txt, and its second x value is the 01:30 sample.
  EXPECT_EQ(chart.series[1].x[1], f.Serial("01/02/2018 01:30:00"));
}

TEST(BuildWorkbook, SeriesOfThreeDevicesTheSecondShowingChannelTwoOnly) {
  ExportFixture f;
  f.AddDevice("a.txt", TwoChannelHumidityFile(kHumidityLines));
  const int second = f.AddDevice("e.txt", EventChannelFile(kEventLines));
  f.AddDevice("c.txt", TwoChannelHumidityFile(kHumidityLines.mid(1, 2)));
  f.workspace.devices[second - 1].Channel(1).on = false;
  // Shape 4 is X in the dialog order listed by the next test; colour 0x0000FF becomes a red
  // foreground and 0x00FF00 a green background through the same byte order as Colour.
  f.workspace.devices[second - 1].Channel(2).marker.shape = 4;
  f.workspace.devices[second - 1].Channel(2).marker.size = 7;
  f.workspace.devices[second - 1].Channel(2).marker.colour = 0x0000FF;
  f.workspace.devices[second - 1].Channel(2).marker.background = 0x00FF00;
  // Shape 8 is Circle in that dialog order.
  f.workspace.devices[2].Channel(1).marker.shape = 8;
  f.workspace.devices[2].Channel(1).curveName = "Камера 3";
  f.request.title = "Склад 4";
  f.request.channel2AxisName = "Влажность";

  ASSERT_TRUE(f.Build().completed) << f.prompts.messages.join("\n").toStdString();
  const chart::ChartDescription& chart = f.TheChart();
  EXPECT_EQ(SeriesSummary(chart),
            "1/a.txt Данные!$A$3:$A$6 Данные!$B$3:$B$6 1 | "
            "Камера 3 Данные!$G$3:$G$4 Данные!$H$3:$H$4 1 | "
            "2/a.txt Данные!$A$3:$A$6 Данные!$C$3:$C$6 2 | "
            "2/e.txt Данные!$D$3:$D$4 Данные!$F$3:$F$4 2 | "
            "2/c.txt Данные!$G$3:$G$4 Данные!$I$3:$I$4 2");
  // The event channel's numbers are its values; its channel-1 column stays empty.
  EXPECT_EQ(f.Cell(3, 6).toDouble(), 1);
  EXPECT_EQ(f.Cell(4, 6).toDouble(), 0);
  EXPECT_FALSE(f.Cell(3, 5).isValid());

  const chart::Series& event = chart.series[3];
  EXPECT_EQ(event.marker.shape, chart::MarkerShape::X);
  EXPECT_EQ(event.marker.sizePoints, 7);
  EXPECT_EQ(event.marker.foreground, QColor(255, 0, 0));
  EXPECT_EQ(event.marker.background, QColor(0, 255, 0));
  EXPECT_EQ(chart.series[1].marker.shape, chart::MarkerShape::Circle);
  EXPECT_EQ(chart.title, "Склад 4");
  EXPECT_EQ(chart.y[1].title, "Влажность (Кан. 2)");
}

// The array's index is the dialog's shape number, 0 to 9. The loop adds eleven devices; the last
// gets 12, outside that range, and its size and colour rise with the loop index.
TEST(BuildWorkbook, MarkerShapesOfTheDialogReachTheChart) {
  using chart::MarkerShape;
  const MarkerShape shapes[] = {MarkerShape::None,   MarkerShape::Square, MarkerShape::Diamond,  MarkerShape::Triangle,
                                MarkerShape::X,      MarkerShape::Star,   MarkerShape::ShortBar, MarkerShape::LongBar,
                                MarkerShape::Circle, MarkerShape::Plus};
  ExportFixture f;
  for (int shape = 0; shape <= 10; ++shape) {
    const int row = f.AddDevice(QString("d%1.txt").arg(shape), TwoChannelHumidityFile(kHumidityLines));
    f.workspace.devices[row - 1].Channel(1).marker.shape = shape == 10 ? 12 : shape;  // 12: no shape of the dialog
    f.workspace.devices[row - 1].Channel(1).marker.size = 3 + shape;
    f.workspace.devices[row - 1].Channel(1).marker.colour = 0x0000FF;
  }
  ASSERT_TRUE(f.Build().completed) << f.prompts.messages.join("\n").toStdString();
  // Every device keeps channel 2 on, so the eleven channel-1 series come first and series[i]
  // belongs to device i.
  const std::vector<chart::Series>& series = f.TheChart().series;  // channel 1 of each device first
  for (int shape = 0; shape <= 9; ++shape) {
    EXPECT_EQ(series[shape].marker.shape, shapes[shape]) << shape;
    // Shape 0 means no marker, so its size and colour are not checked.
    if (shape > 0) {
      EXPECT_EQ(series[shape].marker.sizePoints, 3 + shape) << shape;
      EXPECT_EQ(series[shape].marker.foreground, QColor(255, 0, 0)) << shape;
    }
  }
  EXPECT_EQ(series[10].marker.shape, MarkerShape::None) << "no shape of the dialog: none";
}

// With a.txt's channel 1 off, cell B3 stays empty and b.txt's channel-1 series leads the legend,
// with no "1/a.txt" series at all.
TEST(BuildWorkbook, FirstDeviceWithoutChannelOneLosesThePlaceholderSeries) {
  ExportFixture f;
  const int first = f.AddDevice("a.txt", TwoChannelHumidityFile(kHumidityLines));
  f.AddDevice("b.txt", OneChannelFile(kOneChannelLines));
  f.workspace.devices[first - 1].Channel(1).on = false;

  ASSERT_TRUE(f.Build().completed) << f.prompts.messages.join("\n").toStdString();
  EXPECT_FALSE(f.Cell(3, 2).isValid());
  EXPECT_EQ(SeriesSummary(f.TheChart()),
            "1/b.txt Данные!$D$3:$D$4 Данные!$E$3:$E$4 1 | "
            "2/a.txt Данные!$A$3:$A$6 Данные!$C$3:$C$6 2");
  // The first device sets up the axes: channel 2's limits, channel 1's
  // division, but no channel-1 title or limits.
  EXPECT_EQ(f.TheChart().y[0].title, "");
  EXPECT_EQ(f.TheChart().y[1].title, "Данные (Кан. 2)");
}

// Channel 1 gets fixed limits and step, while channel 2 only gets a step, so its limits stay
// automatic. The time step is in days: 15/1440 is fifteen minutes, and vertical grid lines turn on
// the x axis grid.
TEST(BuildWorkbook, GraphSettingsReachTheAxes) {
  ExportFixture f;
  f.AddDevice("a.txt", TwoChannelHumidityFile(kHumidityLines));
  workspace::GraphSettings& graph = f.workspace.graph;
  graph.channel1Auto = false;
  graph.channel1Min = 10;
  graph.channel1Max = 40;
  graph.channel1Step = 5;
  graph.channel2Step = 20;
  graph.verticalGrid = true;
  graph.timeAuto = false;
  graph.timeStep = 15.0 / 1440;

  ASSERT_TRUE(f.Build().completed) << f.prompts.messages.join("\n").toStdString();
  const chart::ChartDescription& chart = f.TheChart();
  const chart::Axis& primary = chart.y[0];
  EXPECT_FALSE(primary.minimumAuto);
  EXPECT_EQ(primary.minimum, 10);
  EXPECT_EQ(primary.maximum, 40);
  EXPECT_EQ(primary.step, 5);
  EXPECT_EQ(primary.crosses, chart::AxisCrossing::Minimum) << "the time labels below the plot";
  const chart::Axis& secondary = chart.y[1];
  EXPECT_TRUE(secondary.minimumAuto);
  EXPECT_TRUE(secondary.maximumAuto);
  EXPECT_EQ(secondary.step, 20);
  const chart::Axis& time = chart.x;
  EXPECT_TRUE(time.gridLines);
  EXPECT_FALSE(time.stepAuto);
  EXPECT_DOUBLE_EQ(time.step, 15.0 / 1440);
  EXPECT_EQ(time.numberFormat, f.environment.locale.DateTimeNumberFormat()) << "a step under a day shows the time";
}

// Under an English locale the spare sheet is named Sheet3 and the x axis uses the locale's
// date-time format. The data sheet keeps the name Данные in every reference, whatever the locale.
TEST(BuildWorkbook, EnglishSheetNamesAndLocaleDates) {
  ExportFixture f(QLocale(QLocale::English, QLocale::UnitedStates));
  f.AddDevice("a.txt", TwoChannelHumidityFile(kHumidityLines));
  f.AddDevice("c.txt", TwoChannelHumidityFile(kHumidityLines));

  ASSERT_TRUE(f.Build().completed) << f.prompts.messages.join("\n").toStdString();
  EXPECT_EQ(f.Book().Sheets(3).Name(), "Sheet3");
  EXPECT_EQ(f.Book().Sheets(1).Charts().size(), 1u);
  EXPECT_EQ(SeriesSummary(f.TheChart()),
            "1/a.txt Данные!$A$3:$A$6 Данные!$B$3:$B$6 1 | 1/c.txt Данные!$D$3:$D$6 Данные!$E$3:$E$6 1 | "
            "2/a.txt Данные!$A$3:$A$6 Данные!$C$3:$C$6 2 | 2/c.txt Данные!$D$3:$D$6 Данные!$F$3:$F$6 2");
  EXPECT_EQ(f.TheChart().x.numberFormat, "m/d/yyyy h:mm:ss AM/PM") << "the locale's date and time";
  EXPECT_EQ(f.Cell(4, 4).toDouble(), f.Serial("01/02/2018 01:00:00"));
  EXPECT_EQ(f.Cell(4, 5).toDouble(), 21);
}

// The range keeps 01:00 to 03:00, so rows 3 to 5 hold three samples. Channel 2's kept values 50,
// 80 and 60 are divided by their largest, 80, and scaled to 100: 62.5, 100 and 75. Row 6 stays
// empty.
TEST(BuildWorkbook, RelativeValuesScaleToTheLargest) {
  ExportFixture f;
  f.AddDevice("a.txt", TwoChannelHumidityFile(kHumidityLines));
  f.request.relativeValues = true;
  f.request.range = {"01.02.2018", "1", "00", "00", "01.02.2018", "3", "00", "00"};  // both ends kept
  ASSERT_TRUE(f.Build().completed) << f.prompts.messages.join("\n").toStdString();
  EXPECT_EQ(f.Cell(3, 1).toDouble(), f.Serial("01/02/2018 01:00:00"));
  EXPECT_EQ(f.Cell(3, 3).toDouble(), 62.5);
  EXPECT_EQ(f.Cell(4, 3).toDouble(), 100);
  EXPECT_EQ(f.Cell(5, 3).toDouble(), 75);
  EXPECT_FALSE(f.Cell(6, 1).isValid());
}

// The range starts after every sample, yet both header blocks are written and all four series (two
// devices times two channels) exist with empty value ranges.
TEST(BuildWorkbook, DeviceWithoutSamplesInRangeKeepsItsHeaderAndEmptySeries) {
  ExportFixture f;
  f.AddDevice("a.txt", TwoChannelHumidityFile(kHumidityLines));
  f.AddDevice("b.txt", TwoChannelHumidityFile(kHumidityLines));
  f.request.range.fromDate = "02.02.2018";
  ASSERT_TRUE(f.Build().completed) << f.prompts.messages.join("\n").toStdString();
  EXPECT_EQ(f.Cell(1, 4).toString(), "b.txt");
  EXPECT_EQ(f.Cell(2, 6).toString(), "Канал-2");
  EXPECT_FALSE(f.Cell(3, 1).isValid());
  const chart::ChartDescription& chart = f.TheChart();
  ASSERT_EQ(chart.series.size(), 4u);
  for (const chart::Series& s : chart.series) EXPECT_TRUE(s.yCells.Empty()) << s.name.toStdString();
}

// The file is read once, in the encoding its first bytes point to; when its
// later bytes settle another, it is read again in that one. Here the first
// block reads as UTF-8 (a label of UTF-8 letters outnumbers the
// Windows-1251 header), the rest is Windows-1251.
TEST(BuildWorkbook, AFileWhoseLaterBytesSettleItsEncodingIsReadInThatOne) {
  // Converts text to Windows-1251 bytes: ASCII stays as it is, the degree sign becomes 0xB0, and
  // the letters А to я become 0xC0 plus their offset from А. Any other character fails the test.
  auto windows1251 = [](const char* utf8) {
    QByteArray out;
    for (const QChar c : QString::fromUtf8(utf8)) {
      const char16_t u = c.unicode();
      if (u < 0x80)
        out += char(u);
      else if (u == u'°')
        out += char(0xB0);
      else if (u >= u'А' && u <= u'я')
        out += char(0xC0 + (u - u'А'));
      else
        ADD_FAILURE() << "no Windows-1251 byte for " << int(u);
    }
    return out;
  };
  QByteArray bytes = windows1251("Устройство - 21 (DS1921)\r\nЯрлык:\r\n");
  // Each of the 200 characters is written as a two-byte UTF-8 sequence on the label line.
  bytes += QString(200, QChar(0xE9)).toUtf8() + "\r\n";
  bytes += windows1251("Значения температуры\r\n");
  // The first 9000 data lines are pure ASCII; the other 3000 carry a lone 0xB0 byte, which is not
  // valid UTF-8. So only the later part of the file settles on Windows-1251.
  constexpr int kAsciiLines = 9000, kLines = 12000;
  for (int i = 0; i < kLines; ++i) {
    // i % 1440 gives the minute of the day and 1 + i / 1440 the day, padded to two digits, so the
    // 12000 lines run from day 1 into day 9.
    const QTime time = QTime(0, 0).addSecs(60 * (i % 1440));
    const QString line =
        QString(" %1/02/2018 %2 - 20.5 ").arg(1 + i / 1440, 2, 10, QChar('0')).arg(time.toString("HH:mm"));
    bytes += line.toLatin1() + (i < kAsciiLines ? QByteArray("C  7 %\r\n") : windows1251("°C  7 %\r\n"));
  }
  ExportFixture f;
  // The device is added with no data lines, and its file is then overwritten with the raw bytes
  // built above.
  const int row = f.AddDevice("mixed.txt", {});
  QFile file(f.workspace.devices[row - 1].path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
  file.close();
  {
    // The reader is checked on its own before the build: its first guess from the opening block,
    // then the encoding it settles on after counting the whole file.
    logfile::RawLineReader reader(file.fileName());
    ASSERT_EQ(reader.BeginCountedPass(), logfile::TextEncoding::Utf8) << "the first block points to UTF-8";
    ASSERT_EQ(reader.CountedEncoding(), logfile::TextEncoding::Windows1251) << "the whole file is Windows-1251";
  }
  ASSERT_TRUE(f.Build().completed) << f.prompts.messages.join("\n").toStdString();
  EXPECT_EQ(f.Cell(3, 1).toDouble(), f.Serial("01/02/2018 00:00"));
  // Data starts in row 3, so the last of kLines samples is in row kLines + 2.
  EXPECT_EQ(f.Cell(kLines + 2, 2).toDouble(), 20.5);
  EXPECT_FALSE(f.Cell(3, 3).isValid()) << "a one-channel device, as its Windows-1251 first line says";
}

// The PDF copy shares the workbook's base name and must begin with the %PDF- header.
TEST(BuildWorkbook, PdfCopyWhenAskedAndItsFailureReported) {
  ExportFixture f;
  f.AddDevice("a.txt", TwoChannelHumidityFile(kHumidityLines));
  f.request.pdfCopy = true;
  ExportOutcome outcome = f.Build();
  ASSERT_TRUE(outcome.completed) << f.prompts.messages.join("\n").toStdString();
  EXPECT_EQ(outcome.files.pdfPath, outcome.files.baseName + ".pdf");
  QFile pdf(outcome.files.pdfPath);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
  EXPECT_TRUE(f.prompts.messages.isEmpty());

  // Something in the way of the PDF's name is never replaced: the export
  // takes the next free name for both files.
  f.request.started = f.request.started.addSecs(1);
  const QString taken = f.dir.path() + "/Tervika-030218_040507.pdf";
  ASSERT_TRUE(QDir().mkpath(taken));
  outcome = f.Build();
  ASSERT_TRUE(outcome.completed) << f.prompts.messages.join("\n").toStdString();
  // The workbook and the PDF share one base, so both move to the -2 suffix even though only the
  // PDF's name was in the way.
  EXPECT_EQ(outcome.files.workbookPath, f.dir.path() + "/Tervika-030218_040507-2.xlsx");
  EXPECT_EQ(outcome.files.pdfPath, f.dir.path() + "/Tervika-030218_040507-2.pdf");
  EXPECT_TRUE(QFileInfo(taken).isDir());
  EXPECT_FALSE(QFileInfo::exists(f.dir.path() + "/Tervika-030218_040507.xlsx"))
      << "no claim is left on the skipped name";

  // The PDF cannot be made (no chart to copy): one message, the workbook is
  // still saved and shown, and the PDF's placeholder is gone.
  const int row = f.AddDevice("b.txt", NoTemperatureChannelFile({" 01/02/2018 00:00:00 - 40 %"}));
  f.workspace.devices[0].exportMark = false;
  f.workspace.devices[row - 1].Channel(2).on = false;
  f.request.started = f.request.started.addSecs(1);
  outcome = f.Build();
  EXPECT_TRUE(outcome.completed);
  EXPECT_EQ(f.prompts.messages, QStringList{"Ошибка создания PDF"});
  EXPECT_TRUE(outcome.files.pdfPath.isEmpty());
  EXPECT_TRUE(QFileInfo(outcome.files.workbookPath).isFile());
  EXPECT_FALSE(QFileInfo::exists(f.dir.path() + "/Tervika-030218_040508.pdf"));
  // The viewer opened one workbook for each of the three builds, including the one whose PDF could
  // not be made.
  EXPECT_EQ(f.viewer->opened.size(), 3);
}

// With nothing to draw, the chart sheet still exists under its name with its landscape, one-page
// print setup, and the data sheet stays empty.
TEST(BuildWorkbook, NoExportedDeviceStillFinishesTheWorkbookWithoutChart) {
  ExportFixture f;
  const int row = f.AddDevice("a.txt", NoTemperatureChannelFile({" 01/02/2018 00:00:00 - 40 %"}));
  f.workspace.devices[row - 1].Channel(2).on = false;
  const ExportOutcome outcome = f.Build();
  ASSERT_TRUE(outcome.completed) << f.prompts.messages.join("\n").toStdString();
  EXPECT_TRUE(f.Book().Sheets(1).Charts().empty());
  EXPECT_EQ(f.Book().Sheets(1).Name(), "График");
  EXPECT_FALSE(f.Cell(1, 1).isValid());
  EXPECT_TRUE(f.Book().Sheets(1).PageSetup().Landscape());
  EXPECT_EQ(f.Book().Sheets(1).PageSetup().LeftMargin(), 52);
  EXPECT_EQ(f.Book().Sheets(1).PageSetup().HeaderMargin(), 53);
  EXPECT_EQ(f.Book().Sheets(1).PageSetup().Zoom(), PageSetup::kZoomFitToPages) << "printed on one page";
  EXPECT_EQ(f.Book().Sheets(1).PageSetup().FitToPagesTall(), 1);
}

TEST(ExportCommand, FaultsEndTheExportWithTheirMessage) {
  struct Case {
    const char* what;
    QStringList dataLines;
    QString toHour;
    QString message;  // %1 = the file's path
  };
  // Each case's message uses %1 for the device's path, which the loop fills in before comparing.
  const Case cases[] = {
      {"bad sample time",
       {" 01/02/2018 00:00:00 - 20 °C  40 %", " 31/02/2018 01:00:00 - 20 °C  40 %"},
       "23",
       "Файл %1, строка 10: \"31/02/2018 01:00:00\" не является датой и временем"},
      {"value without a unit",
       {" 01/02/2018 00:00:00 - 20"},
       "23",
       "Файл %1, строка 9: значение канала 1 \"\" не является числом"},
      {"range end not a date-time",
       {" 01/02/2018 00:00:00 - 20 °C  40 %"},
       "24",
       "Конец визуализируемого диапазона - \"31.12.2018 24:59:59\" - не является датой и временем."},
  };
  for (const Case& c : cases) {
    ExportFixture f;
    f.AddDevice("a.txt", TwoChannelHumidityFile(c.dataLines));
    f.request.range.toHour = c.toHour;
    const ExportOutcome outcome = f.Export();
    // These stops happen while building, after the checks have passed, so checksPassed stays true
    // while completed is false.
    EXPECT_TRUE(outcome.checksPassed) << c.what;
    EXPECT_FALSE(outcome.completed) << c.what;
    EXPECT_EQ(f.prompts.messages, QStringList{QString(c.message).replace("%1", f.workspace.devices[0].path)}) << c.what;
    // value() on an empty list returns an empty string, so a missing hide fails the check instead
    // of reading out of range.
    EXPECT_EQ(f.progress.events.value(f.progress.events.size() - 1), "hide") << c.what;
    EXPECT_TRUE(outcome.files.workbookPath.isEmpty()) << c.what;
    EXPECT_EQ(QDir(f.dir.path()).entryList({"Tervika-*"}), QStringList())
        << c.what << ": the empty workbook is removed";
    EXPECT_TRUE(f.viewer->opened.isEmpty()) << c.what;
  }
}

TEST(ExportCommand, WorkbookThatCannotBeSavedIsNamedWithTheReason) {
  ExportFixture f;
  f.AddDevice("a.txt", TwoChannelHumidityFile(kHumidityLines));
  f.request.saveDirectory = "/sys/";  // no file can be created there, not even by root
  const ExportOutcome outcome = f.Export();
  EXPECT_FALSE(outcome.completed);
  EXPECT_EQ(f.prompts.messages,
            QStringList{"Не удалось сохранить книгу /sys/Tervika-030218_040506.xlsx: Отказано в доступе"});
  EXPECT_TRUE(f.viewer->opened.isEmpty());
}

// Returns an empty array when the file cannot be opened.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Exports in the same second never replace an earlier workbook, whatever is
// in the way; one that fails (its file emptied since it was loaded) says so
// and leaves no empty workbook behind.
TEST(ExportCommand, SameSecondExportsTakeTheNextFreeNameAndFailuresLeaveNothing) {
  ExportFixture f;
  f.AddDevice("a.txt", TwoChannelHumidityFile(kHumidityLines));
  f.workspace.devices[0].interval = "01/02/2018 00:00:00 - 01/02/2018 01:00:00";
  const ExportOutcome first = f.Export();
  ASSERT_TRUE(first.completed);
  const QString base = f.dir.path() + "/Tervika-030218_040506";
  EXPECT_EQ(first.files.workbookPath, base + ".xlsx");
  const QByteArray finished = ReadAll(first.files.workbookPath);
  // A folder under the -2 name pushes the next successful export to -3.
  ASSERT_TRUE(QDir().mkpath(base + "-2.xlsx"));  // something in the way of the next name

  const QByteArray content = ReadAll(f.workspace.devices[0].path);
  // Emptying the device file after it was loaded makes the next export stop with the "changed
  // after loading" message. The listing that follows then shows only the first workbook and the
  // blocking folder, so that export's placeholder was removed.
  QFile(f.workspace.devices[0].path).resize(0);
  f.prompts.messages.clear();
  const ExportOutcome failed = f.Export();
  EXPECT_FALSE(failed.completed);
  EXPECT_EQ(f.prompts.messages, QStringList{"Файл " + f.workspace.devices[0].path +
                                            " изменился после загрузки: в нём больше нет строк данных. "
                                            "Загрузите его заново."});
  EXPECT_EQ(QDir(f.dir.path()).entryList({"Tervika-*"}),
            (QStringList{"Tervika-030218_040506-2.xlsx", "Tervika-030218_040506.xlsx"}));

  QFile restore(f.workspace.devices[0].path);
  ASSERT_TRUE(restore.open(QIODevice::WriteOnly));
  restore.write(content);
  restore.close();
  const ExportOutcome third = f.Export();
  ASSERT_TRUE(third.completed) << f.prompts.messages.join("\n").toStdString();
  EXPECT_EQ(third.files.workbookPath, base + "-3.xlsx");
  // The first workbook must be byte-for-byte what it was, so no later export wrote over it.
  EXPECT_EQ(ReadAll(first.files.workbookPath), finished);
}

// Until the workbook is finished its name and the PDF copy's are held by
// empty placeholders (no half-made workbook is ever seen under the name),
// which a signal that ends the process removes.
TEST(ExportCommand, NamesAreHeldByEmptyPlaceholdersThatASignalRemoves) {
  ExportFixture f;
  f.AddDevice("a.txt", TwoChannelHumidityFile(kHumidityLines));
  f.request.pdfCopy = true;
  const QString base = f.dir.path() + "/Tervika-030218_040506";
  qint64 workbookSize = -1, pdfSize = -1;
  int signal = 0;
  bool removed = false;
  // At progress step 1 both placeholders already exist and are empty. A forked child installs the
  // signal cleanup and raises SIGTERM on itself; since it shares the file system, its cleanup
  // deletes the parent's placeholders. The parent export still finishes and writes both files
  // again, as the final listing shows.
  f.progress.onEvent = [&](const QString& event) {
    if (event != "1") return;
    workbookSize = QFileInfo(base + ".xlsx").size();
    pdfSize = QFileInfo(base + ".pdf").size();
    const pid_t child = ::fork();
    if (child == 0) {  // the process as a signal finds it mid-export
      fileio::RemoveUnfinishedFilesOnSignals();
      ::raise(SIGTERM);
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // If the handler swallowed the signal, the child reaches _exit(0) and the recorded signal
    // stays 0.
    signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    removed = !QFileInfo::exists(base + ".xlsx") && !QFileInfo::exists(base + ".pdf");
  };
  const ExportOutcome outcome = f.Export();
  ASSERT_TRUE(outcome.completed) << f.prompts.messages.join("\n").toStdString();
  EXPECT_EQ(workbookSize, 0);
  EXPECT_EQ(pdfSize, 0);
  EXPECT_EQ(signal, SIGTERM) << "the process still ends by its signal";
  EXPECT_TRUE(removed);
  EXPECT_EQ(QDir(f.dir.path()).entryList({"Tervika-*"}),
            (QStringList{"Tervika-030218_040506.pdf", "Tervika-030218_040506.xlsx"}));
  EXPECT_GT(QFileInfo(base + ".xlsx").size(), 0);
}

// A workbook that cannot be saved at the end (here its name is taken by a
// folder at the last moment) takes the PDF copy and the picture of its
// export with it.
TEST(ExportCommand, AWorkbookThatCannotBeSavedLeavesNoCopyOrPictureBehind) {
  ExportFixture f;
  f.AddDevice("a.txt", TwoChannelHumidityFile(kHumidityLines));
  f.request.pdfCopy = true;
  f.request.pictureFile = f.dir.filePath("chart.png");
  const QString workbook = f.dir.path() + "/Tervika-030218_040506.xlsx";
  bool blocked = false;
  // At hide the build has ended but the workbook is not yet saved; its placeholder is then swapped
  // for a folder of the same name. The blocked flag keeps this to the first hide.
  f.progress.onEvent = [&](const QString& event) {
    if (event != "hide" || blocked) return;
    blocked = QFile::remove(workbook) && QDir().mkpath(workbook);
  };
  const ExportOutcome outcome = f.Export();
  ASSERT_TRUE(blocked);
  EXPECT_FALSE(outcome.completed);
  ASSERT_EQ(f.prompts.messages.size(), 1);
  EXPECT_TRUE(f.prompts.messages[0].startsWith("Не удалось сохранить книгу " + workbook + ": "))
      << f.prompts.messages[0].toStdString();
  EXPECT_FALSE(QFileInfo::exists(f.dir.path() + "/Tervika-030218_040506.pdf"));
  EXPECT_FALSE(QFileInfo::exists(f.request.pictureFile));
  EXPECT_TRUE(outcome.files.pdfPath.isEmpty());
  EXPECT_TRUE(outcome.files.picturePaths.isEmpty());
  // Hidden files are listed too, so no leftover whose name contains Tervika may remain, whatever
  // its form.
  EXPECT_EQ(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name).filter("Tervika"), QStringList());
}

TEST(ExportCommand, MissingSaveDirectoryIsNamed) {
  ExportFixture f;
  f.AddDevice("a.txt", TwoChannelHumidityFile(kHumidityLines));
  // The missing directory is never created, and the message quotes the path with its trailing
  // slash.
  f.request.saveDirectory = f.dir.filePath("gone") + "/";
  EXPECT_FALSE(f.Export().completed);
  EXPECT_EQ(f.prompts.messages,
            QStringList{"Директория сохранения - " + f.dir.filePath("gone") + "/ - не существует."});
}

TEST(ExportCommand, FailedChecksBuildNothing) {
  ExportFixture f;
  f.AddDevice("a.txt", TwoChannelHumidityFile(kHumidityLines));
  // A factor that is not a number fails the checks before anything is built, and the message names
  // device number 1.
  f.workspace.devices[0].Channel(2).factor = "x";
  const ExportOutcome outcome = f.Export();
  EXPECT_FALSE(outcome.checksPassed);
  EXPECT_EQ(f.prompts.messages, QStringList{"Поле \"Коэффициент c\" устройства номер - 1 заполнено не верно!"});
  EXPECT_TRUE(QDir(f.dir.path()).entryList({"Tervika-*"}).isEmpty());
}
