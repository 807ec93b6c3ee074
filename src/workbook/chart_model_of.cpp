#include "workbook/chart_model_of.h"

#include "workbook/application.h"
#include "workbook/chart.h"
#include "workbook/constants.h"
#include "workbook/workbook.h"

#include <algorithm>
#include <cmath>

namespace workbook {

namespace {

// The colours a series line takes when none is set (Windows RGB values),
// and the markers of series with automatic markers, in turn.
constexpr unsigned kDefaultColours[] = {0xC47244, 0x317DED, 0xA5A5A5, 0x00C0FF, 0xD59B5B, 0x47AD70};
constexpr int kAutomaticMarkers[] = {xlMarkerStyleDiamond, xlMarkerStyleSquare, xlMarkerStyleTriangle, xlMarkerStyleX,
                                     xlMarkerStyleStar,    xlMarkerStyleCircle, xlMarkerStylePlus};

QColor FromWindows(unsigned colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

chart::MarkerShape ShapeOf(int style) {
  using chart::MarkerShape;
  switch (style) {
    case xlMarkerStyleSquare:
      return chart::MarkerShape::Square;
    case xlMarkerStyleDiamond:
      return chart::MarkerShape::Diamond;
    case xlMarkerStyleTriangle:
      return chart::MarkerShape::Triangle;
    case xlMarkerStyleX:
      return chart::MarkerShape::X;
    case xlMarkerStyleStar:
      return chart::MarkerShape::Star;
    case xlMarkerStyleDot:
      return chart::MarkerShape::ShortBar;
    case xlMarkerStyleDash:
      return chart::MarkerShape::LongBar;
    case xlMarkerStyleCircle:
      return chart::MarkerShape::Circle;
    case xlMarkerStylePlus:
      return chart::MarkerShape::Plus;
    default:
      return chart::MarkerShape::None;
  }
}

// The referenced cells as a column, in which a cell without a number is a
// NaN: read in place from a column of the sheet (whose cells without a
// number are NaN words already), otherwise copied. Reading in place touches
// no cell, so a column kept on disk stays there until it is drawn.
chart::ValueColumn ColumnOf(const SeriesReference& ref) {
  chart::ValueColumn column;
  if (!ref.Set() || ref.block.Empty()) return column;
  const CellBlock& b = ref.block;
  if (b.Columns() == 1 && b.firstColumn <= ref.sheet->Cells().ColumnCount()) {
    const CellColumn& cells = ref.sheet->Cells().Column(b.firstColumn);
    if (cells.Size() >= b.lastRow) {
      column.first = cells.Numbers() + (b.firstRow - 1);
      column.stride = sizeof(double);
      column.count = std::size_t(b.Rows());
      return column;
    }
  }
  return chart::ValueColumn::Owning(ref.Numbers());
}

QString FirstXFormat(const Chart& chart) {
  const SeriesList& list = chart.SeriesCollection();
  for (int i = 1; i <= list.Count(); ++i) {
    const SeriesReference& ref = list.Item(i).XValues();
    if (!ref.Set() || ref.block.Empty()) continue;
    const auto cell = ref.sheet->Cells().Find(ref.block.firstRow, ref.block.firstColumn);
    if (cell) return ref.sheet->Parent().Styles().Format(cell->style).numberFormat;
  }
  return QStringLiteral("General");
}

chart::AxisCrossing CrossingOf(int crosses) {
  switch (crosses) {
    case xlAxisCrossesMinimum:
      return chart::AxisCrossing::Minimum;
    case xlAxisCrossesMaximum:
      return chart::AxisCrossing::Maximum;
    default:
      return chart::AxisCrossing::AutoZero;
  }
}

// The x axis' label format: linked to the first x value, or its own. Its
// own format of the locale's date and time (or date alone) follows the
// step: a zoomed-in picture of a day shows the time again.
void SetXAxisFormat(const Chart& chart, chart::Axis& axis) {
  const TickLabels& labels = chart.AxisAt(xlCategory, xlPrimary).TickLabels();
  if (labels.NumberFormatLinked()) {
    axis.numberFormat = FirstXFormat(chart);
    return;
  }
  axis.numberFormat = labels.NumberFormat();
  const SheetLocale& locale = chart.Parent().Parent().Locale();
  if (axis.numberFormat == locale.DateTimeNumberFormat() || axis.numberFormat == locale.DateNumberFormat()) {
    axis.dateTimeFormat = locale.DateTimeNumberFormat();
    axis.dateFormat = locale.DateNumberFormat();
  }
}

chart::Axis AxisOf(const chart::Axis& a) {
  chart::Axis axis;
  if (a.HasTitle()) axis.title = a.AxisTitleText().Text();
  axis.minimumAuto = a.MinimumScaleIsAuto();
  axis.maximumAuto = a.MaximumScaleIsAuto();
  axis.stepAuto = a.MajorUnitIsAuto();
  axis.minimum = a.MinimumScale();
  axis.maximum = a.MaximumScale();
  axis.step = a.MajorUnit();
  axis.gridLines = a.HasMajorGridlines();
  axis.crosses = CrossingOf(a.Crosses());
  return axis;
}

}  // namespace

chart::ChartDescription ChartModelOf(const Chart& chart) {
  chart::ChartDescription model;
  if (chart.HasTitle()) model.title = chart.TitleText().Text();
  model.legend = chart.HasLegend();
  model.legendFamily = chart.LegendSettings().Font().Name();
  model.legendPoints = chart.LegendSettings().Font().Size();
  model.x = AxisOf(chart.AxisAt(xlCategory, xlPrimary));
  SetXAxisFormat(chart, model.x);
  model.y[0] = AxisOf(chart.AxisAt(xlValue, xlPrimary));
  model.y[1] = AxisOf(chart.AxisAt(xlValue, xlSecondary));

  const SeriesList& list = chart.SeriesCollection();
  int automaticMarker = 0;
  for (int i = 1; i <= list.Count(); ++i) {
    const chart::Series& s = list.Item(i);
    chart::Series out;
    out.name = s.Name();
    const unsigned colour = s.Border().ColorSet() ? s.Border().Color() : kDefaultColours[(i - 1) % 6];
    out.colour = FromWindows(colour);
    out.widthPoints = s.Border().WidthPoints();
    out.dashed = s.Border().LineStyle() == xlDash;
    out.line = chart.LinesShown();
    out.smooth = chart.SmoothLines();
    int style = s.MarkerStyle();
    if (style == xlMarkerStyleAutomatic) style = kAutomaticMarkers[automaticMarker++ % 7];
    out.marker.shape = ShapeOf(style);
    out.marker.sizePoints = s.MarkerSize();
    out.marker.foreground = FromWindows(s.MarkerForegroundColorSet() ? s.MarkerForegroundColor() : colour);
    out.marker.background = FromWindows(s.MarkerBackgroundColorSet() ? s.MarkerBackgroundColor() : colour);
    out.axis = s.AxisGroup() == xlSecondary ? chart::AxisSide::Secondary : chart::AxisSide::Primary;
    out.y = ColumnOf(s.Values());
    if (s.XValues().Set()) {
      out.x = ColumnOf(s.XValues());
    } else {
      std::vector<double> counting(out.y.count);
      for (std::size_t k = 0; k < counting.size(); ++k) counting[k] = double(k + 1);
      out.x = chart::ValueColumn::Owning(std::move(counting));
    }
    model.series.push_back(std::move(out));
  }
  // The legend's order, as the saved chart has it: the series of the
  // primary axis, then those of the secondary one, each in creation order.
  std::stable_partition(model.series.begin(), model.series.end(),
                        [](const chart::Series& s) { return s.axis == chart::AxisSide::Primary; });
  return model;
}

}  // namespace workbook
