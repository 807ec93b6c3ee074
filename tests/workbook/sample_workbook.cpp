/*
 * Builds a fixture workbook with two device data blocks on the second sheet and, on the first
 * sheet, a chart description whose four series read their X and Y numbers back from those blocks.
 * SampleDevices makes the texts. WriteBlock lays out each device in three columns. SampleSeries
 * points a series at a column. BuildSampleWorkbook ties these together, sets up the page and saves
 * the file. The series values are read only after both blocks are written, so they come from the
 * finished cells.
 */
#include "sample_workbook.h"

#include "workbook/cell_numbers.h"

namespace workbook_test {

using namespace workbook;

std::vector<SampleDevice> SampleDevices(const SheetLocale& locale) {
  std::vector<SampleDevice> devices(2);
  // 15.5 / 24 adds 15 h 30 min as a fraction of a day. Each of the five samples then adds 15
  // minutes, which is 15 / 1440 of a day, so the times run from 15:30 to 16:30.
  const double start = 43367 + 15.5 / 24;  // 24.09.2018 15:30
  for (int d = 0; d < 2; ++d) {
    devices[d].file = QString("device%1.txt").arg(d + 1);
    for (int i = 0; i < 5; ++i) {
      devices[d].times << locale.FormatDateTime(start + i * 15.0 / 1440);
      // Values are written with twelve decimals and a full stop. Channel 1 of device 1 runs 20.5
      // to 24.5, and device 2 is one higher. Channel 2 falls by 2 a sample from 50.25, and device
      // 2 is one lower.
      devices[d].channel1 << QString::number(20.5 + i + d, 'f', 12);
      devices[d].channel2 << QString::number(50.25 - i * 2 - d, 'f', 12);
    }
  }
  return devices;
}

namespace {

// The block starts at column k: the file name merged over row 1, titles in row 2, samples from row
// 3. With k = 1 and k = 4 the two blocks sit side by side in A:C and D:F.
void WriteBlock(Worksheet& data, int k, const SampleDevice& device) {
  Range head = data.Range(data.Cells(1, k), data.Cells(1, k + 2));
  head.Merge(false);
  head.SetNumberFormat("@");
  head.SetValue2(device.file);
  head.Borders().SetFramed(true);
  head.SetHorizontalAlignment(Alignment::Center);
  head.Font().SetBold(true);
  const QString titles[] = {QStringLiteral("Дата"), QStringLiteral("Канал-1"), QStringLiteral("Канал-2")};
  for (int c = 0; c < 3; ++c) {
    Range cell = data.Cells(2, k + c);
    cell.SetValue2(titles[c]);
    cell.Borders().SetFramed(true);
    cell.SetHorizontalAlignment(Alignment::Center);
    cell.Font().SetBold(true);
    cell.SetColumnWidth(c == 0 ? 18 : 10);
  }
  // With five samples `last` is 7, the same rows 3 to 7 that SampleSeries points at.
  const int last = 2 + int(device.times.size());
  auto column = [&](int c) { return data.Range(data.Cells(3, k + c), data.Cells(last, k + c)); };
  // Times go through the locale-aware input, so they become date-time serials. The channel texts
  // go through SetValue, which stores full-stop numbers as numbers.
  column(0).SetFormulaR1C1Local(device.times);
  column(1).SetValue(device.channel1);
  column(2).SetValue(device.channel2);
  for (int c = 0; c < 3; ++c) {
    column(c).Borders().SetFramed(true);
    column(c).SetHorizontalAlignment(Alignment::Center);
  }
}

chart::Series SampleSeries(const QString& name, int column, QColor line, chart::MarkerShape marker, QColor outline,
                           QColor fill, int size) {
  chart::Series s;
  s.name = name;
  s.colour = line;
  s.widthPoints = 1.5;
  s.smooth = true;
  s.marker.shape = marker;
  s.marker.sizePoints = size;
  s.marker.foreground = outline;
  s.marker.background = fill;
  // Columns 1 to 3 belong to the first block and the rest to the second. X is therefore that
  // block's time column, 1 or 4, and Y is the given column, both over rows 3 to 7.
  const int block = column <= 3 ? 1 : 4;
  s.xCells = {"Данные", block, 3, 7};
  s.yCells = {"Данные", column, 3, 7};
  return s;
}

}  // namespace

SampleWorkbook BuildSampleWorkbook(const SheetLocale& locale, const QString& path) {
  SampleWorkbook sample{std::make_unique<Workbook>(locale, 3), std::make_shared<chart::ChartDescription>()};
  Workbook& book = *sample.book;
  const auto devices = SampleDevices(locale);
  Worksheet& sheet = book.Sheets(1);
  Worksheet& data = book.Sheets(2);
  sheet.SetName("График");
  data.SetName("Данные");
  WriteBlock(data, 1, devices[0]);
  WriteBlock(data, 4, devices[1]);

  chart::ChartDescription& c = *sample.chart;
  c.name = "Отчет 1";
  c.place = QRectF(1, 1, 670, 490);
  c.page.layout =
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(52, 55, 52, 55), QPageLayout::Point);
  c.page.name = "График";
  c.title = "Склад № 3";
  c.legendFamily = "Arial Cyr";
  c.legendPoints = 8;
  c.x.gridLines = true;
  c.x.stepAuto = false;
  c.x.step = 15.0 / 1440;
  c.x.formatFromCells = true;
  c.x.numberFormat = locale.DateTimeNumberFormat();
  c.y[0].title = "Температура,°С (Кан. 1)";
  c.y[0].minimumAuto = c.y[0].maximumAuto = c.y[0].stepAuto = false;
  c.y[0].minimum = 10;
  c.y[0].maximum = 40;
  c.y[0].step = 2;
  c.y[0].gridLines = true;
  c.y[1].title = "Данные (Кан. 2)";
  for (chart::Axis& axis : c.y) axis.formatFromCells = true;
  using chart::MarkerShape;
  const QColor red(255, 0, 0), blue(0, 0, 255);
  c.series.push_back(SampleSeries("1/device1.txt", 2, red, MarkerShape::None, red, red, 5));
  c.series.push_back(
      SampleSeries("1/device2.txt", 5, QColor(0, 0xAA, 0), MarkerShape::X, QColor(0, 0x88, 0), Qt::white, 9));
  c.series.push_back(SampleSeries("2/device1.txt", 3, blue, MarkerShape::Circle, Qt::black, QColor(0xFF, 0xFF, 0), 7));
  c.series.push_back(SampleSeries("2/device2.txt", 6, QColor(0xAA, 0, 0xAA), MarkerShape::Square, QColor(0x88, 0, 0x88),
                                  QColor(0xFF, 0xCC, 0xFF), 6));
  // Series 3 and 4 are the channel 2 columns, 3 and 6, so they go on the secondary axis.
  for (std::size_t i = 2; i < 4; ++i) c.series[i].axis = chart::AxisSide::Secondary;
  for (chart::Series& s : c.series) {
    // These run after both WriteBlock calls, so the numbers are taken from cells already written.
    s.x = CellNumbers(book, s.xCells);
    s.y = CellNumbers(book, s.yCells);
  }
  sheet.AddChart(sample.chart);
  sheet.Cells(1, 1).Select();

  PageSetup& page = sheet.PageSetup();
  page.SetLandscape(true);
  page.SetPaper(Paper::A4);
  page.SetLeftMargin(52);
  page.SetRightMargin(52);
  page.SetTopMargin(55);
  page.SetBottomMargin(55);
  page.SetFooterMargin(53);
  page.SetHeaderMargin(53);
  page.SetZoom(PageSetup::kZoomFitToPages);
  page.SetFitToPagesWide(1);
  page.SetFitToPagesTall(1);
  sheet.SetZoom(130);
  book.SaveAs(path);
  return sample;
}

}  // namespace workbook_test
