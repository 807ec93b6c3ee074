#include "app/chart_canvas.h"

#include "chartview/nearest_sample.h"
#include "chartview/number_format.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kZoomPerNotch = 0.8;
constexpr double kPanPerKey = 0.1;            // of the view's width
constexpr double kShortestTime = 1.0 / 1440;  // a minute of the time axis
constexpr double kDeepestZoom = 1e-6;         // the narrowest view as a share of the whole axis
// Far from zero a double has fewer digits to spare: the narrowest view
// keeps a few thousand steps of the axis' own precision.
constexpr double kPrecisionSteps = 4096 * 2.220446049250313e-16;
constexpr double kNearCurvePoints = 8;        // how close the pointer must be to name a curve

}  // namespace

ChartCanvas::ChartCanvas(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setMinimumSize(400, 300);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
}

void ChartCanvas::SetChart(const chartview::ChartModel* model, std::shared_ptr<const void> owner, QChar decimalPoint) {
  model_ = model;
  layoutModel_ = nullptr;  // a new model may lie where the old one was
  owner_ = std::move(owner);
  decimalPoint_ = decimalPoint;
  extents_ = model ? chartview::MeasureExtents(*model) : chartview::Extents();
  curves_.clear();
  if (model)
    for (const chartview::Series& s : model->series) {
      Curve c;
      c.timesAscend = chartview::TimesAscend(s);
      if (const auto span = chartview::TimeSpan(s)) c.first = span->first, c.last = span->second;
      curves_.push_back(c);
    }
  const auto view = visible_;
  visible_.reset();
  UpdateLayout();
  whole_ = layout_.x;
  if (view) SetView(view->first, view->second);
  update();
}

void ChartCanvas::ShowAll() {
  visible_.reset();
  UpdateLayout();
  update();
}

double ChartCanvas::ShortestSpan() const {
  const double magnitude = std::max(std::abs(whole_.minimum), std::abs(whole_.maximum));
  return std::max({model_ && model_->TimeAxis() ? kShortestTime : 0.0, (whole_.maximum - whole_.minimum) * kDeepestZoom,
                   magnitude * kPrecisionSteps});
}

void ChartCanvas::SetView(double lo, double hi) {
  if (!model_) return;
  const double whole = whole_.maximum - whole_.minimum;
  const double span = std::max(hi - lo, ShortestSpan());
  // NaN and infinite ends fail these tests too and show the whole axis.
  if (std::isfinite(lo) && std::isfinite(hi) && std::isfinite(whole) && span < whole) {
    lo = std::clamp(lo, whole_.minimum, whole_.maximum - span);
    visible_ = std::make_pair(lo, lo + span);
  } else {
    visible_.reset();
  }
  UpdateLayout();
  update();
}

void ChartCanvas::ZoomAround(double at, double factor) {
  if (!model_) return;
  const double lo = layout_.x.minimum, span = layout_.x.maximum - lo;
  if (!(span > 0) || !std::isfinite(at)) return;
  const double share = std::clamp((at - lo) / span, 0.0, 1.0);
  const double wider = std::max(span * factor, ShortestSpan());
  SetView(at - share * wider, at - share * wider + wider);
}

void ChartCanvas::PanBy(double share) {
  if (!model_ || !visible_) return;
  // Never further than the whole axis: the view's ends keep their digits.
  const double whole = whole_.maximum - whole_.minimum;
  const double shift = std::clamp((visible_->second - visible_->first) * share, -whole, whole);
  if (std::isnan(shift)) return;
  SetView(visible_->first + shift, visible_->second + shift);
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
  const double notches = std::clamp(event->angleDelta().y() / 120.0, -10.0, 10.0);
  ZoomAround(layout_.PointToX(event->position().x() * PointsPerPixel()), std::pow(kZoomPerNotch, notches));
  event->accept();
}

void ChartCanvas::keyPressEvent(QKeyEvent* event) {
  const double middle = (layout_.x.minimum + layout_.x.maximum) / 2;
  switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: ZoomAround(middle, kZoomPerNotch); break;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: ZoomAround(middle, 1 / kZoomPerNotch); break;
    case Qt::Key_Left: PanBy(-kPanPerKey); break;
    case Qt::Key_Right: PanBy(kPanPerKey); break;
    case Qt::Key_0:
    case Qt::Key_Home: ShowAll(); break;
    default: QWidget::keyPressEvent(event); return;
  }
  event->accept();
}

void ChartCanvas::mousePressEvent(QMouseEvent* event) {
  if (!model_ || event->button() != Qt::LeftButton) return;
  dragFrom_ = event->position() * PointsPerPixel();
  dragRange_ = {layout_.x.minimum, layout_.x.maximum};
}

void ChartCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (!model_) return;
  if (dragFrom_ && (event->buttons() & Qt::LeftButton) && visible_) {
    const double dx = event->position().x() * PointsPerPixel() - dragFrom_->x();
    const double shift = -dx / layout_.plot.width() * (dragRange_.second - dragRange_.first);
    SetView(dragRange_.first + shift, dragRange_.second + shift);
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
  // A value under the pointer, to a hundredth of the axis' step.
  auto onAxis = [&](chartview::AxisSide side) {
    const double v = layout_.PointToY(p.y(), side), step = layout_.y[int(side)].step;
    const double unit = std::pow(10.0, std::floor(std::log10(step)) - 2);
    const double rounded = std::round(v / unit) * unit;
    return value.Text(std::isfinite(rounded) ? rounded : v);
  };
  QString text = QStringLiteral("Время: %1   Левая ось: %2").arg(time.Text(t), onAxis(chartview::AxisSide::Primary));
  if (layout_.secondary) text += QStringLiteral("   Правая ось: %1").arg(onAxis(chartview::AxisSide::Secondary));
  // The curve nearest to the pointer of those that have samples at this
  // time (give or take the pointer's reach).
  const double reach = kNearCurvePoints / layout_.plot.width() * (layout_.x.maximum - layout_.x.minimum);
  const chartview::Series* nearest = nullptr;
  double nearestValue = 0, nearestDistance = kNearCurvePoints;
  for (std::size_t i = 0; i < model_->series.size(); ++i) {
    const chartview::Series& s = model_->series[i];
    if (s.axis == chartview::AxisSide::Secondary && !layout_.secondary) continue;
    if (!(curves_[i].first - reach <= t && t <= curves_[i].last + reach)) continue;
    const auto v = chartview::ValueNearestInTime(s, t, curves_[i].timesAscend);
    if (!v) continue;
    const double d = std::abs(layout_.YToPoint(*v, s.axis) - p.y());
    if (d < nearestDistance) nearest = &s, nearestValue = *v, nearestDistance = d;
  }
  if (nearest) text += QStringLiteral("   Кривая %1: %2").arg(nearest->name, value.Text(nearestValue));
  return text;
}
