// A widget that draws one chart with the chart renderer and lets the user
// look closer along the time axis: the mouse wheel or "+" and "-" zoom, a
// drag or the arrow keys pan, a double click, "0" or Home show everything
// again, and the read-out follows the pointer (the time and both value
// axes' values under it, and the nearest curve that has samples there).
// The view stays inside the whole time axis and never narrower than a
// minute (or a millionth of the whole), so zooming ends by construction.
//
// The chart is drawn into a picture that any thread can make: the preview
// window has a new chart drawn off its own thread and hands both over.
#pragma once

#include "chartview/chart_painter.h"

#include <QImage>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

namespace app {

using TimeView = std::optional<std::pair<double, double>>;  // nothing: the whole time axis

// A chart made ready for the canvas: the model and what the canvas works
// out once per chart. Made on any thread.
struct CanvasChart {
  const chart::ChartDescription* model = nullptr;
  std::shared_ptr<const void> owner;  // keeps the model's columns alive
  QChar decimalPoint = QLatin1Char('.');
  chart::Extents extents;
  struct Curve {
    bool timesAscend = false;    // its nearest sample found by halving
    double first = 1, last = 0;  // its time span (first > last: no samples)
  };
  std::vector<Curve> curves;  // per series

  static std::shared_ptr<const CanvasChart> Of(const chart::ChartDescription& model, std::shared_ptr<const void> owner,
                                               QChar decimalPoint);
};

// The canvas' pixels.
struct CanvasFrame {
  QSize size;
  int dpi = 96;          // logical dots per inch
  qreal pixelRatio = 1;  // device pixels per logical pixel
  bool operator==(const CanvasFrame& o) const { return size == o.size && dpi == o.dpi && pixelRatio == o.pixelRatio; }
  bool operator!=(const CanvasFrame& o) const { return !(*this == o); }
};

// A chart laid out in a frame for a view and, once painted, its drawing.
struct CanvasPicture {
  std::shared_ptr<const CanvasChart> chart;
  CanvasFrame frame;
  TimeView wanted;          // the view it was laid out for
  TimeView view;            // that view kept within the axis
  chart::Scale whole;       // the time axis with nothing zoomed
  double legendPoints = 0;  // the legend's size as fitted to the whole chart
  chartview::ChartLayout layout;
  QImage image;  // null until painted

  // `fitted`: an earlier picture of the same chart in the same frame, whose
  // whole axis and legend are kept (zooming and panning leave the legend
  // as it was fitted). Any thread.
  static CanvasPicture LayOut(std::shared_ptr<const CanvasChart> chart, const CanvasFrame& frame,
                              const TimeView& wanted, const CanvasPicture* fitted = nullptr);
  // Draws `image`. Any thread.
  void Paint();
};

class ChartCanvas : public QWidget {
  Q_OBJECT
public:
  explicit ChartCanvas(QWidget* parent = nullptr);

  // Null: nothing to draw. The view stays where it was, as far as the new
  // chart's time axis allows. `drawn`: the chart already drawn elsewhere,
  // taken when it was drawn for this frame and view.
  void SetChart(std::shared_ptr<const CanvasChart> chart, CanvasPicture drawn = {});
  CanvasFrame Frame() const;
  // The visible part of the time axis; nothing when the whole axis is shown.
  const TimeView& VisibleTime() const { return picture_.view; }
  void ShowAll();
  // Zooms by `factor` (below 1: closer) keeping the time `at` where it is.
  void ZoomAround(double at, double factor);
  // Moves the view by `share` of its width (positive: later).
  void PanBy(double share);
  const chart::ChartDescription* Model() const { return chart_ ? chart_->model : nullptr; }
  // The layout of the chart as drawn now, in points.
  const chartview::ChartLayout& Layout() const { return picture_.layout; }
  // The read-out for a point of the widget (pixels).
  QString ReadOutAt(const QPointF& pixel) const;

signals:
  void ReadOutChanged(const QString& text);

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
  double PointsPerPixel() const;
  // Lays the chart out again for `view` in the canvas' frame.
  void SetView(const TimeView& view);

  std::shared_ptr<const CanvasChart> chart_;
  CanvasPicture picture_;
  std::optional<QPointF> dragFrom_;  // points
  std::pair<double, double> dragRange_;
};

}  // namespace app
