// A widget that draws one chart with the chart renderer and lets the user
// look closer along the time axis: the mouse wheel zooms around the
// pointer, dragging pans, a double click shows everything again, and the
// read-out follows the pointer (the time, both axes' values and the
// nearest curve).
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

  // `owner` keeps the model's columns alive; null: nothing to draw.
  void SetChart(const chartview::ChartModel* model, std::shared_ptr<const void> owner, QChar decimalPoint);
  // The visible part of the time axis; nothing when the whole axis is shown.
  const std::optional<std::pair<double, double>>& VisibleTime() const { return visible_; }
  void ShowAll();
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
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
  double PointsPerPixel() const;
  void UpdateLayout();

  const chartview::ChartModel* model_ = nullptr;
  std::shared_ptr<const void> owner_;
  chartview::Extents extents_;
  std::vector<bool> timesAscend_;  // per series: its nearest sample found by halving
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
