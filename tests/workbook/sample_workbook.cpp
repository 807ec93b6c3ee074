#include "sample_workbook.h"

namespace workbook_test {

using namespace workbook;

std::vector<SampleDevice> SampleDevices(const SheetLocale& locale) {
  std::vector<SampleDevice> devices(2);
  const double start = 43367 + 15.5 / 24;  // 24.09.2018 15:30
  for (int d = 0; d < 2; ++d) {
    devices[d].file = QString("device%1.txt").arg(d + 1);
    for (int i = 0; i < 5; ++i) {
      devices[d].times << locale.FormatDateTime(start + i * 15.0 / 1440);
      devices[d].channel1 << QString::number(20.5 + i + d, 'f', 12);
      devices[d].channel2 << QString::number(50.25 - i * 2 - d, 'f', 12);
    }
  }
  return devices;
}

namespace {

void WriteBlock(Worksheet& data, int k, const SampleDevice& device) {
  Range head = data.Range(data.Cells(1, k), data.Cells(1, k + 2));
  head.Merge(false);
  head.SetNumberFormat("@");
  head.SetValue2(device.file);
  head.Borders().SetLineStyle(xlContinuous);
  head.SetHorizontalAlignment(xlCenter);
  head.Font().SetBold(true);
  const QString titles[] = {QStringLiteral("Дата"), QStringLiteral("Канал-1"), QStringLiteral("Канал-2")};
  for (int c = 0; c < 3; ++c) {
    Range cell = data.Cells(2, k + c);
    cell.SetValue2(titles[c]);
    cell.Borders().SetLineStyle(xlContinuous);
    cell.SetHorizontalAlignment(xlCenter);
    cell.Font().SetBold(true);
    cell.SetColumnWidth(c == 0 ? 18 : 10);
  }
  const int last = 2 + int(device.times.size());
  auto column = [&](int c) { return data.Range(data.Cells(3, k + c), data.Cells(last, k + c)); };
  column(0).SetFormulaR1C1Local(device.times);
  column(1).SetValue(device.channel1);
  column(2).SetValue(device.channel2);
  for (int c = 0; c < 3; ++c) {
    column(c).Borders().SetLineStyle(xlContinuous);
    column(c).SetHorizontalAlignment(xlCenter);
  }
}

void FormatSeries(Series& s, const QString& name, RgbColor line, int marker, RgbColor fg, RgbColor bg, int size) {
  s.SetName(name);
  s.Border().SetColor(line);
  s.Border().SetWeight(xlMedium);
  if (marker == xlMarkerStyleNone) {
    s.SetMarkerStyle(xlMarkerStyleNone);
    return;
  }
  s.SetMarkerForegroundColor(fg);
  s.SetMarkerBackgroundColor(bg);
  s.SetMarkerStyle(marker);
  s.SetMarkerSize(size);
}

}  // namespace

Chart& BuildSampleWorkbook(Application& app, const QString& path) {
  app.SetSheetsInNewWorkbook(3);
  Workbook& book = app.WorkbooksAdd();
  book.SaveAs(path, xlNoChange);
  const auto devices = SampleDevices(app.Locale());
  Worksheet& data = app.Sheets(2);
  const QString sheet1 = data.Parent().Sheets(1).Name();
  const QString sheet2 = data.Name();

  WriteBlock(data, 1, devices[0]);
  Chart& made = book.ChartsAdd(nullptr, &data, 1);
  made.SetName("Отчет 1");
  made.SetChartType(xlXYScatterSmoothNoMarkers);
  made.SetSourceData(data.Range(data.Cells(3, 1), data.Cells(7, 3)), xlColumns);
  Chart& chart = made.Location(xlLocationAsObject, sheet1);
  Worksheet& sheet = app.Sheets(1);
  ChartObject& shape = sheet.Shapes().Item(sheet.ChartObjects().Count());
  shape.SetLeft(1);
  shape.SetTop(1);
  shape.SetWidth(670);
  shape.SetHeight(490);
  sheet.Cells(1, 1).Select();
  chart.SetHasLegend(true);
  chart.Legend().Font().SetSize(8);
  chart.Legend().Font().SetName("Arial Cyr");
  chart.Legend().SetPosition(xlLegendPositionBottom);
  chart.SetHasTitle(true);
  chart.ChartTitle().Characters().SetText("Склад № 3");
  chart.SeriesCollection().Item(2).SetAxisGroup(xlSecondary);
  chart.Axes(xlValue, xlSecondary).SetMinimumScaleIsAuto(true);
  chart.Axes(xlValue, xlSecondary).SetMaximumScaleIsAuto(true);
  chart.Axes(xlValue, xlPrimary).SetMajorUnit(2);
  chart.Axes(xlValue, xlSecondary).SetHasTitle(true);
  chart.Axes(xlValue, xlSecondary).AxisTitle().Characters().SetText("Данные (Кан. 2)");
  FormatSeries(chart.SeriesCollection().Item(2), "2/device1.txt", 0xFF0000, xlMarkerStyleCircle, 0x000000, 0x00FFFF, 7);
  chart.Axes(xlValue, xlPrimary).SetHasTitle(true);
  chart.Axes(xlValue, xlPrimary).AxisTitle().Characters().SetText("Температура,°С (Кан. 1)");
  chart.Axes(xlValue, xlPrimary).SetMinimumScale(10);
  chart.Axes(xlValue, xlPrimary).SetMaximumScale(40);
  chart.Axes(xlValue, xlSecondary).SetMajorUnitIsAuto(true);
  FormatSeries(chart.SeriesCollection().Item(1), "1/device1.txt", 0x0000FF, xlMarkerStyleNone, 0, 0, 5);
  chart.Axes(xlCategory, xlPrimary).SetHasMajorGridlines(true);
  chart.Axes(xlCategory, xlPrimary).SetHasMinorGridlines(false);

  WriteBlock(data, 4, devices[1]);
  const QString x = "=" + sheet2 + "!R3C4:R7C4";
  Series& s1 = chart.SeriesCollection().NewSeries();
  s1.SetXValues(x);
  s1.SetValues("=" + sheet2 + "!R3C5:R7C5");
  FormatSeries(s1, "1/device2.txt", 0x00AA00, xlMarkerStyleX, 0x008800, 0xFFFFFF, 9);
  Series& s2 = chart.SeriesCollection().NewSeries();
  s2.SetXValues(x);
  s2.SetValues("=" + sheet2 + "!R3C6:R7C6");
  FormatSeries(s2, "2/device2.txt", 0xAA00AA, xlMarkerStyleSquare, 0x880088, 0xFFCCFF, 6);
  s2.SetAxisGroup(xlSecondary);
  chart.Axes(xlCategory, xlPrimary).SetMinorUnitIsAuto(true);
  chart.Axes(xlCategory, xlPrimary).SetMajorUnit(15.0 / 1440);
  chart.Axes(xlCategory, xlPrimary).SetCrosses(xlAxisCrossesAutomatic);

  PageSetup& page = sheet.PageSetup();
  page.SetOrientation(xlLandscape);
  page.SetPaperSize(xlPaperA4);
  page.SetLeftMargin(52);
  page.SetRightMargin(52);
  page.SetTopMargin(55);
  page.SetBottomMargin(55);
  page.SetFooterMargin(53);
  page.SetHeaderMargin(53);
  page.SetZoom(PageSetup::kZoomFitToPages);
  page.SetFitToPagesWide(1);
  page.SetFitToPagesTall(1);
  app.ActiveWindow().SetZoom(130);
  app.Sheets(1).SetName("График");
  app.Sheets(2).SetName("Данные");
  book.Save();
  return chart;
}

}  // namespace workbook_test
