#include "export/combined_chart.h"

#include "chart/axis_scale.h"
#include "chart/series_limit.h"
#include "chart/time_axis.h"
#include "chart/value_extents.h"
#include "statistics/limit_lines.h"
#include "workbook/sheet_locale.h"
#include "workspace/workspace.h"

#include <algorithm>

namespace export_ {

const QString kChartSheetName = QStringLiteral("График");
const QString kDataSheetName = QStringLiteral("Данные");

QString ChartSheetName(std::size_t chart) {
  return chart == 0 ? kChartSheetName : kChartSheetName + QLatin1Char(' ') + QString::number(chart + 1);
}

chart::Page ChartSheetPage(std::size_t chart) {
  chart::Page page;
  // A landscape A4 page; the chart is a little taller than the page inside
  // these margins, so that it is scaled to fit when printed.
  page.layout =
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(52, 55, 52, 55), QPageLayout::Point);
  page.headerMargin = page.footerMargin = 53;
  page.name = ChartSheetName(chart);
  return page;
}

namespace {

const QString kChannel1AxisTitle = QStringLiteral("Температура,°С (Кан. 1)");  // Cyrillic ES after the degree sign
const QString kChannel2AxisSuffix = QStringLiteral(" (Кан. 2)");
const QColor kSharedLimitColour(0x40, 0x40, 0x40);  // a limit line of curves of different colours
constexpr double kCurveWidth = 1.5;                 // points
constexpr double kLimitLineWidth = 0.75;

// A colour of the settings (red in the low byte).
QColor ColourOf(unsigned colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

void SetLimits(chart::Axis& axis, bool automatic, double minimum, double maximum) {
  axis.minimumAuto = axis.maximumAuto = automatic;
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

CombinedChart::CombinedChart(const workspace::Workspace& workspace, const ChartTexts& texts, bool limitLines,
                             QChar decimalPoint)
    : workspace_(workspace), texts_(texts), limitLines_(limitLines), decimalPoint_(decimalPoint) {
  for (const workspace::Device& device : workspace.devices)
    if (device.Channel(1).on) twoAxes_ = true;
  chart::ChartDescription& c = axes_;
  c.place = QRectF(1, 1, 670, 490);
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

void CombinedChart::AddDevice(const DeviceBlockPlace& place, const DeviceValues& values,
                              const QList<statistics::ChannelReport>& reports) {
  if (charts_.empty()) {
    Create(place);
    StartChart();
  }
  const std::size_t before = charts_.back().series.size();
  if (place.channel1Shown) AddSeries(place, 1, values.times, values.channel1);
  if (place.channel2Shown) AddSeries(place, 2, values.times, values.channel2);
  QList<statistics::ChannelReport>& chartReports = reports_.back();
  chartReports += reports;
  if (before == 0 || SeriesCount(charts_.back(), chartReports) <= chart::kMaxChartSeries) return;
  // Too many with this device: it begins the next chart.
  std::vector<chart::Series>& series = charts_.back().series;
  std::vector<chart::Series> moved(std::make_move_iterator(series.begin() + std::ptrdiff_t(before)),
                                   std::make_move_iterator(series.end()));
  series.resize(before);
  chartReports.resize(chartReports.size() - reports.size());
  StartChart();
  charts_.back().series = std::move(moved);
  reports_.back() = reports;
}

int CombinedChart::SeriesCount(const chart::ChartDescription& chart,
                               const QList<statistics::ChannelReport>& reports) const {
  int count = chart::WrittenSeriesCount(chart.series);
  if (limitLines_) count += int(statistics::LimitLinesOf(reports, decimalPoint_).size());
  return count;
}

void CombinedChart::StartChart() {
  const std::size_t number = charts_.size();
  charts_.push_back(axes_);
  chart::ChartDescription& c = charts_.back();
  c.name = QStringLiteral("Отчет %1").arg(number + 1);
  c.page = ChartSheetPage(number);
  reports_.emplace_back();
}

// The value axes as the first exported device sets them up, by the
// channels it shows.
void CombinedChart::Create(const DeviceBlockPlace& place) {
  chart::ChartDescription& c = axes_;

  const workspace::GraphSettings& graph = workspace_.graph;
  const QString channel2Title = texts_.channel2AxisName + kChannel2AxisSuffix;
  if (place.channel2Shown) {
    if (twoAxes_) {
      SetLimits(c.y[1], graph.channel2Auto, graph.channel2Min, graph.channel2Max);
      SetStep(c.y[0], graph.channel1Step);
      c.y[1].title = channel2Title;
    } else {
      c.y[0].title = channel2Title;
    }
  }
  if (place.channel1Shown) {
    c.y[0].title = kChannel1AxisTitle;
    SetLimits(c.y[0], graph.channel1Auto, graph.channel1Min, graph.channel1Max);
    if (place.channel2Shown) SetStep(c.y[1], graph.channel2Step);
  }
  chart::Axis& time = c.x;
  if (graph.verticalGrid) time.gridLines = true;
  if (!graph.timeAuto) {
    time.stepAuto = false;
    time.step = graph.timeStep;
  }
}

void CombinedChart::AddSeries(const DeviceBlockPlace& place, int channel, const chart::ValueColumn& times,
                              const chart::ValueColumn& values) {
  const workspace::DeviceChannel& settings = workspace_.devices[std::size_t(place.row - 1)].Channel(channel);
  const bool first = channel == 1;
  chart::Series s;
  s.name = settings.curveName;
  s.colour = ColourOf(settings.lineColour);
  s.widthPoints = kCurveWidth;
  s.smooth = true;
  s.axis = !first && twoAxes_ ? chart::AxisSide::Secondary : chart::AxisSide::Primary;
  const workspace::Marker& marker = settings.marker;
  const int shape = marker.shape;
  // The marker dialog numbers its shapes as the chart does; anything else shows none.
  if (shape > 0 && shape <= int(chart::MarkerShape::Plus)) {
    s.marker.shape = chart::MarkerShape(shape);
    s.marker.sizePoints = marker.size;
    s.marker.foreground = ColourOf(marker.colour);
    s.marker.background = ColourOf(marker.background);
  }
  s.xCells = DataColumn(kDataSheetName, place.column, 3, place.lastRow);
  s.yCells = DataColumn(kDataSheetName, place.column + channel, 3, place.lastRow);
  s.x = times;
  s.y = values;
  charts_.back().series.push_back(std::move(s));
}

QList<statistics::LimitLine> CombinedChart::LimitLines(std::size_t chart) const {
  return statistics::LimitLinesOf(reports_.at(chart), decimalPoint_);
}

void CombinedChart::AddLimitLine(std::size_t chart, const statistics::LimitLine& line, const QString& sheet,
                                 int firstRow) {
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
  auto curveColour = [&](int row) {
    return ws.HasDevice(row - 1) ? ws.devices[std::size_t(row - 1)].Channel(line.channel).lineColour
                                 : workspace::Workspace::DefaultLineColour(row - 1, line.channel);
  };
  const auto colour = curveColour(line.rows.value(0, 1));
  s.colour = ColourOf(colour);
  for (int row : line.rows)
    if (curveColour(row) != colour) s.colour = kSharedLimitColour;
  s.widthPoints = kLimitLineWidth;
  s.dashed = true;
  s.smooth = true;
  charts_.at(chart).series.push_back(std::move(s));
}

void CombinedChart::Finish(const workbook::SheetLocale& locale,
                           const std::function<void(const chart::Series&)>& measured) {
  if (charts_.empty()) return;
  chart::Extents extents;
  for (chart::ChartDescription& c : charts_) {
    // The legend's order: the series of the primary axis, then those of the
    // secondary one, each in the order they were added.
    std::stable_partition(c.series.begin(), c.series.end(),
                          [](const chart::Series& s) { return s.axis == chart::AxisSide::Primary; });
    for (const chart::Series& series : c.series) {
      chart::WidenExtents(extents, series);
      if (measured) measured(series);
    }
  }
  chart::Axis time = axes_.x;
  time.dateTimeFormat = locale.DateTimeNumberFormat();
  time.dateFormat = locale.DateNumberFormat();
  const chart::XAxisScale scale = chart::ScaleXAxis(time, true, extents.xMinimum, extents.xMaximum);
  time.numberFormat = scale.numberFormat;
  // An automatic step is fixed too: the format was chosen for it, and an
  // application choosing its own could put a date alone on every half day.
  if (time.stepAuto) {
    time.stepAuto = false;
    time.step = scale.scale.step;
  }
  chart::Axis values[2] = {axes_.y[0], axes_.y[1]};
  if (charts_.size() > 1) {
    time.minimumAuto = time.maximumAuto = false;
    time.minimum = scale.scale.minimum;
    time.maximum = scale.scale.maximum;
    // Each chart would scale its own values: the scales of all of them are
    // fixed instead.
    for (int a = 0; a < 2; ++a) {
      const chart::Scale common = chart::AutomaticScale(values[a], extents.yMinimum[a], extents.yMaximum[a]);
      values[a].minimumAuto = values[a].maximumAuto = values[a].stepAuto = false;
      values[a].minimum = common.minimum;
      values[a].maximum = common.maximum;
      values[a].step = common.step;
    }
  }
  for (chart::ChartDescription& c : charts_) {
    c.x = time;
    c.y[0] = values[0];
    c.y[1] = values[1];
  }
}

}  // namespace export_
