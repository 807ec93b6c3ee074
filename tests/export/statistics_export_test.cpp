/*
 * Checks the statistics sheet and the limit lines an export adds when the request switches them
 * on. Each test builds a workbook through ExportFixture from logger text files, then reads the
 * result two ways: through the workbook object model (sheet 3 and the chart's series) and from the
 * saved xlsx package through XlsxReader. The helpers find a column by its header text in row 1, so
 * the checks do not depend on column order. FileWithLimits is the worked case that most expected
 * figures are traced from.
 */
#include "export_fixture.h"
#include "support/xlsx_reader.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace workbook;
using namespace export_;

namespace {

// Temperature limits 15..22 and humidity limits 40..70. Temperature: above
// from 01:00 to 03:00 (2 h), below from 04:00 to 05:00 (1 h), two
// excursions. Humidity: below at 00:00 (1 h), above at 05:00 (the last
// sample, no time).
QStringList FileWithLimits() {
  // Six hourly samples. The temperatures add up to 20+23+24+21+14+16 = 118, which gives the mean
  // 118/6 checked below, the minimum 14 at 04:00 and the maximum 24 at 02:00.
  return QStringList{"Устройство - 23 (DS1923)",
                     "Ярлык:",
                     "Склад 4, стеллаж 2",
                     "Данные сохранены 03.02.2018 12:00",
                     "Канал температуры (°C): разрешение 0.0625",
                     "Верхний температурный предел: 22.0 °C",
                     "Нижний  температурный предел: 15.0 °C",
                     "Выходы за температурные пределы: 7",
                     "Канал данных (): разрешение 0.04",
                     "Верхний предел канала данных: 70.0 %",
                     "Нижний предел канала данных: 40.0 %",
                     "Выходы за пределы канала данных: 3",
                     "",
                     "Значения измеренных величин:",
                     " 01/02/2018 00:00:00 - 20.0 °C  30.0 %",
                     " 01/02/2018 01:00:00 - 23.0 °C  50.0 %",
                     " 01/02/2018 02:00:00 - 24.0 °C  50.0 %",
                     " 01/02/2018 03:00:00 - 21.0 °C  50.0 %",
                     " 01/02/2018 04:00:00 - 14.0 °C  60.0 %",
                     " 01/02/2018 05:00:00 - 16.0 °C  75.0 %"};
}

// Two samples and no limit lines, so the row built from this file gets empty limit cells.
const QStringList kPlainLines = {" 01/02/2018 00:00:00 - 20.5 °C  40.0 %", " 01/02/2018 01:00:00 - 21.0 °C  50.0 %"};

QString NumberFormatOf(Worksheet& sheet, int row, int column) { return sheet.Cells(row, column).NumberFormat(); }

// Scans the header row, row 1, up to column 40 for an exact text match. On a miss it records a
// non-fatal failure and returns column 1, so the test goes on and reads the name column instead of
// stopping.
int ColumnOf(Worksheet& sheet, const QString& header) {
  for (int column = 1; column <= 40; ++column)
    if (sheet.Cells(1, column).Value2().toString() == header) return column;
  ADD_FAILURE() << "no column " << header.toStdString();
  return 1;
}

double Number(Worksheet& sheet, int row, const char* header) {
  return sheet.Cells(row, ColumnOf(sheet, QString::fromUtf8(header))).Value2().toDouble();
}

// A cell counts as empty only when its Value2 is an invalid QVariant, meaning nothing was written
// there.
bool Empty(Worksheet& sheet, int row, const char* header) {
  return !sheet.Cells(row, ColumnOf(sheet, QString::fromUtf8(header))).Value2().isValid();
}

}  // namespace

