// Export: the steps of one export and the sheets it fills.
// The combined XY chart of all exported devices, as chart descriptions: a
// chart holds at most chart::kMaxChartSeries series, so the devices past
// that go on to a second chart (on the sheet "График 2"), then a third ...
// with the same axes, each with its own legend and the limit lines of its
// own devices. A device's series stay together on one chart. The first
// exported device sets the axes up, every device adds a series per shown
// channel, then come the limit lines, and the charts are finished once
// every series is in. Channel 2 goes to the secondary value axis whenever
// some device row has channel 1 switched on. The export and the preview
// both make their charts here.
#pragma once

#include "chart/chart_description.h"
#include "statistics/device_statistics.h"

#include <QList>
#include <QString>
#include <functional>
#include <vector>

namespace workspace {
class Workspace;
}  // namespace workspace

namespace workbook {
class SheetLocale;
}

namespace statistics {
struct LimitLine;
}

namespace export_ {

struct ChartTexts {
  QString title;             // empty: no chart title
  QString channel2AxisName;  // followed by " (Кан. 2)"
};

// Where one exported device's values are: table row, first column K of its
// block and its last data row L (row 3 is the first; L = 2 when empty).
struct DeviceBlockPlace {
  int row = 1;
  int column = 1;
  int lastRow = 2;
  bool channel1Shown = false;  // present in the file and switched on
  bool channel2Shown = false;
};

// A device's values for the pictures: the sample times and each channel.
struct DeviceValues {
  chart::ValueColumn times, channel1, channel2;
};

class CombinedChart {
public:
  // `limitLines`: the charts will get the limit lines of their devices
  // (named with `decimalPoint`), so that they count when a chart fills up.
  CombinedChart(const workspace::Workspace& workspace, const ChartTexts& texts, bool limitLines = false,
                QChar decimalPoint = QLatin1Char('.'));

  // The device's series, whose values are in its block of the data sheet
  // and, for the pictures, in `values` (or bound later). They go on the last
  // chart, or on a new one when that chart with them and its limit lines
  // (from `reports`, the device's channel figures) would hold too many.
  void AddDevice(const DeviceBlockPlace& place, const DeviceValues& values = {},
                 const QList<statistics::ChannelReport>& reports = {});

  // The limit lines of the devices on chart `chart` (from 0).
  QList<statistics::LimitLine> LimitLines(std::size_t chart) const;
  // A dashed horizontal line at a channel's limit in its curves' colour, on
  // that channel's value axis of chart `chart`. In a workbook its two points
  // are at rows `firstRow` and `firstRow + 1` of the sheet `sheet`, time in
  // column B, value in column C; without a sheet they are nowhere but in
  // the chart.
  void AddLimitLine(std::size_t chart, const statistics::LimitLine& line, const QString& sheet = {}, int firstRow = 0);

  // Once every series is in: the legends' order, and the time axis' own
  // label format, chosen from its step (the date and time under a day, the
  // date alone from a day up) with the locale's formats. An automatic step
  // is fixed at the one chosen. With more than one chart, the automatic
  // ends and steps of the value axes are fixed at those of all the charts'
  // values together, so that every chart shows the same scales. `measured`
  // is told of each series once its values have been read.
  void Finish(const workbook::SheetLocale& locale, const std::function<void(const chart::Series&)>& measured = {});

  bool Created() const { return !charts_.empty(); }
  // The charts in order; empty when no device was exported.
  std::vector<chart::ChartDescription>& Descriptions() { return charts_; }

  // The series chart `chart` would hold in the workbook with the limit
  // lines of `reports`' channels: what decides where a chart ends.
  int SeriesCount(const chart::ChartDescription& chart, const QList<statistics::ChannelReport>& reports) const;

private:
  void Create(const DeviceBlockPlace& place);
  void StartChart();
  void AddSeries(const DeviceBlockPlace& place, int channel, const chart::ValueColumn& times,
                 const chart::ValueColumn& values);

  const workspace::Workspace& workspace_;
  ChartTexts texts_;
  bool limitLines_ = false;
  QChar decimalPoint_;
  chart::ChartDescription axes_;  // the axes and page every chart shares, without series
  std::vector<chart::ChartDescription> charts_;
  std::vector<QList<statistics::ChannelReport>> reports_;  // per chart: its devices' channels
  bool twoAxes_ = false;
};

// The names of the chart sheets (chart 0 on "График", chart 1 on "График 2"
// ...) and of the data sheet of the export's workbook.
QString ChartSheetName(std::size_t chart);
// The page chart `chart` is printed on, named by its sheet.
chart::Page ChartSheetPage(std::size_t chart);
extern const QString kChartSheetName;
extern const QString kDataSheetName;

}  // namespace export_
