// The combined XY chart of all exported devices, as a chart description:
// started by the first exported device, extended by a series per shown
// channel of every later device and by the limit lines, and finished once
// every series is in. Channel 2 goes to the secondary value axis whenever
// some device row has channel 1 switched on. The export and the preview
// both make their chart here.
#pragma once

#include "chart/chart_description.h"

#include <QString>
#include <functional>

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
  CombinedChart(const workspace::Workspace& workspace, const ChartTexts& texts);

  // The device's series, whose values are in its block of the data sheet
  // and, for the pictures, in `values` (or bound later).
  void AddDevice(const DeviceBlockPlace& place, const DeviceValues& values = {});

  // A dashed horizontal line at a channel's limit in its curves' colour, on
  // that channel's value axis. In a workbook its two points are at rows
  // `firstRow` and `firstRow + 1` of the sheet `sheet`, time in column B,
  // value in column C; without a sheet they are nowhere but in the chart.
  void AddLimitLine(const statistics::LimitLine& line, const QString& sheet = {}, int firstRow = 0);

  // Once every series is in: the legend's order, and the time axis' own
  // label format, chosen from its step (the date and time under a day, the
  // date alone from a day up) with the locale's formats. An automatic step
  // is fixed at the one chosen. `measured` is told of each series once its
  // values have been read.
  void Finish(const workbook::SheetLocale& locale, const std::function<void(const chart::Series&)>& measured = {});

  bool Created() const { return created_; }
  chart::ChartDescription& Description() { return chart_; }

private:
  void Create(const DeviceBlockPlace& place);
  void SetUpTimeAxis();
  void AddSeries(const DeviceBlockPlace& place, int channel, const chart::ValueColumn& times,
                 const chart::ValueColumn& values);

  const workspace::Workspace& workspace_;
  ChartTexts texts_;
  chart::ChartDescription chart_;
  bool created_ = false;
  bool twoAxes_ = false;
};

// The name of the chart sheet and of the data sheet of the export's workbook.
extern const QString kChartSheetName;
extern const QString kDataSheetName;

}  // namespace export_