// Two devices give three rows. Rows 2 and 3 are the two channels of limits.txt, and row 4 is the
// first channel of plain.txt; column 2 names each curve as channel number/file name.
TEST(StatisticsExport, SheetHoldsTheFiguresOfEachChannelAsValues) {
  ExportFixture f;
  f.AddDevice("limits.txt", FileWithLimits());
  f.AddDevice("plain.txt", TwoChannelHumidityFile(kPlainLines));
  f.request.statistics = f.request.limitLines = true;
  ASSERT_TRUE(f.Build().completed) << f.prompts.messages.join("\n").toStdString();

  Worksheet& sheet = f.Book().Sheets(3);
  EXPECT_EQ(sheet.Name(), "Статистика");
  EXPECT_EQ(sheet.FrozenRows(), 1);
  EXPECT_EQ(sheet.Cells(2, 1).Value2().toString(), "limits.txt");
  EXPECT_EQ(sheet.Cells(2, 2).Value2().toString(), "1/limits.txt");
  EXPECT_EQ(sheet.Cells(3, 2).Value2().toString(), "2/limits.txt");
  EXPECT_EQ(sheet.Cells(4, 1).Value2().toString(), "plain.txt");

  // Dates are Excel serial days, so one hour is 1/24. The start serial comes from the fixture's
  // own conversion of the first sample's time.
  const double hour = 1.0 / 24, start = f.Serial("01/02/2018 00:00:00");
  EXPECT_EQ(Number(sheet, 2, "Отсчётов"), 6);
  EXPECT_DOUBLE_EQ(Number(sheet, 2, "Первый отсчёт"), start);
  EXPECT_EQ(Number(sheet, 2, "Минимум"), 14);
  // 04:00 is start + 4/24; the check allows a tolerance because the serial is a sum of doubles.
  EXPECT_NEAR(Number(sheet, 2, "Время минимума"), start + 4 * hour, 1e-9);
  EXPECT_EQ(Number(sheet, 2, "Максимум"), 24);
  EXPECT_NEAR(Number(sheet, 2, "Время максимума"), start + 2 * hour, 1e-9);
  EXPECT_DOUBLE_EQ(Number(sheet, 2, "Среднее"), 118.0 / 6);
  EXPECT_EQ(Number(sheet, 2, "Верхний предел"), 22);
  EXPECT_EQ(Number(sheet, 2, "Нижний предел"), 15);
  EXPECT_NEAR(Number(sheet, 2, "Время выше верхнего предела"), 2 * hour, 1e-9);
  EXPECT_NEAR(Number(sheet, 2, "Время ниже нижнего предела"), 1 * hour, 1e-9);
  // The two excursions are the run above the limit and the run below it. The logger's own count, 7
  // from the file header, goes into its own column beside the counted value.
  EXPECT_EQ(Number(sheet, 2, "Выходов за пределы"), 2);
  EXPECT_EQ(Number(sheet, 2, "Выходов по данным логгера"), 7);
  // A temperature channel gets a mean kinetic temperature; only its presence is checked, not its
  // value.
  EXPECT_FALSE(Empty(sheet, 2, "Средняя кинетическая температура, °C"));

  // Row 3 is humidity: 30 % at 00:00 stays below 40 until the 01:00 sample.
  EXPECT_NEAR(Number(sheet, 3, "Время ниже нижнего предела"), 1 * hour, 1e-9);
  EXPECT_EQ(Number(sheet, 3, "Время выше верхнего предела"), 0) << "the last sample adds no time";
  // Two excursions, the low one at 00:00 and the high one at 05:00; the last one counts even
  // though it adds no time.
  EXPECT_EQ(Number(sheet, 3, "Выходов за пределы"), 2);
  EXPECT_TRUE(Empty(sheet, 3, "Средняя кинетическая температура, °C")) << "humidity";

  EXPECT_TRUE(Empty(sheet, 4, "Верхний предел")) << "a file without limit lines";
  EXPECT_TRUE(Empty(sheet, 4, "Время выше верхнего предела"));
  EXPECT_TRUE(Empty(sheet, 4, "Выходов за пределы"));

  // Timestamps get a full date-time format. Durations use [h]:mm so that totals past 24 hours keep
  // counting hours instead of wrapping into days.
  EXPECT_EQ(NumberFormatOf(sheet, 2, ColumnOf(sheet, "Первый отсчёт")), "dd\\.mm\\.yyyy hh:mm:ss");
  EXPECT_EQ(NumberFormatOf(sheet, 2, ColumnOf(sheet, "Время выше верхнего предела")), "[h]:mm");

  // The same as the saved package holds it.
  XlsxReader package(f.Book().FullName());
  ASSERT_TRUE(package.IsOpen());
  // sheet3.xml is the third sheet's part. Frozen rows appear there as a pane with state frozen,
  // and any formula cell would hold an <f> element.
  const QString sheetXml = package.Entry("xl/worksheets/sheet3.xml");
  EXPECT_TRUE(sheetXml.contains("state=\"frozen\"")) << sheetXml.left(600).toStdString();
  EXPECT_FALSE(sheetXml.contains("<f>")) << "values, no formulas";
  // Custom number formats are stored once in styles.xml, so each format code must appear there.
  const QString styles = package.Entry("xl/styles.xml");
  EXPECT_TRUE(styles.contains("formatCode=\"dd\\.mm\\.yyyy hh:mm:ss\""));
  EXPECT_TRUE(styles.contains("formatCode=\"[h]:mm\""));
}

