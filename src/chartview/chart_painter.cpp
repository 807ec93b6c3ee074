#include "chartview/chart_painter.h"

#include "chartview/dense_stroke.h"
#include "chart/number_format.h"
#include "chartview/point_reduction.h"
#include "chart/time_axis.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace chartview {

namespace {

// Sizes in points, as the spreadsheet draws its charts.
constexpr double kFrameMargin = 6;
constexpr double kPlotInset = 10;  // between the plot area's texts and the frame
constexpr double kTitlePoints = 14;
constexpr double kAxisTitlePoints = 10;
constexpr double kLabelPoints = 10;
constexpr double kTickLength = 3;
constexpr double kGap = 4;
constexpr double kLegendSwatch = 18;  // the line sample before each name
constexpr double kLegendSpacing = 8;  // between two columns of the legend
constexpr double kLegendMinimumPoints = 3;
// The legend may take this part of the chart's height before its font gets
// smaller (it first takes as many columns as the names leave room for).
constexpr double kLegendShare = 1.0 / 3;
const QColor kAxisColour(0xB3, 0xB3, 0xB3);
const QColor kGridColour(0xD9, 0xD9, 0xD9);
const QColor kTextColour(0, 0, 0);
const QString kFamily = QStringLiteral("Liberation Sans");

// Axis marks closer than this many points are thinned out.
constexpr double kClosestMarks = 2;

// Device coordinates beyond this many pixels are far off any device.
constexpr double kFarOffDevice = 1e6;

// The legend's grid at a given font size.
struct LegendGrid {
  double points = 8;
  int columns = 1, rows = 0;
  double columnWidth = 0, rowHeight = 0;
  double Height() const { return rows * rowHeight; }
};

LegendGrid FitLegend(const chart::ChartDescription& model, double width, const QPaintDevice* device, double points) {
  LegendGrid g;
  g.points = points;
  const QFontMetricsF metrics(ChartFont(model.legendFamily, points, false, device), const_cast<QPaintDevice*>(device));
  double widest = 0;
  for (const chart::Series& s : model.series) widest = std::max(widest, metrics.horizontalAdvance(s.name));
  const double scale = points / 8;
  g.columnWidth = kLegendSwatch * scale + kGap * scale + widest + kLegendSpacing * scale;
  g.columns = std::max(1, int(width / g.columnWidth));
  const int n = int(model.series.size());
  g.columns = std::min(g.columns, std::max(n, 1));
  g.rows = (n + g.columns - 1) / g.columns;
  g.rowHeight = metrics.height() * 1.15;
  return g;
}

void DrawMarker(QPainterPath& path, chart::MarkerShape shape, const QPointF& c, double size) {
  const double h = size / 2;
  const QRectF box(c.x() - h, c.y() - h, size, size);
  switch (shape) {
    case chart::MarkerShape::None:
      break;
    case chart::MarkerShape::Square:
      path.addRect(box);
      break;
    case chart::MarkerShape::Diamond:
      path.addPolygon(QPolygonF({QPointF(c.x(), box.top()), QPointF(box.right(), c.y()), QPointF(c.x(), box.bottom()),
                                 QPointF(box.left(), c.y()), QPointF(c.x(), box.top())}));
      break;
    case chart::MarkerShape::Triangle:
      path.addPolygon(QPolygonF({QPointF(c.x(), box.top()), QPointF(box.right(), box.bottom()),
                                 QPointF(box.left(), box.bottom()), QPointF(c.x(), box.top())}));
      break;
    case chart::MarkerShape::Circle:
      path.addEllipse(box);
      break;
    case chart::MarkerShape::X:
      path.moveTo(box.topLeft()), path.lineTo(box.bottomRight());
      path.moveTo(box.topRight()), path.lineTo(box.bottomLeft());
      break;
    case chart::MarkerShape::Star:
      path.moveTo(box.topLeft()), path.lineTo(box.bottomRight());
      path.moveTo(box.topRight()), path.lineTo(box.bottomLeft());
      path.moveTo(c.x(), box.top()), path.lineTo(c.x(), box.bottom());
      break;
    case chart::MarkerShape::Plus:
      path.moveTo(c.x(), box.top()), path.lineTo(c.x(), box.bottom());
      path.moveTo(box.left(), c.y()), path.lineTo(box.right(), c.y());
      break;
    case chart::MarkerShape::ShortBar:
      path.addRect(QRectF(c.x() - h / 2, c.y() - size / 10, h, size / 5));
      break;
    case chart::MarkerShape::LongBar:
      path.addRect(QRectF(box.left(), c.y() - size / 10, size, size / 5));
      break;
  }
}

bool FilledMarker(chart::MarkerShape shape) {
  return shape != chart::MarkerShape::X && shape != chart::MarkerShape::Star && shape != chart::MarkerShape::Plus;
}

// A smooth curve through the points (a cubic through each pair with the
// tangents of its neighbours); a NaN point breaks it.
QPainterPath SmoothPath(const std::vector<QPointF>& pts) {
  QPainterPath path;
  std::size_t i = 0;
  while (i < pts.size()) {
    while (i < pts.size() && std::isnan(pts[i].y())) ++i;
    std::size_t j = i;
    while (j < pts.size() && !std::isnan(pts[j].y())) ++j;
    if (j > i) {
      path.moveTo(pts[i]);
      if (j - i == 1) path.lineTo(pts[i]);
      for (std::size_t k = i; k + 1 < j; ++k) {
        const QPointF p0 = pts[k > i ? k - 1 : k], p1 = pts[k], p2 = pts[k + 1], p3 = pts[k + 2 < j ? k + 2 : k + 1];
        path.cubicTo(p1 + (p2 - p0) / 6, p2 - (p3 - p1) / 6, p2);
      }
    }
    i = j;
  }
  return path;
}

// The part [t0, t1] of the segment a-b inside `r`; false when none is.
// Computed on halves, so that no difference of coordinates overflows.
bool ClipSegment(const QPointF& a, const QPointF& b, const QRectF& r, double& t0, double& t1) {
  t0 = 0, t1 = 1;
  const double from[2] = {a.x() / 2, a.y() / 2}, to[2] = {b.x() / 2, b.y() / 2};
  const double low[2] = {r.left() / 2, r.top() / 2}, high[2] = {r.right() / 2, r.bottom() / 2};
  for (int k = 0; k < 2; ++k) {
    const double d = to[k] - from[k];
    if (d == 0) {
      if (from[k] < low[k] || from[k] > high[k]) return false;
      continue;
    }
    const double u = (low[k] - from[k]) / d, v = (high[k] - from[k]) / d;
    t0 = std::max(t0, std::min(u, v));
    t1 = std::min(t1, std::max(u, v));
  }
  return t0 <= t1;
}

QPointF Along(const QPointF& a, const QPointF& b, double t) { return a * (1 - t) + b * t; }

bool FinitePoint(const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

// Draws the runs of points between breaks (a NaN point) as polylines. Qt
// takes time in proportion to a stroke's length, visible or not (a second
// for a line a few million pixels long: a value far beyond a fixed axis
// end), so segments are cut where they leave `visible`, the clip with room
// for the pen's caps; what is drawn inside it does not change.
void DrawPolyline(QPainter& painter, const std::vector<QPointF>& pts, const QRectF& visible) {
  std::vector<QPointF> piece;
  auto flush = [&] {
    if (piece.size() > 1) painter.drawPolyline(piece.data(), int(piece.size()));
    piece.clear();
  };
  std::size_t i = 0;
  while (i < pts.size()) {
    while (i < pts.size() && !FinitePoint(pts[i])) ++i;
    std::size_t j = i;
    while (j < pts.size() && FinitePoint(pts[j])) ++j;
    if (j - i == 1) painter.drawPoint(pts[i]);
    for (std::size_t k = i; k + 1 < j; ++k) {
      const QPointF &a = pts[k], &b = pts[k + 1];
      double t0 = 0, t1 = 1;
      if (!ClipSegment(a, b, visible, t0, t1)) {
        flush();
        continue;
      }
      if (t0 > 0) flush();
      if (piece.empty()) piece.push_back(t0 > 0 ? Along(a, b, t0) : a);
      piece.push_back(t1 < 1 ? Along(a, b, t1) : b);
      if (t1 < 1) flush();
    }
    flush();
    i = j;
  }
}

// The parts of the lines inside `visible`, as DrawPolyline cuts them.
void DrawLines(QPainter& painter, const std::vector<QLineF>& lines, const QRectF& visible) {
  std::vector<QLineF> cut;
  cut.reserve(lines.size());
  for (const QLineF& line : lines) {
    const QPointF a = line.p1(), b = line.p2();
    double t0 = 0, t1 = 1;
    if (FinitePoint(a) && FinitePoint(b) && ClipSegment(a, b, visible, t0, t1))
      cut.emplace_back(t0 > 0 ? Along(a, b, t0) : a, t1 < 1 ? Along(a, b, t1) : b);
  }
  painter.drawLines(cut.data(), int(cut.size()));
}

// A smooth curve as DrawPolyline draws lines: as it is while it stays
// inside `visible`, else flattened and cut where it leaves.
void DrawSmooth(QPainter& painter, const std::vector<QPointF>& pts, const QRectF& visible) {
  const QPainterPath path = SmoothPath(pts);
  if (visible.contains(path.controlPointRect())) {
    painter.drawPath(path);
    return;
  }
  for (const QPolygonF& polygon : path.toSubpathPolygons())
    DrawPolyline(painter, std::vector<QPointF>(polygon.begin(), polygon.end()), visible);
}

QString AxisText(const chart::NumberFormat& format, double v) { return format.Text(v); }

// Maps a series' values to device coordinates, where the reduction sees
// the device's pixel columns: x' = ax * x + bx, y' = ay * y + by.
struct DeviceMapping {
  DeviceMapping(const ChartLayout& l, const QRectF& plot, chart::AxisSide axis, const QTransform& toDevice) {
    const chart::Scale& ys = l.y[int(axis)];
    const double xk = plot.width() / (l.x.maximum - l.x.minimum), yk = plot.height() / (ys.maximum - ys.minimum);
    ax = toDevice.m11() * xk;
    bx = toDevice.m11() * (plot.left() - l.x.minimum * xk) + toDevice.dx();
    ay = -toDevice.m22() * yk;
    by = toDevice.m22() * (plot.bottom() + ys.minimum * yk) + toDevice.dy();
    xMinimum = l.x.minimum, xMaximum = l.x.maximum;
    const double span = xMaximum - xMinimum;
    visibleFrom = xMinimum - span, visibleTo = xMaximum + span;
  }
  // Only the points within `pixels` device pixels of the plot area count
  // as visible: enough for a dense curve, whose kept points lie in their
  // own pixel columns.
  DeviceMapping NearPlot(double pixels) const {
    DeviceMapping near = *this;
    const double margin = pixels / std::abs(ax);
    near.visibleFrom = std::max(visibleFrom, xMinimum - margin);
    near.visibleTo = std::min(visibleTo, xMaximum + margin);
    return near;
  }
  QPointF operator()(double x, double y) const { return QPointF(ax * x + bx, ay * y + by); }
  double ax, bx, ay, by;
  double xMinimum, xMaximum;  // the x axis' visible part
  // Far outside a zoomed-in range only the neighbours of the visible part matter.
  double visibleFrom, visibleTo;
};

// Hands each point of the series to `take` in device coordinates, a NaN
// point where the curve breaks. Only what lies in the mapping's visible
// window is handed over: a segment that leaves the window is cut where it
// leaves, and one that crosses the whole window (a limit line of two points
// in a view zoomed far in) is cut at both sides. However far the view is
// zoomed in, the coordinates stay within a few plot widths, and a line is
// drawn wherever it passes, whether or not any of its points is in view.
template <class Take>
void ForEachDevicePoint(const chart::Series& s, const DeviceMapping& map, Take take) {
  const std::size_t n = std::min(s.x.count, s.y.count);
  // Local copies: `take` writes memory, which would make the compiler
  // reload the columns' fields for every point.
  const chart::ValueColumn xs = s.x, ys = s.y;
  const DeviceMapping m = map;
  const double from = m.visibleFrom, to = m.visibleTo;
  const double nan = std::nan("");
  bool broken = true;        // nothing handed over yet, or a break last
  bool hasPrevious = false;  // the previous sample has a value: the segment to this one is drawn
  bool atPrevious = false;   // the last point handed over is the previous sample itself
  double px = 0, py = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double x = xs[i], y = ys[i];
    if (!std::isfinite(x) || !std::isfinite(y)) {
      if (!broken) take(QPointF(nan, nan)), broken = true;
      hasPrevious = atPrevious = false;
      continue;
    }
    const bool inside = x >= from && x <= to;
    bool handed = inside;  // this sample itself is handed over
    if (!hasPrevious || (inside && atPrevious)) {
      if (inside) take(m(x, y)), broken = false;
    } else {
      // The part of the segment inside the window, as fractions of the way
      // from the previous sample to this one.
      const double dx = x - px;
      // A weighted mean rather than px + dx * t: no overflow near the largest values.
      auto at = [&](double t) { return m(px * (1 - t) + x * t, py * (1 - t) + y * t); };
      double t0 = 0, t1 = 1;
      if (dx != 0) {
        const double a = (from - px) / dx, b = (to - px) / dx;
        t0 = std::max(0.0, std::min(a, b));
        t1 = std::min(1.0, std::max(a, b));
      } else if (!inside) {
        t0 = 1, t1 = 0;
      }
      handed = t0 <= t1 && t1 >= 1;
      if (t0 <= t1) {
        if (t0 > 0 || !atPrevious) {
          if (!broken) take(QPointF(nan, nan));
          take(at(t0));
        }
        take(handed ? m(x, y) : at(t1));
        broken = false;
      }
    }
    hasPrevious = true;
    atPrevious = handed;
    px = x, py = y;
  }
}

// The points of a series to draw, in device coordinates, into `points`;
// true when the curve is denser than the device's pixel columns. Then
// straight segments between the kept points draw the same picture as any
// curve through all of them: a dense curve is drawn through the centres of
// the pixel columns its points fall into (less than half a pixel away), so
// inside a column it is one vertical stroke from its lowest to its highest
// point, which the column's first, lowest, highest and last point draw
// alone. With `reduce` those go to `kept`; `points` keeps every point when
// the series has markers or is not dense.
bool DevicePoints(const chart::Series& s, const DeviceMapping& map, double deviceWidth, bool reduce,
                  std::vector<QPointF>& points, std::vector<QPointF>& kept) {
  points.clear();
  kept.clear();
  const bool markers = s.marker.shape != chart::MarkerShape::None;
  if (reduce && !markers && double(std::min(s.x.count, s.y.count)) > deviceWidth) {
    // Likely dense: reduced on the way, without keeping every point.
    PixelColumnReducer reducer(kept);
    std::size_t count = 0;
    ForEachDevicePoint(s, map.NearPlot(4), [&](const QPointF& p) { reducer.Add(p), ++count; });
    reducer.Finish();
    if (double(count) > deviceWidth) return true;
    kept.clear();
  }
  ForEachDevicePoint(s, map, [&](const QPointF& p) { points.push_back(p); });
  const bool dense = double(points.size()) > deviceWidth;
  if (dense && reduce) {
    PixelColumnReducer reducer(kept);
    for (const QPointF& p : points) reducer.Add(p);
    reducer.Finish();
  } else if (dense) {
    for (QPointF& p : points)
      if (!std::isnan(p.x())) p.setX(std::floor(p.x()) + 0.5);
  }
  return dense;
}

// A dense curve ready to fill on a raster device: its pixel spans and the
// steps between them that the pen draws.
struct DenseFill {
  bool ready = false;
  std::vector<QRect> spans;
  std::vector<QLineF> jumps;
};

// The fills of the curves that can be filled as pixel spans (dense, a
// solid line and no markers), worked out on all the machine's cores: the
// points of every curve are read for every drawing. Curves that turn out
// not to be dense are left to the painting, not ready.
std::vector<DenseFill> DenseFills(const chart::ChartDescription& model, const ChartLayout& l,
                                  const QTransform& toDevice) {
  std::vector<DenseFill> fills(model.series.size());
  const double deviceWidth = l.plot.width() * std::abs(toDevice.m11());
  auto fillable = [&](const chart::Series& s) {
    return s.line && !s.dashed && s.marker.shape == chart::MarkerShape::None &&
           (s.axis == chart::AxisSide::Primary || l.secondary) && double(std::min(s.x.count, s.y.count)) > deviceWidth;
  };
  std::atomic<std::size_t> next{0};
  std::exception_ptr failure;
  std::mutex failureMutex;
  auto work = [&] {
    std::vector<QPointF> points, kept;
    try {
      for (std::size_t i; (i = next++) < model.series.size();) {
        const chart::Series& s = model.series[i];
        if (!fillable(s)) continue;
        const DeviceMapping map(l, l.plot, s.axis, toDevice);
        if (!DevicePoints(s, map, deviceWidth, true, points, kept)) continue;
        DenseColumnSpans(kept, s.widthPoints * std::abs(toDevice.m11()), fills[i].spans, fills[i].jumps);
        fills[i].ready = true;
      }
    } catch (...) {
      std::lock_guard<std::mutex> lock(failureMutex);
      failure = std::current_exception();
      next = model.series.size();
    }
  };
  // No more threads than curves to fill: a chart of few points has none, and then no thread is started.
  const auto toFill = std::count_if(model.series.begin(), model.series.end(), fillable);
  const unsigned threads =
      unsigned(std::clamp<long>(std::min<long>(std::thread::hardware_concurrency(), toFill), 1, 8));
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
  if (failure) std::rethrow_exception(failure);
  return fills;
}

}  // namespace

