// A widget that draws one chart with the chart renderer and lets the user
// look closer along the time axis: the mouse wheel or "+" and "-" zoom, a
// drag or the arrow keys pan, a double click, "0" or Home show everything
// again, and the read-out follows the pointer (the time and both value
// axes' values under it, and the nearest curve that has samples there).
// The view stays inside the whole time axis and never narrower than a
// minute (or a millionth of the whole), so zooming ends by construction.
#pragma once

#include "chartview/chart_painter.h"

#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

class ChartCanvas : public QWidget {
  Q_OBJECT
public:
  explicit ChartCanvas(QWidget* parent = nullptr);

  // `owner` keeps the model's columns alive; null: nothing to draw. The
  // view stays where it was, as far as the new chart's time axis allows.
  void SetChart(const chartview::ChartModel* model, std::shared_ptr<const void> owner, QChar decimalPoint);
  // The visible part of the time axis; nothing when the whole axis is shown.
  const std::optional<std::pair<double, double>>& VisibleTime() const { return visible_; }
  void ShowAll();
  // Zooms by `factor` (below 1: closer) keeping the time `at` where it is.
  void ZoomAround(double at, double factor);
  // Moves the view by `share` of its width (positive: later).
  void PanBy(double share);
  const chartview::ChartModel* Model() const { return model_; }
  // The layout of the last drawing, in points.
  const chartview::ChartLayout& Layout() const { return layout_; }
  // The read-out for a point of the widget (pixels).
  QString ReadOutAt(const QPointF& pixel) const;

signals:
  void ReadOutChanged(const QString& text);

protected:
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
  double PointsPerPixel() const;
  void UpdateLayout();
  // Shows lo..hi of the time axis, kept within the whole axis and no
  // narrower than ShortestSpan(); the whole axis when it is as wide.
  void SetView(double lo, double hi);
  double ShortestSpan() const;

  const chartview::ChartModel* model_ = nullptr;
  std::shared_ptr<const void> owner_;
  chartview::Extents extents_;
  chartview::Scale whole_;  // the time axis with nothing zoomed
  struct Curve {
    bool timesAscend = false;  // its nearest sample found by halving
    double first = 1, last = 0;  // its time span (first > last: no samples)
  };
  std::vector<Curve> curves_;  // per series
  chartview::ChartLayout layout_;
  // The widget's size and resolution and the model when the layout was made.
  QSize layoutSize_;
  int layoutDpi_ = 0;
  const chartview::ChartModel* layoutModel_ = nullptr;
  QChar decimalPoint_ = QLatin1Char('.');
  std::optional<std::pair<double, double>> visible_;
  std::optional<QPointF> dragFrom_;  // points
  std::pair<double, double> dragRange_;
};