// The test colours channel 1 and channel 2 differently to see that each limit line takes the
// colour of its own curve.
TEST(StatisticsExport, LimitLinesAreDashedSeriesInTheCurvesColourOnTheirAxis) {
  ExportFixture f;
  // AddDevice returns a 1-based row, hence row - 1 as the index into devices.
  const int row = f.AddDevice("limits.txt", FileWithLimits());
  // lineColour is read with red in the low byte, so 0x0000FF comes out as QColor(255, 0, 0) and
  // 0x00FF00 as green, as expected below.
  f.workspace.devices[row - 1].Channel(1).lineColour = 0x0000FF;
  f.workspace.devices[row - 1].Channel(2).lineColour = 0x00FF00;
  f.request.limitLines = true;
  ASSERT_TRUE(f.Build().completed) << f.prompts.messages.join("\n").toStdString();

  // With only the limit lines on, sheet 3 still exists under its own name, because the line series
  // take their points from its cells.
  EXPECT_EQ(f.Book().Sheets(3).Name(), "Пределы") << "the points of the lines without the statistics";
  const chart::ChartDescription& chart = f.TheChart();
  // Two curves, plus an upper and a lower line for each of the two channels.
  ASSERT_EQ(chart.series.size(), 2u + 4);
  struct Expected {
    std::size_t index;  // in the legend: each axis' curves, then its lines
    const char* name;
    double value;
    chart::AxisSide axis;
    QColor colour;
  };
  // Legend order is: curve 0, its two lines, curve 3, its two lines. Names of the secondary
  // channel carry the channel suffix, and whole limits print without a decimal part.
  const Expected expected[] = {{1, "верхний предел 22 °C", 22, chart::AxisSide::Primary, QColor(255, 0, 0)},
                               {2, "нижний предел 15 °C", 15, chart::AxisSide::Primary, QColor(255, 0, 0)},
                               {4, "верхний предел 70 % (Кан. 2)", 70, chart::AxisSide::Secondary, QColor(0, 255, 0)},
                               {5, "нижний предел 40 % (Кан. 2)", 40, chart::AxisSide::Secondary, QColor(0, 255, 0)}};
  for (const Expected& e : expected) {
    const chart::Series& s = chart.series[e.index];
    SCOPED_TRACE(e.name);
    EXPECT_EQ(s.name, QString::fromUtf8(e.name));
    // Each line has exactly two points, at the first (00:00) and the last (05:00) sample time,
    // with the limit as both y values.
    ASSERT_EQ(s.y.count, 2u);
    EXPECT_EQ(s.y[0], e.value);
    EXPECT_EQ(s.y[1], e.value);
    EXPECT_EQ(s.x[0], f.Serial("01/02/2018 00:00:00"));
    EXPECT_EQ(s.x[1], f.Serial("01/02/2018 05:00:00"));
    EXPECT_EQ(s.xCells.sheet, "Пределы");
    EXPECT_EQ(s.axis, e.axis);
    EXPECT_EQ(s.colour, e.colour);
    EXPECT_TRUE(s.dashed);
    EXPECT_EQ(s.widthPoints, 0.75);
  }
  // The curves themselves stay solid.
  for (std::size_t curve : {0, 3}) EXPECT_FALSE(chart.series[curve].dashed);

  XlsxReader package(f.Book().FullName());
  const QString chartXml = package.Entry("xl/charts/chart1.xml");
  // One prstDash element for each of the four limit series, and none for the curves.
  EXPECT_EQ(chartXml.count("<a:prstDash val=\"dash\"/>"), 4);
  EXPECT_TRUE(chartXml.contains("нижний предел 40 % (Кан. 2)"));
}