QFont ChartFont(const QString& family, double points, bool bold, const QPaintDevice* device) {
  QFont font;
  font.setFamilies({family, kFamily, QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
  const int dpi = device ? device->logicalDpiY() : 72;
  font.setPointSizeF(points * 72.0 / (dpi > 0 ? dpi : 72));
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

double ChartLayout::XToPoint(double v) const {
  return plot.left() + (v - x.minimum) / (x.maximum - x.minimum) * plot.width();
}
double ChartLayout::YToPoint(double v, chart::AxisSide axis) const {
  const chart::Scale& s = y[int(axis)];
  return plot.bottom() - (v - s.minimum) / (s.maximum - s.minimum) * plot.height();
}
double ChartLayout::PointToX(double px) const {
  return x.minimum + (px - plot.left()) / plot.width() * (x.maximum - x.minimum);
}
double ChartLayout::PointToY(double py, chart::AxisSide axis) const {
  const chart::Scale& s = y[int(axis)];
  return s.minimum + (plot.bottom() - py) / plot.height() * (s.maximum - s.minimum);
}

namespace {

// The ticks of `scale` along `length` points, each label taking `labelSpace`
// points along the axis (its height on a value axis, its width and a gap on
// the time axis; `labelSpace` of the mark: the space of that mark's label).
AxisTicks DrawnTicks(const chart::Scale& scale, double length, const std::function<double(double)>& labelSpace) {
  AxisTicks ticks;
  const double span = scale.maximum - scale.minimum;
  if (!(scale.step > 0) || !(span > 0) || !(length > 0)) return ticks;
  const double stepPoints = scale.step / span * length;
  if (!(stepPoints > 0)) return ticks;
  ticks.every = std::max(1.0, std::ceil(kClosestMarks / stepPoints));
  ticks.marks = chart::TickValues(scale, 100000, ticks.every);
  if (ticks.marks.empty()) return ticks;
  // The widest of the first, a middle and the last label stands for all
  // (they share one format).
  double space = 0;
  for (std::size_t i : {std::size_t(0), ticks.marks.size() / 2, ticks.marks.size() - 1})
    space = std::max(space, labelSpace(ticks.marks[i]));
  const double markPoints = stepPoints * ticks.every;
  ticks.labelEvery = std::size_t(std::max(1.0, std::ceil(space / markPoints - 1e-9)));
  return ticks;
}

}  // namespace

ChartLayout LayoutChart(const chart::ChartDescription& model, const chart::Extents& e, const QRectF& frame,
                        const QPaintDevice* device, const LayoutOptions& options) {
  ChartLayout l;
  l.frame = frame;
  l.decimalPoint = options.decimalPoint;
  l.reduce = options.reduce;
  l.spans = options.spans;
  l.secondary = model.HasSecondary() && model.y[1].shown;
  QRectF inner = frame.adjusted(kFrameMargin, kFrameMargin, -kFrameMargin, -kFrameMargin);
  const double inset = std::min(kPlotInset, frame.width() / 40);

  if (!model.title.isEmpty()) {
    const QFontMetricsF m(ChartFont(kFamily, kTitlePoints, true, device), const_cast<QPaintDevice*>(device));
    const QRectF text = m.boundingRect(inner, Qt::AlignHCenter | Qt::TextWordWrap, model.title);
    l.titleBox = QRectF(inner.left(), inner.top(), inner.width(), text.height());
    inner.setTop(inner.top() + text.height() + kGap);
  }

  if (model.legend && !model.series.empty()) {
    // The legend's font gets smaller only while the names do not fit.
    LegendGrid grid =
        FitLegend(model, inner.width(), device, options.legendPoints > 0 ? options.legendPoints : model.legendPoints);
    while (options.legendPoints <= 0 && grid.Height() > frame.height() * kLegendShare &&
           grid.points > kLegendMinimumPoints)
      grid = FitLegend(model, inner.width(), device, std::max(kLegendMinimumPoints, grid.points - 0.5));
    const double height = std::min(grid.Height(), inner.height() * 0.8);
    l.legendPoints = grid.points;
    l.legendColumns = grid.columns;
    l.legendRows = grid.rows;
    l.legendColumnWidth = grid.columnWidth;
    l.legendRowHeight = grid.rowHeight;
    const double used = grid.columns * grid.columnWidth;
    l.legendBox = QRectF(inner.center().x() - used / 2, inner.bottom() - height, used, height);
    inner.setBottom(inner.bottom() - height - kGap);
  }

  // Room for the axis titles and labels; the scales need the plot's size
  // only for the x axis' label count, so a first guess is refined once.
  const QFontMetricsF labels(ChartFont(kFamily, kLabelPoints, false, device), const_cast<QPaintDevice*>(device));
  const QFontMetricsF titles(ChartFont(kFamily, kAxisTitlePoints, true, device), const_cast<QPaintDevice*>(device));
  QRectF plot = inner.adjusted(inset, inset, -inset, 0);
  plot.setBottom(plot.bottom() - labels.height() - std::max(kTickLength, labels.height() / 2) - kGap);
  if (!model.x.title.isEmpty()) plot.setBottom(plot.bottom() - titles.height() - kGap);
  if (!model.y[0].title.isEmpty()) plot.setLeft(plot.left() + titles.height() + kGap);
  if (l.secondary && !model.y[1].title.isEmpty()) plot.setRight(plot.right() - titles.height() - kGap);

  for (int a = 0; a < 2; ++a) {
    l.y[a] = chart::AutomaticScale(model.y[a], e.yMinimum[a], e.yMaximum[a]);
    l.yTicks[a] = DrawnTicks(l.y[a], plot.height(), [&](double) { return labels.height(); });
  }
  auto labelWidth = [&](int a) {
    const chart::NumberFormat format(model.y[a].numberFormat, options.decimalPoint);
    double w = 0;
    for (std::size_t i = 0; i < l.yTicks[a].marks.size(); i += l.yTicks[a].labelEvery)
      w = std::max(w, labels.horizontalAdvance(AxisText(format, l.yTicks[a].marks[i])));
    return w;
  };
  plot.setLeft(plot.left() + labelWidth(0) + kTickLength + kGap);
  if (l.secondary)
    plot.setRight(plot.right() - labelWidth(1) - kTickLength - kGap);
  else
    plot.setRight(plot.right() - labels.horizontalAdvance(QStringLiteral("00")));  // room for the last x label

  chart::Axis xAxis = model.x;
  if (options.xRange) {
    xAxis.minimumAuto = xAxis.maximumAuto = false;
    xAxis.minimum = options.xRange->first;
    xAxis.maximum = options.xRange->second;
  }
  const chart::XAxisScale xScale = chart::ScaleXAxis(xAxis, model.TimeAxis(), e.xMinimum, e.xMaximum);
  l.x = xScale.scale;
  l.xNumberFormat = xScale.numberFormat;
  const chart::NumberFormat xFormat(l.xNumberFormat, options.decimalPoint);
  const auto xLabelSpace = [&](double v) { return labels.horizontalAdvance(AxisText(xFormat, v)) + kGap; };
  // The first and last time labels are centred on the plot's ends, as in
  // the spreadsheet's picture: the plot gives way so that they stay inside
  // the frame.
  if (l.x.maximum > l.x.minimum) {
    const double firstHalf = (xLabelSpace(l.x.minimum) - kGap) / 2, lastHalf = (xLabelSpace(l.x.maximum) - kGap) / 2;
    plot.setLeft(std::max(plot.left(), inner.left() + firstHalf));
    plot.setRight(std::min(plot.right(), inner.right() - lastHalf));
  }
  l.plot = plot;
  l.xTicks = DrawnTicks(l.x, plot.width(), xLabelSpace);

  // The x axis crosses the primary value axis where that axis says: at its
  // minimum (the labels below the plot whatever the values), its maximum,
  // or at zero when zero is inside its range.
  const chart::Scale& py = l.y[0];
  double crossing = py.minimum <= 0 && 0 <= py.maximum ? 0 : (py.maximum < 0 ? py.maximum : py.minimum);
  if (model.y[0].crosses == chart::AxisCrossing::Minimum) crossing = py.minimum;
  if (model.y[0].crosses == chart::AxisCrossing::Maximum) crossing = py.maximum;
  l.xAxisAt = l.YToPoint(crossing, chart::AxisSide::Primary);
  return l;
}

std::vector<AxisLabel> AxisLabels(const chart::ChartDescription& model, const ChartLayout& l,
                                  const QPaintDevice* device) {
  std::vector<AxisLabel> out;
  const QFontMetricsF metrics(ChartFont(kFamily, kLabelPoints, false, device), const_cast<QPaintDevice*>(device));
  const double h = metrics.height();
  const QRectF& plot = l.plot;
  for (int a = 0; a < 2; ++a) {
    if (a == 1 && !l.secondary) continue;
    const chart::NumberFormat format(model.y[a].numberFormat, l.decimalPoint);
    const AxisTicks& ticks = l.yTicks[a];
    for (std::size_t i = 0; i < ticks.marks.size(); i += ticks.labelEvery) {
      const double py = l.YToPoint(ticks.marks[i], chart::AxisSide(a));
      const QString text = AxisText(format, ticks.marks[i]);
      const double w = metrics.horizontalAdvance(text);
      const double x = a == 0 ? plot.left() - kTickLength - kGap / 2 - w : plot.right() + kTickLength + kGap / 2;
      out.push_back({a == 0 ? AxisLabel::Primary : AxisLabel::Secondary, text, QRectF(x, py - h / 2, w, h)});
    }
  }
  // Time labels are kept inside the frame and off the value axes' labels
  // beside the corners; one that would then overlap another label is left
  // out.
  const std::size_t valueLabels = out.size();
  auto overlapsValueLabel = [&](const QRectF& box) {
    for (std::size_t i = 0; i < valueLabels; ++i)
      if (out[i].box.intersects(box)) return &out[i];
    return static_cast<AxisLabel*>(nullptr);
  };
  const chart::NumberFormat xFormat(l.xNumberFormat, l.decimalPoint);
  const double leftmost = l.frame.left() + kFrameMargin, rightmost = l.frame.right() - kFrameMargin;
  double lastRight = -1e300;
  for (std::size_t i = 0; i < l.xTicks.marks.size(); i += l.xTicks.labelEvery) {
    const double px = l.XToPoint(l.xTicks.marks[i]);
    const QString text = AxisText(xFormat, l.xTicks.marks[i]);
    const double w = metrics.horizontalAdvance(text);
    // Below the ticks and below the half of a value label that stands at the axis.
    QRectF box(std::max(leftmost, std::min(px - w / 2, rightmost - w)), l.xAxisAt + std::max(kTickLength, h / 2) + 1, w,
               h);
    if (const AxisLabel* beside = overlapsValueLabel(box))
      box.moveLeft(beside->axis == AxisLabel::Primary ? beside->box.right() + kGap : beside->box.left() - kGap - w);
    if (box.left() < lastRight + kGap || box.left() < leftmost || box.right() > rightmost || overlapsValueLabel(box))
      continue;
    lastRight = box.right();
    out.push_back({AxisLabel::Time, text, box});
  }
  return out;
}

namespace {

// Where a pen's stroke can touch the clip `visible`.
QRectF Reach(const QRectF& visible, const QPen& pen) {
  return visible.adjusted(-pen.widthF(), -pen.widthF(), pen.widthF(), pen.widthF());
}

// The white frame with its thin border.
void PaintFrame(QPainter& painter, const ChartLayout& l) {
  painter.fillRect(l.frame, Qt::white);
  painter.setPen(QPen(kAxisColour, 0.75));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(l.frame.adjusted(0.375, 0.375, -0.375, -0.375));
}

void PaintTitle(QPainter& painter, const chart::ChartDescription& model, const ChartLayout& l) {
  if (model.title.isEmpty()) return;
  painter.setFont(ChartFont(kFamily, kTitlePoints, true, painter.device()));
  painter.setPen(kTextColour);
  painter.drawText(l.titleBox, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, model.title);
}

// Grid lines, under everything else.
void PaintGrid(QPainter& painter, const chart::ChartDescription& model, const ChartLayout& l) {
  const QRectF& plot = l.plot;
  painter.setPen(QPen(kGridColour, 0.5));
  if (model.x.gridLines)
    for (double v : l.xTicks.marks)
      painter.drawLine(QPointF(l.XToPoint(v), plot.top()), QPointF(l.XToPoint(v), plot.bottom()));
  for (int a = 0; a < 2; ++a)
    if (model.y[a].gridLines && (a == 0 || l.secondary))
      for (double v : l.yTicks[a].marks)
        painter.drawLine(QPointF(plot.left(), l.YToPoint(v, chart::AxisSide(a))),
                         QPointF(plot.right(), l.YToPoint(v, chart::AxisSide(a))));
}

// A dense curve whose pixel spans were worked out beforehand.
void PaintDenseFill(QPainter& painter, const chart::Series& s, DenseFill& fill, const QTransform& toDevice,
                    const QRectF& visible) {
  painter.save();
  painter.setWorldTransform(QTransform());  // device coordinates
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::NoPen);
  painter.setBrush(s.colour);
  painter.drawRects(fill.spans.data(), int(fill.spans.size()));
  const QPen pen(s.colour, s.widthPoints * std::abs(toDevice.m11()), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  painter.setPen(pen);
  DrawLines(painter, fill.jumps, Reach(visible, pen));
  painter.restore();
  fill = DenseFill();  // its memory back
}

// A series' line through `drawn` (device coordinates): a polyline, a smooth
// curve, or pixel spans for a curve denser than the pixels on a picture.
void PaintCurve(QPainter& painter, const chart::Series& s, const std::vector<QPointF>& drawn, bool dense,
                bool spanDevice, const QTransform& toDevice, const QRectF& visible) {
  QPen pen(s.colour, s.widthPoints * std::abs(toDevice.m11()), s.dashed ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap,
           Qt::RoundJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  // Smoothing the edges of a curve denser than the pixels would blend
  // its strokes differently for every way of splitting it.
  painter.setRenderHint(QPainter::Antialiasing, !dense);
  if (dense && spanDevice && !s.dashed) {
    DenseFill fill;
    DenseColumnSpans(drawn, pen.widthF(), fill.spans, fill.jumps);
    painter.setPen(Qt::NoPen);
    painter.setBrush(s.colour);
    painter.drawRects(fill.spans.data(), int(fill.spans.size()));
    painter.setPen(pen);
    DrawLines(painter, fill.jumps, Reach(visible, pen));
  } else if (s.smooth && !dense) {
    DrawSmooth(painter, drawn, Reach(visible, pen));
  } else {
    DrawPolyline(painter, drawn, Reach(visible, pen));
  }
  painter.setRenderHint(QPainter::Antialiasing, true);
}

// A series' markers at `points` (device coordinates): one path of them all,
// one marker per device pixel at most.
void PaintMarkers(QPainter& painter, const chart::Series& s, const std::vector<QPointF>& points,
                  const QTransform& toDevice) {
  QPainterPath markers;
  const double size = s.marker.sizePoints * std::abs(toDevice.m11());
  QPoint last(INT_MIN, INT_MIN);
  for (const QPointF& p : points) {
    // Far off the device (a value far beyond a fixed axis end) no marker shows; nor has it a pixel.
    if (!(std::abs(p.x()) < kFarOffDevice && std::abs(p.y()) < kFarOffDevice)) continue;
    const QPoint pixel = p.toPoint();
    if (pixel == last) continue;
    last = pixel;
    DrawMarker(markers, s.marker.shape, p, size);
  }
  painter.setPen(QPen(s.marker.foreground, std::max(0.75 * std::abs(toDevice.m11()), 1.0)));
  painter.setBrush(FilledMarker(s.marker.shape) ? QBrush(s.marker.background) : QBrush(Qt::NoBrush));
  painter.drawPath(markers);
}

// The series last to first, each line with its markers, clipped to the
// plot area: the first series of the legend ends up on top, as LibreOffice
// draws a workbook's chart.
void PaintSeries(QPainter& painter, const chart::ChartDescription& model, const ChartLayout& l) {
  const QRectF& plot = l.plot;
  painter.save();
  painter.setClipRect(plot.adjusted(-1, -1, 1, 1));
  const QTransform toDevice = painter.deviceTransform();
  // The clip in device coordinates, with a pixel to spare.
  const QRectF visible = toDevice.mapRect(plot.adjusted(-1, -1, 1, 1)).adjusted(-1, -1, 1, 1);
  std::vector<QPointF> points, kept;
  // Pictures take dense curves as pixel spans; a PDF keeps them as lines.
  const bool spanDevice = l.spans && painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster;
  std::vector<DenseFill> fills = spanDevice && l.reduce ? DenseFills(model, l, toDevice) : std::vector<DenseFill>();
  for (std::size_t i = model.series.size(); i-- > 0;) {
    const chart::Series& s = model.series[i];
    if (s.axis == chart::AxisSide::Secondary && !l.secondary) continue;
    if (i < fills.size() && fills[i].ready) {
      PaintDenseFill(painter, s, fills[i], toDevice, visible);
      continue;
    }
    const double deviceWidth = plot.width() * std::abs(toDevice.m11());
    const bool dense = DevicePoints(s, DeviceMapping(l, plot, s.axis, toDevice), deviceWidth, l.reduce, points, kept);
    painter.save();
    painter.setWorldTransform(QTransform());  // device coordinates
    if (s.line) PaintCurve(painter, s, dense && l.reduce ? kept : points, dense, spanDevice, toDevice, visible);
    if (s.marker.shape != chart::MarkerShape::None) PaintMarkers(painter, s, points, toDevice);
    painter.restore();
  }
  painter.restore();
}

// Draws a text in the text colour and goes back to the axes' pen.
void DrawAxisText(QPainter& painter, const QRectF& box, int flags, const QString& text) {
  painter.setPen(kTextColour);
  painter.drawText(box, flags, text);
  painter.setPen(QPen(kAxisColour, 0.75));
}

// The value axes (primary on the left, secondary on the right) with their
// ticks and labels.
void PaintValueAxes(QPainter& painter, const chart::ChartDescription& model, const ChartLayout& l) {
  const QRectF& plot = l.plot;
  for (int a = 0; a < 2; ++a) {
    if (a == 1 && !l.secondary) continue;
    const double ax = a == 0 ? plot.left() : plot.right();
    painter.drawLine(QPointF(ax, plot.top()), QPointF(ax, plot.bottom()));
    for (double v : l.yTicks[a].marks) {
      const double py = l.YToPoint(v, chart::AxisSide(a));
      painter.drawLine(QPointF(ax, py), QPointF(ax + (a == 0 ? -kTickLength : kTickLength), py));
    }
  }
  for (const AxisLabel& label : AxisLabels(model, l, painter.device()))
    if (label.axis != AxisLabel::Time) DrawAxisText(painter, label.box, Qt::AlignCenter | Qt::TextDontClip, label.text);
}

// The x axis where it crosses the primary value axis, with its ticks and
// the labels below it.
void PaintTimeAxis(QPainter& painter, const chart::ChartDescription& model, const ChartLayout& l) {
  const QRectF& plot = l.plot;
  painter.drawLine(QPointF(plot.left(), l.xAxisAt), QPointF(plot.right(), l.xAxisAt));
  for (double v : l.xTicks.marks)
    painter.drawLine(QPointF(l.XToPoint(v), l.xAxisAt), QPointF(l.XToPoint(v), l.xAxisAt + kTickLength));
  for (const AxisLabel& label : AxisLabels(model, l, painter.device()))
    if (label.axis == AxisLabel::Time) DrawAxisText(painter, label.box, Qt::AlignCenter | Qt::TextDontClip, label.text);
}

// The axes' titles: the x axis' under its labels, the value axes' turned
// up along the frame's sides.
void PaintAxisTitles(QPainter& painter, const chart::ChartDescription& model, const ChartLayout& l,
                     double labelHeight) {
  const QRectF& plot = l.plot;
  const QFont titleFont = ChartFont(kFamily, kAxisTitlePoints, true, painter.device());
  painter.setFont(titleFont);
  const QFontMetricsF titleMetrics(titleFont, painter.device());
  if (!model.x.title.isEmpty())
    DrawAxisText(
        painter,
        QRectF(plot.left(), plot.bottom() + labelHeight + kTickLength + kGap, plot.width(), titleMetrics.height()),
        Qt::AlignHCenter | Qt::AlignTop, model.x.title);
  for (int a = 0; a < 2; ++a) {
    if (model.y[a].title.isEmpty() || (a == 1 && !l.secondary)) continue;
    painter.save();
    const double edge = kFrameMargin + std::min(kPlotInset, l.frame.width() / 40) + titleMetrics.height() / 2;
    const double cx = a == 0 ? l.frame.left() + edge : l.frame.right() - edge;
    painter.translate(cx, plot.center().y());
    painter.rotate(-90);
    painter.setPen(kTextColour);
    painter.drawText(QRectF(-plot.height() / 2, -titleMetrics.height() / 2, plot.height(), titleMetrics.height()),
                     Qt::AlignCenter, model.y[a].title);
    painter.restore();
  }
}

// The legend: the series in rows, left to right, each with a sample of its
// line and marker.
void PaintLegend(QPainter& painter, const chart::ChartDescription& model, const ChartLayout& l) {
  if (l.legendRows <= 0) return;
  painter.setFont(ChartFont(model.legendFamily, l.legendPoints, false, painter.device()));
  const double scale = l.legendPoints / 8;
  const double swatch = kLegendSwatch * scale;
  for (std::size_t i = 0; i < model.series.size(); ++i) {
    const chart::Series& s = model.series[i];
    const int row = int(i) / l.legendColumns, column = int(i) % l.legendColumns;
    const double left = l.legendBox.left() + column * l.legendColumnWidth;
    const double top = l.legendBox.top() + row * l.legendRowHeight;
    const double mid = top + l.legendRowHeight / 2;
    if (s.line) {
      painter.setPen(QPen(s.colour, std::min(s.widthPoints, l.legendRowHeight / 3),
                          s.dashed ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap));
      painter.drawLine(QPointF(left, mid), QPointF(left + swatch, mid));
    }
    if (s.marker.shape != chart::MarkerShape::None) {
      QPainterPath marker;
      DrawMarker(marker, s.marker.shape, QPointF(left + swatch / 2, mid),
                 std::min(s.marker.sizePoints, l.legendRowHeight * 0.8));
      painter.setPen(QPen(s.marker.foreground, 0.75));
      painter.setBrush(FilledMarker(s.marker.shape) ? QBrush(s.marker.background) : QBrush(Qt::NoBrush));
      painter.drawPath(marker);
      painter.setBrush(Qt::NoBrush);
    }
    painter.setPen(kTextColour);
    painter.drawText(QRectF(left + swatch + kGap * scale, top, l.legendColumnWidth, l.legendRowHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, s.name);
  }
}

}  // namespace

void PaintChart(QPainter& painter, const chart::ChartDescription& model, const ChartLayout& l) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  PaintFrame(painter, l);
  PaintTitle(painter, model, l);
  PaintGrid(painter, model, l);
  PaintSeries(painter, model, l);
  const QFont labelFont = ChartFont(kFamily, kLabelPoints, false, painter.device());
  painter.setFont(labelFont);
  painter.setPen(QPen(kAxisColour, 0.75));
  PaintValueAxes(painter, model, l);
  PaintTimeAxis(painter, model, l);
  PaintAxisTitles(painter, model, l, QFontMetricsF(labelFont, painter.device()).height());
  PaintLegend(painter, model, l);
  painter.restore();
}

}  // namespace chartview
