#include "app/chart_canvas.h"

#include "chartview/nearest_sample.h"
#include "chartview/number_format.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

namespace {

constexpr double kZoomPerNotch = 0.8;
constexpr double kShortestSpan = 1.0 / 1440;  // a minute of the time axis
constexpr double kNearCurvePoints = 8;        // how close the pointer must be to name a curve

}  // namespace

ChartCanvas::ChartCanvas(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setMinimumSize(400, 300);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartCanvas::SetChart(const chartview::ChartModel* model, std::shared_ptr<const void> owner, QChar decimalPoint) {
  model_ = model;
  layoutModel_ = nullptr;  // a new model may lie where the old one was
  owner_ = std::move(owner);
  decimalPoint_ = decimalPoint;
  extents_ = model ? chartview::MeasureExtents(*model) : chartview::Extents();
  timesAscend_.clear();
  if (model)
    for (const chartview::Series& s : model->series) timesAscend_.push_back(chartview::TimesAscend(s));
  UpdateLayout();
  update();
}

void ChartCanvas::ShowAll() {
  visible_.reset();
  UpdateLayout();
  update();
}

double ChartCanvas::PointsPerPixel() const { return 72.0 / logicalDpiX(); }

void ChartCanvas::UpdateLayout() {
  if (!model_) return;
  chartview::LayoutOptions options;
  options.xRange = visible_;
  options.decimalPoint = decimalPoint_;
  // Zooming and panning leave the legend as it was fitted.
  if (layoutSize_ == size() && layoutDpi_ == logicalDpiX() && layoutModel_ == model_) options.legendPoints = layout_.legendPoints;
  const double k = PointsPerPixel();
  layout_ = chartview::LayoutChart(*model_, extents_, QRectF(0, 0, width() * k, height() * k), this, options);
  layoutSize_ = size();
  layoutDpi_ = logicalDpiX();
  layoutModel_ = model_;
}

void ChartCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (!model_) return;
  if (layoutSize_ != size() || layoutDpi_ != logicalDpiX()) UpdateLayout();
  const double scale = 1 / PointsPerPixel();
  painter.scale(scale, scale);
  chartview::PaintChart(painter, *model_, layout_);
}

void ChartCanvas::wheelEvent(QWheelEvent* event) {
  if (!model_ || event->angleDelta().y() == 0) return;
  const double notches = event->angleDelta().y() / 120.0;
  const double factor = std::pow(kZoomPerNotch, notches);
  const double at = layout_.PointToX(event->position().x() * PointsPerPixel());
  const double lo = layout_.x.minimum, hi = layout_.x.maximum;
  double newLo = at - (at - lo) * factor, newHi = at + (hi - at) * factor;
  if (newHi - newLo < kShortestSpan) return;
  visible_ = std::make_pair(newLo, newHi);
  UpdateLayout();
  update();
  event->accept();
}

void ChartCanvas::mousePressEvent(QMouseEvent* event) {
  if (!model_ || event->button() != Qt::LeftButton) return;
  dragFrom_ = event->position() * PointsPerPixel();
  dragRange_ = {layout_.x.minimum, layout_.x.maximum};
}

void ChartCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (!model_) return;
  if (dragFrom_ && (event->buttons() & Qt::LeftButton)) {
    const double dx = event->position().x() * PointsPerPixel() - dragFrom_->x();
    const double shift = -dx / layout_.plot.width() * (dragRange_.second - dragRange_.first);
    visible_ = std::make_pair(dragRange_.first + shift, dragRange_.second + shift);
    UpdateLayout();
    update();
  }
  emit ReadOutChanged(ReadOutAt(event->position()));
}

void ChartCanvas::mouseReleaseEvent(QMouseEvent*) { dragFrom_.reset(); }

void ChartCanvas::mouseDoubleClickEvent(QMouseEvent*) { ShowAll(); }

QString ChartCanvas::ReadOutAt(const QPointF& pixel) const {
  if (!model_) return QString();
  const QPointF p = pixel * PointsPerPixel();
  if (!layout_.plot.contains(p)) return QString();
  const double t = layout_.PointToX(p.x());
  const chartview::NumberFormat time(model_->TimeAxis() ? QStringLiteral("dd.mm.yyyy hh:mm:ss") : QStringLiteral("General"),
                                     decimalPoint_);
  const chartview::NumberFormat value(QStringLiteral("General"), decimalPoint_);
  auto rounded = [&](double v, const chartview::Scale& s) {
    const double unit = std::pow(10.0, std::floor(std::log10(s.step)) - 2);
    return value.Text(std::round(v / unit) * unit);
  };
  QString text = QStringLiteral("Время: %1   Кан. 1: %2").arg(time.Text(t), rounded(layout_.PointToY(p.y(), chartview::AxisSide::Primary), layout_.y[0]));
  if (layout_.secondary)
    text += QStringLiteral("   Кан. 2: %1").arg(rounded(layout_.PointToY(p.y(), chartview::AxisSide::Secondary), layout_.y[1]));
  // The curve nearest to the pointer at this time.
  const chartview::Series* nearest = nullptr;
  double nearestValue = 0, nearestDistance = kNearCurvePoints;
  for (std::size_t i = 0; i < model_->series.size(); ++i) {
    const chartview::Series& s = model_->series[i];
    if (s.axis == chartview::AxisSide::Secondary && !layout_.secondary) continue;
    const auto v = chartview::ValueNearestInTime(s, t, timesAscend_[i]);
    if (!v) continue;
    const double d = std::abs(layout_.YToPoint(*v, s.axis) - p.y());
    if (d < nearestDistance) nearest = &s, nearestValue = *v, nearestDistance = d;
  }
  if (nearest) text += QStringLiteral("   %1: %2").arg(nearest->name, value.Text(nearestValue));
  return text;
}