// Hostile figures reach the sheet as finite numbers: a curve name longer
// than any column may be wide, values and a limit near the largest double,
// and a logger clock set back.
TEST(StatisticsExport, LongNamesHugeValuesAndAClockSetBack) {
  ExportFixture f;
  // The upper limit and two samples sit near the largest double, and the samples are out of time
  // order: 02:00, 01:00, 03:00.
  QStringList lines = FileWithLimits();
  lines.replaceInStrings("Верхний температурный предел: 22.0 °C", "Верхний температурный предел: 1.7e308 °C");
  // The data start on the line after the samples header; mid keeps everything up to and including
  // that header, so the six original samples are replaced by these three.
  const int data = int(lines.indexOf("Значения измеренных величин:")) + 1;
  lines = lines.mid(0, data) + QStringList{" 01/02/2018 02:00:00 - 1.7e308 °C  30.0 %",
                                           " 01/02/2018 01:00:00 - -1.7e308 °C  80.0 %",
                                           " 01/02/2018 03:00:00 - 20.0 °C  50.0 %"};
  const int row = f.AddDevice("limits.txt", lines);
  // A 300-character curve name, long enough to test the column width cap.
  f.workspace.devices[row - 1].Channel(1).curveName = QString(300, QChar(0x434));
  f.request.limitLines = true;
  ASSERT_TRUE(f.Build().completed) << f.prompts.messages.join("\n").toStdString();
  Worksheet& limitsOnly = f.Book().Sheets(3);
  EXPECT_EQ(limitsOnly.Name(), "Пределы");
  EXPECT_LE(limitsOnly.ColumnWidths().at(1), 60) << "the name column is capped (limit lines are named by value)";

  f.request.statistics = true;
  f.request.started = f.request.started.addSecs(1);
  ASSERT_TRUE(f.Build().completed) << f.prompts.messages.join("\n").toStdString();
  Worksheet& sheet = f.Book().Sheets(3);
  // Exact equality needs the sum 1.7e308 + (-1.7e308) + 20 = 20, which divided by 3 gives 20/3.
  EXPECT_EQ(Number(sheet, 2, "Среднее"), 20.0 / 3) << "+1.7e308 and -1.7e308 cancel";
  // With deviations of about ±1.7e308, sqrt((1.7e308² + 1.7e308²) / 2) = 1.7e308, the n−1 form.
  // The squares themselves lie beyond the double range.
  EXPECT_NEAR(Number(sheet, 2, "Стандартное отклонение"), 1.7e308, 1e300) << "no overflow on the way";
  EXPECT_TRUE(Empty(sheet, 2, "Средняя кинетическая температура, °C")) << "-1.7e308 °C is below absolute zero";
  // The only large sample equals the 1.7e308 limit and does not exceed it, so no time is counted
  // above.
  EXPECT_EQ(Number(sheet, 2, "Время выше верхнего предела"), 0);
  // Spans run to the next sample in file order, not in time order, and a span back to an earlier
  // time adds nothing.
  EXPECT_EQ(Number(sheet, 3, "Время ниже нижнего предела"), 0) << "30 % at 02:00 is followed by 01:00";
  EXPECT_NEAR(Number(sheet, 3, "Время выше верхнего предела"), 2.0 / 24, 1e-9) << "80 % from 01:00 to 03:00";
  // Every column up to 21 stays within the cap, even with the long name in the sheet.
  for (int column = 1; column <= 21; ++column) EXPECT_LE(sheet.ColumnWidths().at(column), 60) << column;

  // The package holds no cell a reader refuses.
  XlsxReader package(f.Book().FullName());
  const QString sheetXml = package.Entry("xl/worksheets/sheet3.xml");
  EXPECT_FALSE(sheetXml.contains("inf")) << "no infinite value";
  EXPECT_FALSE(sheetXml.contains("nan"));
}

