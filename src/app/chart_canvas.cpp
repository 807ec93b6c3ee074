/*
 * Turns a chart model into drawn pixels for the canvas and keeps the time axis view that zooming
 * and panning choose. CanvasChart::Of works out extents and each series' time span once per chart.
 * CanvasPicture::LayOut lays that chart out for a frame and a wanted view, reusing an earlier
 * picture's whole axis and legend size. Paint draws the layout into an image. ChartCanvas keeps
 * one picture: wheel, key and drag events end in SetView, which lays the picture out anew, and
 * paintEvent paints it only when its image is null.
 */
#include "app/chart_canvas.h"

#include "chartview/nearest_sample.h"
#include "chart/number_format.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace app {

namespace {

// Each wheel notch of 120 units scales the view's width by this: two notches forward give 0.8² =
// 0.64 of the width, one notch back 1 / 0.8 = 1.25.
constexpr double kZoomPerNotch = 0.8;
constexpr double kPanPerKey = 0.1;            // of the view's width
constexpr double kShortestTime = 1.0 / 1440;  // a minute of the time axis
constexpr double kDeepestZoom = 1e-6;         // the narrowest view as a share of the whole axis
// Far from zero a double has fewer digits to spare: the axis scale widens
// an extent narrower than 1e-12 of its magnitude, and the narrowest view
// stays well above that.
constexpr double kNarrowestShare = 1e-11;
constexpr double kNearCurvePoints = 8;  // how close the pointer must be to name a curve

// The narrowest view of the axis.
double ShortestSpan(const chart::Scale& whole, bool timeAxis) {
  // The narrowest span is the largest of three floors. For a plain axis from 0 to 10 that is
  // max(0, 1e-5, 1e-10) = 1e-5.
  const double magnitude = std::max(std::abs(whole.minimum), std::abs(whole.maximum));
  return std::max(
      {timeAxis ? kShortestTime : 0.0, (whole.maximum - whole.minimum) * kDeepestZoom, magnitude * kNarrowestShare});
}

// `wanted` within the whole axis and no narrower than ShortestSpan(); the
// whole axis (nothing) when it is as wide, or not a view of numbers.
TimeView Bounded(const TimeView& wanted, const chart::Scale& whole, bool timeAxis) {
  if (!wanted) return std::nullopt;
  const auto [lo, hi] = *wanted;
  // A request narrower than the floor keeps its start and grows to the right before the clamp
  // below.
  const double span = std::max(hi - lo, ShortestSpan(whole, timeAxis));
  // NaN and infinite ends fail these tests too.
  if (!(std::isfinite(lo) && std::isfinite(hi) && std::isfinite(whole.maximum - whole.minimum) &&
        span < whole.maximum - whole.minimum))
    return std::nullopt;
  // Here span is below the axis width, so the clamp's upper bound is not below its lower one.
  // Whole 0..100 and wanted 95..105 give from = clamp(95, 0, 90) = 90, so the view is 90..100.
  const double from = std::clamp(lo, whole.minimum, whole.maximum - span);
  return std::make_pair(from, from + span);
}

// An image of the frame's pixels and resolution (1 x 1: to measure text).
QImage FrameImage(const CanvasFrame& frame, bool full) {
  // The image is in device pixels: 400 × 300 logical pixels at ratio 1.5 give 600 × 450.
  const QSize pixels = full ? QSize(std::lround(frame.size.width() * frame.pixelRatio),
                                    std::lround(frame.size.height() * frame.pixelRatio))
                            : QSize(1, 1);
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  // At 96 dpi this is 96 / 0.0254 ≈ 3779.5, rounded to 3780, so the 1 × 1 probe measures text at
  // the frame's resolution.
  const int dotsPerMeter = int(std::lround(frame.dpi / 0.0254));
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  if (full) image.setDevicePixelRatio(frame.pixelRatio);
  return image;
}

}  // namespace

