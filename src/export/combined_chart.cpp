#include "export/combined_chart.h"

#include "chart/time_axis.h"
#include "chart/value_extents.h"
#include "statistics/limit_lines.h"
#include "workbook/sheet_locale.h"
#include "workspace/workspace.h"

#include <algorithm>

namespace export_ {

const QString kChartSheetName = QStringLiteral("График");
const QString kDataSheetName = QStringLiteral("Данные");

namespace {

const QString kChannel1AxisTitle = QStringLiteral("Температура,°С (Кан. 1)");  // Cyrillic ES after the degree sign
const QString kChannel2AxisSuffix = QStringLiteral(" (Кан. 2)");
const QColor kSharedLimitColour(0x40, 0x40, 0x40);  // a limit line of curves of different colours
constexpr double kCurveWidth = 1.5;                 // points
constexpr double kLimitLineWidth = 0.75;

bool IsOn(const QStringList& switches, int row) { return switches.value(row) == QLatin1String("true"); }

// A colour of the settings (red in the low byte).
QColor ColourOf(unsigned colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

void SetLimits(chart::Axis& axis, const QString& automatic, double minimum, double maximum) {
  axis.minimumAuto = axis.maximumAuto = automatic == QLatin1String("OK");
  if (axis.minimumAuto) return;
  axis.minimum = minimum;
  axis.maximum = maximum;
}

void SetStep(chart::Axis& axis, double step) {
  axis.stepAuto = step == 0;
  if (!axis.stepAuto) axis.step = step;
}

chart::DataRange DataColumn(const QString& sheet, int column, int firstRow, int lastRow) {
  return chart::DataRange{sheet, column, firstRow, lastRow};
}

}  // namespace

CombinedChart::CombinedChart(const workspace::Workspace& workspace, const ChartTexts& texts)
    : workspace_(workspace), texts_(texts) {
  for (int row = 1; row <= workspace.DeviceCount(); ++row)
    if (IsOn(workspace.Check1, row)) twoAxes_ = true;
  chart::ChartDescription& c = chart_;
  c.name = QStringLiteral("Отчет 1");
  c.place = QRectF(1, 1, 670, 490);
  // A landscape A4 page; the chart is a little taller than the page inside
  // these margins, so that it is scaled to fit when printed.
  c.page.layout =
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(52, 55, 52, 55), QPageLayout::Point);
  c.page.headerMargin = c.page.footerMargin = 53;
  c.page.name = kChartSheetName;
  c.legend = true;
  c.legendFamily = QStringLiteral("Arial Cyr");
  c.legendPoints = 8;
  c.title = texts_.title;
  c.y[0].gridLines = true;
  for (chart::Axis& axis : c.y) axis.formatFromCells = true;
  // The time labels lie below the plot whatever the values: the x axis
  // crosses the value axis at its minimum, not at zero.
  c.y[0].crosses = chart::AxisCrossing::Minimum;
}

void CombinedChart::AddDevice(const DeviceBlockPlace& place, const DeviceValues& values) {
  if (!created_) Create(place);
  if (place.channel1Shown) AddSeries(place, 1, values.times, values.channel1);
  if (place.channel2Shown) AddSeries(place, 2, values.times, values.channel2);
  SetUpTimeAxis();
}

// The value axes as the first exported device sets them up, by the
// channels it shows.
void CombinedChart::Create(const DeviceBlockPlace& place) {
  created_ = true;
  chart::ChartDescription& c = chart_;

  const workspace::GraphSettingsRecord& graph = workspace_.GraphSettings;
  const QString channel2Title = texts_.channel2AxisName + kChannel2AxisSuffix;
  if (place.channel2Shown) {
    if (twoAxes_) {
      SetLimits(c.y[1], graph.Channel2Auto, graph.Channel2Min, graph.Channel2Max);
      SetStep(c.y[0], graph.Channel1Step);
      c.y[1].title = channel2Title;
    } else {
      c.y[0].title = channel2Title;
    }
  }
  if (place.channel1Shown) {
    c.y[0].title = kChannel1AxisTitle;
    SetLimits(c.y[0], graph.Channel1Auto, graph.Channel1Min, graph.Channel1Max);
    if (place.channel2Shown) SetStep(c.y[1], graph.Channel2Step);
  }
}

void CombinedChart::SetUpTimeAxis() {
  const workspace::GraphSettingsRecord& graph = workspace_.GraphSettings;
  chart::Axis& time = chart_.x;
  if (graph.VerticalGrid == QLatin1String("OK")) time.gridLines = true;
  if (graph.TimeAuto == QLatin1String("NO")) {
    time.stepAuto = false;
    time.step = graph.TimeStep;
  }
}

void CombinedChart::AddSeries(const DeviceBlockPlace& place, int channel, const chart::ValueColumn& times,
                              const chart::ValueColumn& values) {
  const workspace::Workspace& ws = workspace_;
  const int row = place.row;
  const bool first = channel == 1;
  chart::Series s;
  s.name = (first ? ws.ListName1 : ws.ListName2).value(row - 1);
  s.colour = ColourOf(first ? ws.LineColor1[row] : ws.LineColor2[row]);
  s.widthPoints = kCurveWidth;
  s.smooth = true;
  s.axis = !first && twoAxes_ ? chart::AxisSide::Secondary : chart::AxisSide::Primary;
  const int shape = first ? ws.MarkerStyle1[row] : ws.MarkerStyle2[row];
  // The marker dialog numbers its shapes as the chart does; anything else shows none.
  if (shape > 0 && shape <= int(chart::MarkerShape::Plus)) {
    s.marker.shape = chart::MarkerShape(shape);
    s.marker.sizePoints = first ? ws.MarkerSize1[row] : ws.MarkerSize2[row];
    s.marker.foreground = ColourOf(unsigned(first ? ws.MarkerColor1[row] : ws.MarkerColor2[row]));
    s.marker.background = ColourOf(unsigned(first ? ws.MarkerBack1[row] : ws.MarkerBack2[row]));
  }
  s.xCells = DataColumn(kDataSheetName, place.column, 3, place.lastRow);
  s.yCells = DataColumn(kDataSheetName, place.column + channel, 3, place.lastRow);
  s.x = times;
  s.y = values;
  chart_.series.push_back(std::move(s));
}

void CombinedChart::AddLimitLine(const statistics::LimitLine& line, const QString& sheet, int firstRow) {
  if (!created_) return;
  chart::Series s;
  s.name = line.name;
  if (!sheet.isEmpty()) {
    s.xCells = DataColumn(sheet, 2, firstRow, firstRow + 1);
    s.yCells = DataColumn(sheet, 3, firstRow, firstRow + 1);
  }
  s.x = chart::ValueColumn::Owning({line.fromTime, line.toTime});
  s.y = chart::ValueColumn::Owning({line.value, line.value});
  s.axis = line.channel == 2 && twoAxes_ ? chart::AxisSide::Secondary : chart::AxisSide::Primary;
  // The curves' colour when they all have one, else a dark grey.
  const workspace::Workspace& ws = workspace_;
  auto curveColour = [&](int row) { return line.channel == 1 ? ws.LineColor1[row] : ws.LineColor2[row]; };
  const auto colour = curveColour(line.rows.value(0, 1));
  s.colour = ColourOf(colour);
  for (int row : line.rows)
    if (curveColour(row) != colour) s.colour = kSharedLimitColour;
  s.widthPoints = kLimitLineWidth;
  s.dashed = true;
  s.smooth = true;
  chart_.series.push_back(std::move(s));
}

void CombinedChart::Finish(const workbook::SheetLocale& locale,
                           const std::function<void(const chart::Series&)>& measured) {
  if (!created_) return;
  // The legend's order: the series of the primary axis, then those of the
  // secondary one, each in the order they were added.
  std::stable_partition(chart_.series.begin(), chart_.series.end(),
                        [](const chart::Series& s) { return s.axis == chart::AxisSide::Primary; });
  chart::Axis& time = chart_.x;
  time.dateTimeFormat = locale.DateTimeNumberFormat();
  time.dateFormat = locale.DateNumberFormat();
  chart::Extents extents;
  for (const chart::Series& series : chart_.series) {
    chart::WidenExtents(extents, series);
    if (measured) measured(series);
  }
  const chart::XAxisScale scale = chart::ScaleXAxis(time, true, extents.xMinimum, extents.xMaximum);
  time.numberFormat = scale.numberFormat;
  // An automatic step is fixed too: the format was chosen for it, and an
  // application choosing its own could put a date alone on every half day.
  if (time.stepAuto) {
    time.stepAuto = false;
    time.step = scale.scale.step;
  }
}

}  // namespace export_