// Two fixtures hold the same file, one with both switches off and one with both on, and their
// outputs are compared part by part.
TEST(StatisticsExport, WithoutTheSwitchesNothingChanges) {
  ExportFixture off, on;
  for (ExportFixture* f : {&off, &on}) f->AddDevice("limits.txt", FileWithLimits());
  on.request.statistics = on.request.limitLines = true;
  ASSERT_TRUE(off.Build().completed);
  ASSERT_TRUE(on.Build().completed);

  // With the switches off, the third sheet keeps the name the workbook gave it.
  EXPECT_EQ(off.Book().Sheets(3).Name(), "Лист3");
  EXPECT_FALSE(off.Book().Sheets(3).Cells().Find(1, 1)) << "sheet 3 stays empty";
  EXPECT_EQ(off.TheChart().series.size(), 2u);
  XlsxReader offPackage(off.Book().FullName()), onPackage(on.Book().FullName());
  // The data sheet's XML is compared as whole text, so the switches must not change even its
  // formats or element order.
  EXPECT_EQ(offPackage.Entry("xl/worksheets/sheet2.xml"), onPackage.Entry("xl/worksheets/sheet2.xml"))
      << "the data sheet is the same either way";
  EXPECT_FALSE(offPackage.Entry("xl/charts/chart1.xml").contains("prstDash"));
}

// Devices with the same limit on the same channel share one line, while a different limit adds its
// own line in legend order next to its axis.
TEST(StatisticsExport, DevicesWithTheSameLimitsShareOneLinePerLimit) {
  QStringList otherTemperatureLimits = FileWithLimits();
  // Only the second file's upper temperature limit changes, to 8.5, which the series name shows
  // with a decimal comma.
  otherTemperatureLimits.replaceInStrings("Верхний температурный предел: 22.0", "Верхний температурный предел: 8.5");
  struct Case {
    const char* name;
    QStringList second;
    QStringList limitNames;
    QColor upperColour;  // of the 22 °C line
  };
  // When a blue curve and the first device's curve share the 22 °C line, the line turns dark grey
  // 0x404040. When the second device has its own 8.5 line, the 22 line belongs to the first curve
  // alone and takes its colour, black here.
  const Case cases[] = {
      {"equal limits",
       FileWithLimits(),
       {"верхний предел 22 °C", "нижний предел 15 °C", "верхний предел 70 % (Кан. 2)", "нижний предел 40 % (Кан. 2)"},
       QColor(0x40, 0x40, 0x40)},
      {"another upper limit",
       otherTemperatureLimits,
       {"верхний предел 22 °C", "нижний предел 15 °C", "верхний предел 8,5 °C", "верхний предел 70 % (Кан. 2)",
        "нижний предел 40 % (Кан. 2)"},
       Qt::black},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExportFixture f;
    f.AddDevice("first.txt", FileWithLimits());
    const int second = f.AddDevice("second.txt", c.second);
    f.workspace.devices[second - 1].Channel(1).lineColour = 0x0000FF;
    f.request.limitLines = true;
    ASSERT_TRUE(f.Build().completed) << f.prompts.messages.join("\n").toStdString();

    QStringList names;
    // Collects the dashed series, which are the limit lines, and keeps the one named for 22 °C.
    const chart::Series* upper = nullptr;
    for (const chart::Series& s : f.TheChart().series) {
      if (!s.dashed) continue;
      names << s.name;
      if (s.name == "верхний предел 22 °C") upper = &s;
    }
    EXPECT_EQ(names, c.limitNames) << "in the legend's order";
    ASSERT_NE(upper, nullptr);
    // A shared line still spans the first to the last sample time; both files run from 00:00 to
    // 05:00.
    EXPECT_EQ(upper->x[0], f.Serial("01/02/2018 00:00:00"));
    EXPECT_EQ(upper->x[1], f.Serial("01/02/2018 05:00:00"));
    EXPECT_EQ(upper->colour, c.upperColour) << "a dark grey when shared by curves of two colours";
  }
}