std::shared_ptr<const CanvasChart> CanvasChart::Of(const chart::ChartDescription& model,
                                                   std::shared_ptr<const void> owner, QChar decimalPoint) {
  auto chart = std::make_shared<CanvasChart>();
  chart->model = &model;
  chart->owner = std::move(owner);
  chart->decimalPoint = decimalPoint;
  chart->extents = chart::MeasureExtents(model);
  // The curves follow model.series index for index, and ReadOutAt pairs them up by that index.
  for (const chart::Series& s : model.series) {
    Curve c;
    c.timesAscend = chartview::TimesAscend(s);
    // A series with no time span keeps first = 1 and last = 0.
    if (const auto span = chartview::TimeSpan(s)) c.first = span->first, c.last = span->second;
    chart->curves.push_back(c);
  }
  return chart;
}

CanvasPicture CanvasPicture::LayOut(std::shared_ptr<const CanvasChart> chart, const CanvasFrame& frame,
                                    const TimeView& wanted, const CanvasPicture* fitted) {
  CanvasPicture p;
  p.chart = std::move(chart);
  p.frame = frame;
  p.wanted = wanted;
  // With no chart, an empty frame or no dpi, the picture has no layout, and Paint checks the same
  // conditions and draws nothing.
  if (!p.chart || frame.size.isEmpty() || frame.dpi <= 0) return p;
  const chart::ChartDescription& model = *p.chart->model;
  const QImage probe = FrameImage(frame, false);
  // This converts logical pixels to points: 400 pixels at 96 dpi are 300 points.
  const double k = 72.0 / frame.dpi;
  const QRectF points(0, 0, frame.size.width() * k, frame.size.height() * k);
  chartview::LayoutOptions options;
  options.decimalPoint = p.chart->decimalPoint;
  std::optional<chartview::ChartLayout> whole;
  // The whole axis and legend are reused only for the same chart and frame. A positive legend size
  // marks a picture that was really laid out, so the legend stays as fitted while zooming.
  if (fitted && fitted->chart == p.chart && fitted->frame == frame && fitted->legendPoints > 0) {
    p.whole = fitted->whole;
    p.legendPoints = fitted->legendPoints;
  } else {
    whole = chartview::LayoutChart(model, p.chart->extents, points, &probe, options);
    p.whole = whole->x;
    p.legendPoints = whole->legendPoints;
  }
  p.view = Bounded(wanted, p.whole, model.TimeAxis());
  // When the view is the whole axis, the first layout is the answer. Otherwise the chart is laid
  // out again for the view, keeping the legend fitted to the whole chart.
  if (whole && !p.view) {
    p.layout = *whole;
  } else {
    options.xRange = p.view;
    options.legendPoints = p.legendPoints;
    p.layout = chartview::LayoutChart(model, p.chart->extents, points, &probe, options);
  }
  return p;
}

void CanvasPicture::Paint() {
  if (!chart || frame.size.isEmpty() || frame.dpi <= 0) return;
  image = FrameImage(frame, true);
  image.fill(Qt::white);
  QPainter painter(&image);
  // Layouts are in points, so the painter scales points to logical pixels; the image's pixel ratio
  // covers device pixels.
  painter.scale(frame.dpi / 72.0, frame.dpi / 72.0);  // points to pixels
  chartview::PaintChart(painter, *chart->model, layout);
}

ChartCanvas::ChartCanvas(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setMinimumSize(400, 300);
  // paintEvent fills every pixel, either white or with the image, so Qt need not erase the
  // background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
}

void ChartCanvas::SetChart(std::shared_ptr<const CanvasChart> chart, CanvasPicture drawn) {
  chart_ = chart && chart->model ? std::move(chart) : nullptr;
  // The old view carries over to the new chart, and LayOut's Bounded fits it into the new axis.
  // The drawn picture is taken only if it was made for this chart, frame and view and is already
  // painted.
  const TimeView view = picture_.view;
  if (chart_ && drawn.chart == chart_ && drawn.frame == Frame() && drawn.wanted == view && !drawn.image.isNull())
    picture_ = std::move(drawn);
  else
    picture_ = CanvasPicture::LayOut(chart_, Frame(), view);
  update();
}

