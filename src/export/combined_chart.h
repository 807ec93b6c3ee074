// The combined XY chart of all exported devices, embedded in sheet 1: made
// for the first exported device from its block of the data sheet, extended
// by a series per shown channel of every later device, and tidied after the
// last one. Channel 2 goes to the secondary value axis whenever some device
// row has channel 1 switched on.
#pragma once

#include <QString>

class Workspace;

namespace workbook {
class Chart;
class Workbook;
class Worksheet;
}  // namespace workbook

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

class CombinedChart {
public:
  // The set-up: no chart yet.
  CombinedChart(const Workspace& workspace, const ChartTexts& texts, workbook::Workbook& book);

  // The chart step after the device's block has been written.
  void AddDevice(const DeviceBlockPlace& place);

  // After the last device: drops the placeholder series and the "1000" in B3.
  void CleanUp();

  // A dashed horizontal line at a channel's limit in its curves' colour, on
  // that channel's value axis; its two points are in `sheet` at rows
  // `firstRow` and `firstRow + 1`, time in column B, value in column C.
  void AddLimitLine(const statistics::LimitLine& line, workbook::Worksheet& sheet, int firstRow);

  // Once every series is in: the time axis gets its own label format,
  // chosen from its step (the date and time under a day, the date alone
  // from a day up), instead of the first sample's, which is the date alone
  // at midnight. An automatic step is fixed at the one chosen.
  void SetTimeLabels();

  bool Created() const { return state_ != State::NotCreated; }

private:
  enum class State { NotCreated, Created, CreatedRemoveSeries1 };

  void Create(const DeviceBlockPlace& place);
  void Extend(const DeviceBlockPlace& place);
  void SetUpCategoryAxis();
  void FormatSeries(int seriesIndex, int channel, int row);
  QString BlockFormula(int column, int lastRow) const;

  const Workspace& workspace_;
  ChartTexts texts_;
  workbook::Workbook& book_;
  workbook::Chart* chart_ = nullptr;
  State state_ = State::NotCreated;
  bool twoAxes_ = false;
  bool englishSheetNames_ = false;
  int firstChartRow_ = 0;
};

}  // namespace export_