// One file holds two temperature channels. With actual values both rows state °C and get a mean
// kinetic temperature. With relativeValues, channel 2 becomes a percentage, so its unit is % and
// its mean kinetic temperature stays empty.
TEST(StatisticsExport, EveryRowStatesItsUnitAndRelativeValuesGetNoMeanKineticTemperature) {
  const QStringList twoTemperatures = {" 01/02/2018 00:00:00 - 20.0 °C  18.0 °C",
                                       " 01/02/2018 01:00:00 - 21.0 °C  16.0 °C",
                                       " 01/02/2018 02:00:00 - 22.0 °C  20.0 °C"};
  for (bool relative : {false, true}) {
    SCOPED_TRACE(relative ? "relative" : "actual values");
    ExportFixture f;
    f.AddDevice("two.txt", TwoChannelHumidityFile(twoTemperatures));
    f.AddDevice("humidity.txt", TwoChannelHumidityFile(kPlainLines));
    f.request.statistics = true;
    f.request.relativeValues = relative;
    ASSERT_TRUE(f.Build().completed) << f.prompts.messages.join("\n").toStdString();

    Worksheet& sheet = f.Book().Sheets(3);
    const int unit = ColumnOf(sheet, "Единица");
    const QString percent = "%";
    // Rows 2 to 5 are the two channels of two.txt, then the two channels of humidity.txt; channel
    // 1 stays °C in both modes.
    const QStringList expected = {"°C", relative ? percent : QString("°C"), "°C", "%"};
    for (int row = 2; row <= 5; ++row) EXPECT_EQ(sheet.Cells(row, unit).Value2().toString(), expected[row - 2]) << row;
    const char* mkt = "Средняя кинетическая температура, °C";
    EXPECT_FALSE(Empty(sheet, 2, mkt));
    EXPECT_EQ(Empty(sheet, 3, mkt), relative) << "channel 2 of two temperatures";
    if (relative) {
      // In relative mode, channel 2's 20 °C reading becomes 100.
      EXPECT_EQ(Number(sheet, 3, "Максимум"), 100);
    }
    EXPECT_TRUE(Empty(sheet, 5, mkt)) << "humidity";

    const QString xml = XlsxReader(f.Book().FullName()).Entry("xl/worksheets/sheet3.xml");
    // The page setup fits the sheet to one page wide, with fitToHeight 0 meaning no limit on pages
    // tall, in landscape.
    EXPECT_TRUE(xml.contains("fitToWidth=\"1\" fitToHeight=\"0\"")) << "one page wide";
    EXPECT_TRUE(xml.contains("orientation=\"landscape\""));
  }
}