CanvasFrame ChartCanvas::Frame() const { return {size(), logicalDpiX(), devicePixelRatioF()}; }

void ChartCanvas::ShowAll() { SetView(std::nullopt); }

void ChartCanvas::SetView(const TimeView& view) {
  if (!chart_) return;
  // Passing the current picture as `fitted` keeps its whole axis and legend. LayOut reads them
  // before the assignment replaces the picture.
  picture_ = CanvasPicture::LayOut(chart_, Frame(), view, &picture_);
  update();
}

void ChartCanvas::ZoomAround(double at, double factor) {
  if (!chart_) return;
  const chart::Scale& x = picture_.layout.x;
  const double lo = x.minimum, span = x.maximum - lo;
  if (!(span > 0) || !std::isfinite(at)) return;
  // The new view keeps `at` at the same fraction of its width. For view 0..100, at = 25 and factor
  // 0.8, share is 0.25 and the width is 80, so the view becomes 5..85.
  const double share = std::clamp((at - lo) / span, 0.0, 1.0);
  const double wider = std::max(span * factor, ShortestSpan(picture_.whole, chart_->model->TimeAxis()));
  SetView(std::make_pair(at - share * wider, at - share * wider + wider));
}

void ChartCanvas::PanBy(double share) {
  const TimeView& view = picture_.view;
  if (!chart_ || !view) return;
  // Never further than the whole axis: the view's ends keep their digits.
  const double whole = picture_.whole.maximum - picture_.whole.minimum;
  // A pan never shifts by more than the whole axis width. A NaN shift from a degenerate view is
  // dropped below.
  const double shift = std::clamp((view->second - view->first) * share, -whole, whole);
  if (std::isnan(shift)) return;
  SetView(std::make_pair(view->first + shift, view->second + shift));
}

double ChartCanvas::PointsPerPixel() const { return 72.0 / logicalDpiX(); }

void ChartCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!chart_) {
    painter.fillRect(rect(), Qt::white);
    return;
  }
  // A frame change, such as a new dpi or pixel ratio, is laid out before painting. A repaint with
  // nothing changed reuses the image.
  if (picture_.frame != Frame()) picture_ = CanvasPicture::LayOut(chart_, Frame(), picture_.view, &picture_);
  if (picture_.image.isNull()) picture_.Paint();
  painter.drawImage(QPointF(0, 0), picture_.image);
}

void ChartCanvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The new picture has a null image, so the next paintEvent draws it.
  if (chart_) picture_ = CanvasPicture::LayOut(chart_, Frame(), picture_.view, &picture_);
}

void ChartCanvas::wheelEvent(QWheelEvent* event) {
  if (!chart_ || event->angleDelta().y() == 0) return;
  // The wheel reports 120 units per notch. Clamping to ten notches bounds the factor between
  // 0.8^10 and 0.8^-10.
  const double notches = std::clamp(event->angleDelta().y() / 120.0, -10.0, 10.0);
  ZoomAround(picture_.layout.PointToX(event->position().x() * PointsPerPixel()), std::pow(kZoomPerNotch, notches));
  event->accept();
}

void ChartCanvas::keyPressEvent(QKeyEvent* event) {
  const double middle = (picture_.layout.x.minimum + picture_.layout.x.maximum) / 2;
  switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      ZoomAround(middle, kZoomPerNotch);
      break;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
      ZoomAround(middle, 1 / kZoomPerNotch);
      break;
    case Qt::Key_Left:
      PanBy(-kPanPerKey);
      break;
    case Qt::Key_Right:
      PanBy(kPanPerKey);
      break;
    case Qt::Key_0:
    case Qt::Key_Home:
      ShowAll();
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  event->accept();
}

