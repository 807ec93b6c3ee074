// Lays out and paints a chart description with QPainter, one drawing
// function per element: the frame, the title, the grid, the curves (a
// polyline or a smooth curve per series, dense curves reduced to what the
// device's pixel columns can show and, in pictures, filled as pixel spans)
// with their markers, the value axes and the time axis with their ticks and
// labels, the axis titles and the legend below the plot area. Sizes are in
// points; the painter's transform maps points to the device.
#pragma once

#include "chart/axis_scale.h"
#include "chart/value_extents.h"
#include "chart/chart_description.h"

#include <QFont>
#include <QRectF>
#include <optional>
#include <vector>

class QPainter;
class QPaintDevice;

namespace chartview {

// The ticks of an axis as drawn: its marks, every `every`-th multiple of
// the step, no closer than a couple of points, and the labels on every
// `labelEvery`-th mark from the first, as few left out as keeps them apart
// (a crowded axis shows every n-th label, as LibreOffice does).
struct AxisTicks {
  std::vector<double> marks;
  double every = 1;
  std::size_t labelEvery = 1;
  bool Labelled(std::size_t mark) const { return mark % labelEvery == 0; }
};

// Where everything goes, in points.
struct ChartLayout {
  QRectF frame;
  QRectF plot;
  chart::Scale x, y[2];
  QString xNumberFormat;  // of the x axis' labels (a time axis' follows its step)
  bool secondary = false;
  double xAxisAt = 0;  // the height of the x axis line (where it crosses the primary axis)
  AxisTicks xTicks, yTicks[2];
  QRectF titleBox, legendBox;
  double legendPoints = 8;  // the legend's font size after fitting
  int legendColumns = 1, legendRows = 0;
  double legendColumnWidth = 0, legendRowHeight = 0;
  QChar decimalPoint = QLatin1Char('.');
  bool reduce = true;  // dense curves reduced to the device's pixel columns
  bool spans = true;   // on a raster device, dense curves filled as pixel spans

  // Plot coordinates of values, and values of plot coordinates.
  double XToPoint(double x) const;
  double YToPoint(double y, chart::AxisSide axis) const;
  double PointToX(double px) const;
  double PointToY(double py, chart::AxisSide axis) const;
};

struct LayoutOptions {
  // A visible part of the x axis (zoom and pan); the full scale without.
  std::optional<std::pair<double, double>> xRange;
  QChar decimalPoint = QLatin1Char('.');
  bool reduce = true;  // false: every point drawn (to compare pictures)
  bool spans = true;   // false: dense curves stroked with the pen, as in a PDF
  // Above 0: the legend's font size that a layout of the same chart in the
  // same frame found, so that the legend need not be fitted again.
  double legendPoints = 0;
};

// `device` gives the fonts' metrics.
ChartLayout LayoutChart(const chart::ChartDescription& model, const chart::Extents& extents, const QRectF& frame,
                        const QPaintDevice* device, const LayoutOptions& options = {});

void PaintChart(QPainter& painter, const chart::ChartDescription& model, const ChartLayout& layout);

// The labels of the axes as PaintChart draws them, each in its box (points).
struct AxisLabel {
  enum Axis { Time, Primary, Secondary } axis = Time;
  QString text;
  QRectF box;
};
std::vector<AxisLabel> AxisLabels(const chart::ChartDescription& model, const ChartLayout& layout,
                                  const QPaintDevice* device);

// The fonts the chart uses, `points` high, for `device` (whose painter maps
// one unit to one point).
QFont ChartFont(const QString& family, double points, bool bold, const QPaintDevice* device);

}  // namespace chartview
