#include "export/combined_chart.h"

#include "workspace/workspace.h"
#include "export/marker_styles.h"
#include "statistics/limit_lines.h"
#include "chartview/chart_painter.h"
#include "chartview/time_axis.h"
#include "workbook/chart_model_of.h"
#include "workbook/object_model.h"

namespace export_ {

using namespace workbook;

namespace {

const QString kChannel1AxisTitle = QStringLiteral("Температура,°С (Кан. 1)");  // Cyrillic ES after the degree sign
const QString kChannel2AxisSuffix = QStringLiteral(" (Кан. 2)");
constexpr int kDataSheet = 2;
constexpr int kChartSheet = 1;
constexpr RgbColor kSharedLimitColour = 0x404040;  // a limit line of curves of different colours

bool IsOn(const QStringList& switches, int row) { return switches.value(row) == QLatin1String("true"); }

void SetLimits(Axis& axis, const QString& automatic, double minimum, double maximum) {
  if (automatic == QLatin1String("OK")) {
    axis.SetMinimumScaleIsAuto(true);
    axis.SetMaximumScaleIsAuto(true);
  } else {
    axis.SetMinimumScale(minimum);
    axis.SetMaximumScale(maximum);
  }
}

void SetDivision(Axis& axis, double step) {
  if (step != 0)
    axis.SetMajorUnit(step);
  else
    axis.SetMajorUnitIsAuto(true);
}

void SetTitle(Axis& axis, const QString& text) {
  axis.SetHasTitle(true);
  axis.AxisTitle().Characters().SetText(text);
}

}  // namespace

CombinedChart::CombinedChart(const Workspace& workspace, const ChartTexts& texts, Workbook& book)
    : workspace_(workspace), texts_(texts), book_(book) {
  for (int row = 1; row <= workspace.DeviceCount(); ++row)
    if (IsOn(workspace.Check1, row)) twoAxes_ = true;
}

void CombinedChart::AddDevice(const DeviceBlockPlace& place) {
  if (state_ == State::NotCreated)
    Create(place);
  else
    Extend(place);
  SetUpCategoryAxis();
}

void CombinedChart::Create(const DeviceBlockPlace& place) {
  state_ = State::Created;
  firstChartRow_ = place.row;
  Worksheet& data = book_.Sheets(kDataSheet);
  // Keeps the channel-1 column from being empty while the source range is taken.
  if (!IsOn(workspace_.Check1, place.row)) data.Range(QStringLiteral("B3")).SetValue2(QStringLiteral("1000"));

  Chart& made = book_.ChartsAdd(nullptr, &data, 1);
  made.SetName(QStringLiteral("Отчет 1"));
  made.SetChartType(xlXYScatterSmoothNoMarkers);
  const int lastColumn = place.column + (place.channel2Shown ? 2 : 1);
  if (place.lastRow >= 3) {
    made.SetSourceData(data.Range(data.Cells(3, place.column), data.Cells(place.lastRow, lastColumn)), xlColumns);
  } else {
    // An empty block: the same series, each without points.
    made.SeriesCollection().Clear();
    for (int column = place.column + 1; column <= lastColumn; ++column) {
      Series& series = made.SeriesCollection().NewSeries();
      series.SetXReference({&data, {3, place.column, 2, place.column}});
      series.SetValuesReference({&data, {3, column, 2, column}});
    }
  }

  Chart* placed = nullptr;
  try {
    placed = &made.Location(xlLocationAsObject, QStringLiteral("Лист1"));
  } catch (const WorkbookError&) {
    placed = &made.Location(xlLocationAsObject, QStringLiteral("Sheet1"));
    englishSheetNames_ = true;
  }
  chart_ = placed;

  Worksheet& sheet = book_.Sheets(kChartSheet);
  ChartObject& shape = sheet.Shapes().Item(sheet.ChartObjects().Count());
  shape.SetLeft(1);
  shape.SetTop(1);
  shape.SetWidth(670);
  shape.SetHeight(490);
  sheet.Range(QStringLiteral("A1")).Select();

  chart_->SetHasLegend(true);
  Legend& legend = chart_->Legend();
  legend.Font().SetSize(8);
  legend.Font().SetName(QStringLiteral("Arial Cyr"));
  legend.SetPosition(xlLegendPositionBottom);

  if (!texts_.title.isEmpty()) {
    chart_->SetHasTitle(true);
    chart_->ChartTitle().Characters().SetText(texts_.title);
  } else {
    chart_->SetHasTitle(false);
  }

  // The time labels lie below the plot whatever the values: the x axis
  // crosses the value axis at its minimum, not at zero.
  chart_->Axes(xlValue, xlPrimary).SetCrosses(xlAxisCrossesMinimum);

  const GraphSettingsRecord& graph = workspace_.GraphSettings;
  const QString channel2Title = texts_.channel2AxisName + kChannel2AxisSuffix;
  if (place.channel2Shown) {
    if (twoAxes_) {
      chart_->SeriesCollection().Item(2).SetAxisGroup(xlSecondary);
      SetLimits(chart_->Axes(xlValue, xlSecondary), graph.Channel2Auto, graph.Channel2Min, graph.Channel2Max);
      SetDivision(chart_->Axes(xlValue, xlPrimary), graph.Channel1Step);
      SetTitle(chart_->Axes(xlValue, xlSecondary), channel2Title);
    } else {
      SetTitle(chart_->Axes(xlValue, xlPrimary), channel2Title);
    }
    FormatSeries(2, 2, place.row);
  }
  if (place.channel1Shown) {
    Axis& primary = chart_->Axes(xlValue, xlPrimary);
    SetTitle(primary, kChannel1AxisTitle);
    SetLimits(primary, graph.Channel1Auto, graph.Channel1Min, graph.Channel1Max);
    if (place.channel2Shown) SetDivision(chart_->Axes(xlValue, xlSecondary), graph.Channel2Step);
    FormatSeries(1, 1, place.row);
  } else {
    state_ = State::CreatedRemoveSeries1;
  }
}

void CombinedChart::Extend(const DeviceBlockPlace& place) {
  SeriesList& series = chart_->SeriesCollection();
  if (place.channel1Shown) {
    Series& added = series.NewSeries();
    added.SetXValues(BlockFormula(place.column, place.lastRow));
    added.SetValues(BlockFormula(place.column + 1, place.lastRow));
    FormatSeries(series.Count(), 1, place.row);
  }
  if (place.channel2Shown) {
    Series& added = series.NewSeries();
    added.SetXValues(BlockFormula(place.column, place.lastRow));
    added.SetValues(BlockFormula(place.column + 2, place.lastRow));
    FormatSeries(series.Count(), 2, place.row);
    if (twoAxes_) added.SetAxisGroup(xlSecondary);
  }
}

void CombinedChart::SetUpCategoryAxis() {
  const GraphSettingsRecord& graph = workspace_.GraphSettings;
  Axis& time = chart_->Axes(xlCategory, xlPrimary);
  if (graph.VerticalGrid == QLatin1String("OK")) {
    time.SetHasMajorGridlines(true);
    time.SetHasMinorGridlines(false);
  }
  if (graph.TimeAuto == QLatin1String("NO")) {
    time.SetMinorUnitIsAuto(true);
    time.SetMajorUnit(graph.TimeStep);
    time.SetCrosses(xlAxisCrossesAutomatic);
  }
}

void CombinedChart::FormatSeries(int seriesIndex, int channel, int row) {
  Series& series = chart_->SeriesCollection().Item(seriesIndex);
  const Workspace& ws = workspace_;
  const bool first = channel == 1;
  series.SetName((first ? ws.ListName1 : ws.ListName2).value(row - 1));
  series.Border().SetColor(first ? ws.LineColor1[row] : ws.LineColor2[row]);
  series.Border().SetWeight(xlMedium);

  const int shape = first ? ws.MarkerStyle1[row] : ws.MarkerStyle2[row];
  if (shape == 0) {
    series.SetMarkerStyle(xlMarkerStyleNone);
    return;
  }
  series.SetMarkerForegroundColor(RgbColor(first ? ws.MarkerColor1[row] : ws.MarkerColor2[row]));
  series.SetMarkerBackgroundColor(RgbColor(first ? ws.MarkerBack1[row] : ws.MarkerBack2[row]));
  if (const auto style = MarkerStyleOfShape(shape)) series.SetMarkerStyle(*style);
  series.SetMarkerSize(first ? ws.MarkerSize1[row] : ws.MarkerSize2[row]);
}

QString CombinedChart::BlockFormula(int column, int lastRow) const {
  const QString sheet = englishSheetNames_ ? QStringLiteral("=Sheet2!R3C") : QStringLiteral("=Лист2!R3C");
  return sheet + QString::number(column) + QStringLiteral(":R") + QString::number(lastRow) + QStringLiteral("C") +
         QString::number(column);
}

void CombinedChart::CleanUp() {
  if (state_ == State::NotCreated) return;
  if (state_ == State::CreatedRemoveSeries1) {
    try {
      chart_->SeriesCollection().Item(1).Delete();
    } catch (const WorkbookError&) {
    }
  }
  if (!IsOn(workspace_.Check1, firstChartRow_))
    book_.Sheets(kDataSheet).Range(QStringLiteral("B3")).SetValue2(QString());
}

void CombinedChart::AddLimitLine(const statistics::LimitLine& line, Worksheet& sheet, int firstRow) {
  if (!chart_) return;
  Series& series = chart_->SeriesCollection().NewSeries();
  series.SetName(line.name);
  series.SetXReference({&sheet, {firstRow, 2, firstRow + 1, 2}});
  series.SetValuesReference({&sheet, {firstRow, 3, firstRow + 1, 3}});
  if (line.channel == 2 && twoAxes_) series.SetAxisGroup(xlSecondary);
  // The curves' colour when they all have one, else a dark grey.
  const Workspace& ws = workspace_;
  auto curveColour = [&](int row) { return line.channel == 1 ? ws.LineColor1[row] : ws.LineColor2[row]; };
  RgbColor colour = curveColour(line.rows.value(0, 1));
  for (int row : line.rows)
    if (curveColour(row) != colour) colour = kSharedLimitColour;
  series.Border().SetColor(colour);
  series.Border().SetWeight(xlThin);
  series.Border().SetLineStyle(xlDash);
  series.SetMarkerStyle(xlMarkerStyleNone);
}

void CombinedChart::SetTimeLabels() {
  if (!chart_) return;
  chartview::ChartModel model = ChartModelOf(*chart_);
  const SheetLocale& locale = book_.Parent().Locale();
  model.x.dateTimeFormat = locale.DateTimeNumberFormat();
  model.x.dateFormat = locale.DateNumberFormat();
  // Measured a series at a time: columns that a large export keeps on disk
  // leave memory again once they have been read.
  const CellStore& data = book_.Sheets(kDataSheet).Cells();
  chartview::Extents extents;
  for (const chartview::Series& series : model.series) {
    chartview::WidenExtents(extents, series);
    for (const chartview::ValueColumn* column : {&series.x, &series.y})
      if (column->stride == sizeof(double)) data.ForgetNumbers(column->first, column->count);
  }
  const chartview::XAxisScale scale = chartview::ScaleXAxis(model.x, true, extents.xMinimum, extents.xMaximum);
  Axis& time = chart_->Axes(xlCategory, xlPrimary);
  time.TickLabels().SetNumberFormat(scale.numberFormat);
  // An automatic step is written too: the format was chosen for it, and an
  // application choosing its own could put a date alone on every half day.
  if (time.MajorUnitIsAuto()) time.SetMajorUnit(scale.scale.step);
}

}  // namespace export_