void ChartCanvas::mousePressEvent(QMouseEvent* event) {
  if (!chart_ || event->button() != Qt::LeftButton) return;
  // The press position and the range at that moment are both kept, so each move shifts from the
  // starting range rather than adding up steps.
  dragFrom_ = event->position() * PointsPerPixel();
  dragRange_ = {picture_.layout.x.minimum, picture_.layout.x.maximum};
}

void ChartCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (!chart_) return;
  // A drag pans only when zoomed, because the whole axis leaves no room to move.
  if (dragFrom_ && (event->buttons() & Qt::LeftButton) && picture_.view) {
    const double dx = event->position().x() * PointsPerPixel() - dragFrom_->x();
    // This converts points to axis units, negated so that dragging right shows earlier times. With
    // a 500-point plot, range 0..100 and dx = 50, the shift is -10.
    const double shift = -dx / picture_.layout.plot.width() * (dragRange_.second - dragRange_.first);
    SetView(std::make_pair(dragRange_.first + shift, dragRange_.second + shift));
  }
  emit ReadOutChanged(ReadOutAt(event->position()));
}

void ChartCanvas::mouseReleaseEvent(QMouseEvent*) { dragFrom_.reset(); }

void ChartCanvas::mouseDoubleClickEvent(QMouseEvent*) { ShowAll(); }

QString ChartCanvas::ReadOutAt(const QPointF& pixel) const {
  if (!chart_) return QString();
  const chart::ChartDescription& model = *chart_->model;
  const chartview::ChartLayout& layout = picture_.layout;
  const QChar decimalPoint = chart_->decimalPoint;
  const QPointF p = pixel * PointsPerPixel();
  if (!layout.plot.contains(p)) return QString();
  const double t = layout.PointToX(p.x());
  const chart::NumberFormat time(model.TimeAxis() ? QStringLiteral("dd.mm.yyyy hh:mm:ss") : QStringLiteral("General"),
                                 decimalPoint);
  // Values as the eye reads them: two decimals, in the chart's decimal separator.
  const auto value = [decimalPoint](double v) {
    QString text = QString::number(v, 'f', 2);
    // Small negative values would round to "-0.00", so the sign is dropped.
    if (text == QLatin1String("-0.00")) text.remove(0, 1);
    return text.replace(QLatin1Char('.'), decimalPoint);
  };
  auto onAxis = [&](chart::AxisSide side) { return value(layout.PointToY(p.y(), side)); };
  QString text = QStringLiteral("Время: %1   Левая ось: %2").arg(time.Text(t), onAxis(chart::AxisSide::Primary));
  if (layout.secondary) text += QStringLiteral("   Правая ось: %1").arg(onAxis(chart::AxisSide::Secondary));
  // The curve nearest to the pointer of those that have samples at this
  // time (give or take the pointer's reach).
  const double reach = kNearCurvePoints / layout.plot.width() * (layout.x.maximum - layout.x.minimum);
  const chart::Series* nearest = nullptr;
  double nearestValue = 0, nearestDistance = kNearCurvePoints;
  for (std::size_t i = 0; i < model.series.size(); ++i) {
    const chart::Series& s = model.series[i];
    if (s.axis == chart::AxisSide::Secondary && !layout.secondary) continue;
    if (!(chart_->curves[i].first - reach <= t && t <= chart_->curves[i].last + reach)) continue;
    const auto v = chartview::ValueNearestInTime(s, t, chart_->curves[i].timesAscend);
    if (!v) continue;
    // Closeness is the vertical distance in points. Only curves closer than 8 points qualify, and
    // on a tie the earlier series stays.
    const double d = std::abs(layout.YToPoint(*v, s.axis) - p.y());
    if (d < nearestDistance) nearest = &s, nearestValue = *v, nearestDistance = d;
  }
  if (nearest) text += QStringLiteral("   Кривая %1: %2").arg(nearest->name, value(nearestValue));
  return text;
}

}  // namespace app
