/*
 * Turns a workbook Chart into a Qt Charts QChart, and draws marker pictures for its series.
 * RenderChart first requires a running QApplication, then sets the size, title and legend. It
 * decides whether the x axis shows dates by checking the format of one x cell. Next it builds one
 * line or spline series per chart series, collecting the x extent and a y extent for each axis
 * group. Only after that does it build the axes from those extents, because an axis range depends
 * on the data. Each remembered series is then attached to the x axis and to the value axis of its
 * group.
 */
#include "workbook/chart_renderer.h"

#include "workbook/application.h"
#include "workbook/chart.h"
#include "workbook/constants.h"
#include "workbook/workbook.h"
#include "workbook/workbook_error.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QtCharts/QChart>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QSplineSeries>
#include <QtCharts/QValueAxis>
#include <cmath>
#include <limits>

namespace workbook {

namespace {

// The scene uses 96 pixels per inch and a point is 1/72 inch, so a chart of 300 × 200 points
// becomes 400 × 266.7 pixels.
constexpr double kPixelsPerPoint = 96.0 / 72.0;
// Edge length of every marker image drawn for a series; the size at which the series shows it is
// set separately in points.
constexpr int kMarkerImagePixels = 96;

// Marker styles the application gives series with automatic markers, in turn.
constexpr int kAutomaticMarkers[] = {xlMarkerStyleDiamond, xlMarkerStyleSquare, xlMarkerStyleTriangle, xlMarkerStyleX,
                                     xlMarkerStyleStar,    xlMarkerStyleCircle, xlMarkerStylePlus};
// Colours in the same byte order FromWindows reads, used by series position when the border colour
// is not set: series i takes entry (i - 1) % 6, so the seventh series reuses the first colour.
constexpr unsigned kDefaultColours[] = {0xC47244, 0x317DED, 0xA5A5A5, 0x00C0FF, 0xD59B5B, 0x47AD70};

// Red is the low byte, then green, then blue: 0x0000FF gives pure red.
QColor FromWindows(unsigned colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

QFont ChartFontOf(const QString& family, double points, bool bold) {
  QFont font;
  // The named family comes first; the two fallbacks apply where it is not installed.
  font.setFamilies({family, QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

bool IsDateFormat(const QString& format) {
  QString plain = format;
  // Quoted literals, backslash-escaped characters and bracketed sections are removed first, so
  // "0.0\"d\"" counts as a number format while "dd.mm.yyyy" counts as a date; a time-only format
  // such as "hh:mm" has neither letter and is not a date.
  plain.remove(QRegularExpression(QStringLiteral("\"[^\"]*\"|\\\\.|\\[[^\\]]*\\]")));
  return plain.contains(QLatin1Char('d'), Qt::CaseInsensitive) || plain.contains(QLatin1Char('y'), Qt::CaseInsensitive);
}

// Serial day numbers count from 1899-12-30, and the fraction is rounded to milliseconds: 1.5 gives
// 1899-12-31 at 12:00.
qint64 SerialToMsecs(double serial) {
  const double days = std::floor(serial);
  const qint64 msecs = qint64(std::llround((serial - days) * 86400000.0));
  const QDateTime dt(QDate(1899, 12, 30).addDays(qint64(days)), QTime(0, 0).addMSecs(int(msecs % 86400000)));
  // When the fraction rounds up to a whole day (0.99999999999 gives 86400000 ms), the time of day
  // becomes midnight and this step adds the full day, landing on the next date.
  return dt.addMSecs(msecs - msecs % 86400000).toMSecsSinceEpoch();
}

// Starts empty (min above max), so Valid stays false until the first Add.
struct Extent {
  double min = std::numeric_limits<double>::infinity();
  double max = -std::numeric_limits<double>::infinity();
  void Add(double v) {
    min = std::min(min, v);
    max = std::max(max, v);
  }
  bool Valid() const { return min <= max; }
};

// The axis range: fixed limits where set, otherwise the data's extent
// (0..1 without data), widened to round numbers on the automatic ends.
std::pair<double, double> AxisRange(const Axis& axis, const Extent& data) {
  double lo = data.Valid() ? data.min : 0, hi = data.Valid() ? data.max : 1;
  if (!axis.MinimumScaleIsAuto()) lo = axis.MinimumScale();
  if (!axis.MaximumScaleIsAuto()) hi = axis.MaximumScale();
  // An inverted or empty range is repaired on the automatic end, or on the minimum when both ends
  // are fixed: data 5..5 with automatic limits gives 5..6, and data 3..7 with a fixed maximum of 2
  // gives 1..2.
  if (hi <= lo) {
    if (axis.MaximumScaleIsAuto()) hi = lo + 1;
    else lo = hi - 1;
  }
  return {lo, hi};
}

void ApplyValueAxis(QValueAxis* qaxis, const Axis& axis, const Extent& data) {
  const auto [lo, hi] = AxisRange(axis, data);
  qaxis->setRange(lo, hi);
  // With everything automatic, Qt chooses rounded limits and a tick count itself.
  if (axis.MinimumScaleIsAuto() && axis.MaximumScaleIsAuto() && axis.MajorUnitIsAuto()) {
    qaxis->applyNiceNumbers();
  } else if (axis.MinimumScaleIsAuto() || axis.MaximumScaleIsAuto()) {
    // Round the automatic end outward to the major unit (or a tenth of the span).
    const double unit = axis.MajorUnitIsAuto() ? std::pow(10, std::floor(std::log10(hi - lo))) : axis.MajorUnit();
    const double newLo = axis.MinimumScaleIsAuto() ? std::floor(lo / unit) * unit : lo;
    const double newHi = axis.MaximumScaleIsAuto() ? std::ceil(hi / unit) * unit : hi;
    // If rounding leaves the ends equal, the range is widened by one unit so it is never empty.
    qaxis->setRange(newLo, newHi > newLo ? newHi : newLo + unit);
  }
  if (!axis.MajorUnitIsAuto()) {
    const double span = qaxis->max() - qaxis->min();
    // Fixed-interval ticks are used only when there are at most 200 of them; with more, Qt's
    // default ticks remain.
    if (span / axis.MajorUnit() <= 200) {
      qaxis->setTickType(QValueAxis::TicksDynamic);
      // Anchoring at the minimum makes the ticks start at the axis's lower end.
      qaxis->setTickAnchor(qaxis->min());
      qaxis->setTickInterval(axis.MajorUnit());
    }
  }
  qaxis->setLabelFormat(QStringLiteral("%g"));
  qaxis->setGridLineVisible(axis.HasMajorGridlines());
  qaxis->setMinorGridLineVisible(axis.HasMinorGridlines());
}

void ApplyTitle(QAbstractAxis* qaxis, const Axis& axis) {
  if (!axis.HasTitle()) return;
  // The text is escaped so that characters such as < and & show as typed rather than being read as
  // markup.
  qaxis->setTitleText(axis.AxisTitleText().Text().toHtmlEscaped());
  qaxis->setTitleFont(ChartFontOf(QStringLiteral("Calibri"), 10, true));
}

}  // namespace

QImage MarkerImage(int style, const QColor& foreground, const QColor& background, int pixels) {
  if (style == xlMarkerStyleNone) return {};
  QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double s = pixels;
  // With 96 pixels the pen is 12 wide and the inset is 7, so the shape fills the box from 7 to 89.
  const double line = s / 8;
  const double m = line / 2 + 1;  // keep outlines inside the image
  p.setPen(QPen(foreground, line, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(background);
  const QRectF box(m, m, s - 2 * m, s - 2 * m);
  const QPointF c = box.center();
  switch (style) {
    case xlMarkerStyleSquare: p.drawRect(box); break;
    case xlMarkerStyleDiamond:
      p.drawPolygon(QPolygonF({QPointF(c.x(), box.top()), QPointF(box.right(), c.y()), QPointF(c.x(), box.bottom()),
                               QPointF(box.left(), c.y())}));
      break;
    case xlMarkerStyleTriangle:
      p.drawPolygon(QPolygonF({QPointF(c.x(), box.top()), QPointF(box.right(), box.bottom()),
                               QPointF(box.left(), box.bottom())}));
      break;
    case xlMarkerStyleCircle: p.drawEllipse(box); break;
    case xlMarkerStyleX:
      p.drawLine(box.topLeft(), box.bottomRight());
      p.drawLine(box.topRight(), box.bottomLeft());
      break;
    case xlMarkerStyleStar:
      p.drawLine(box.topLeft(), box.bottomRight());
      p.drawLine(box.topRight(), box.bottomLeft());
      p.drawLine(QPointF(c.x(), box.top()), QPointF(c.x(), box.bottom()));
      break;
    case xlMarkerStylePlus:
      p.drawLine(QPointF(c.x(), box.top()), QPointF(c.x(), box.bottom()));
      p.drawLine(QPointF(box.left(), c.y()), QPointF(box.right(), c.y()));
      break;
    case xlMarkerStyleDot:
      // A dot is a bar half the image wide and one pen width thick; a dash spans the whole box.
      p.drawRect(QRectF(c.x() - s / 4, c.y() - line / 2, s / 2, line));
      break;
    case xlMarkerStyleDash:
      p.drawRect(QRectF(box.left(), c.y() - line / 2, box.width(), line));
      break;
    // Any other style, including automatic, leaves a transparent image.
    default: break;
  }
  return image;
}

std::unique_ptr<QChart> RenderChart(const Chart& chart, QSizeF points) {
  QCoreApplication* app = QCoreApplication::instance();
  // QChart is a graphics widget, so a plain QCoreApplication is not enough.
  if (!app || !app->inherits("QApplication"))
    throw WorkbookError("Drawing the chart needs a running QApplication (on the offscreen platform without a display)");

  auto q = std::make_unique<QChart>();
  q->resize(points * kPixelsPerPoint);
  q->setBackgroundRoundness(0);
  q->setDropShadowEnabled(false);
  q->setAnimationOptions(QChart::NoAnimation);
  q->setMargins(QMargins(6, 6, 6, 6));
  if (chart.HasTitle()) {
    q->setTitle(chart.TitleText().Text().toHtmlEscaped());
    q->setTitleFont(ChartFontOf(QStringLiteral("Calibri"), 14, true));
  }
  if (chart.HasLegend()) {
    const Legend& legend = chart.LegendSettings();
    q->legend()->setVisible(true);
    // Corner and right positions, and any other value, put the legend on the right.
    switch (legend.Position()) {
      case xlLegendPositionTop: q->legend()->setAlignment(Qt::AlignTop); break;
      case xlLegendPositionLeft: q->legend()->setAlignment(Qt::AlignLeft); break;
      case xlLegendPositionBottom: q->legend()->setAlignment(Qt::AlignBottom); break;
      default: q->legend()->setAlignment(Qt::AlignRight); break;
    }
    q->legend()->setFont(ChartFontOf(legend.Font().Name(), legend.Font().Size(), legend.Font().Bold()));
    q->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
  } else {
    q->legend()->setVisible(false);
  }

  // Is the x axis a date-time axis? It is when the first x value has a date format.
  bool dates = false;
  const SeriesList& list = chart.SeriesCollection();
  // Only the first series with a set, non-empty x reference is checked; if its first cell does not
  // exist, the axis stays numeric.
  for (int i = 1; i <= list.Count() && !dates; ++i) {
    const SeriesReference& ref = list.Item(i).XValues();
    if (!ref.Set() || ref.block.Empty()) continue;
    const Cell* cell = ref.sheet->Cells().Find(ref.block.firstRow, ref.block.firstColumn);
    if (cell) dates = IsDateFormat(ref.sheet->Parent().Styles().Format(cell->style).numberFormat);
    break;
  }

  Extent xExtent, yExtent[2];
  std::vector<std::pair<QXYSeries*, int>> made;  // series and axis group
  int automaticMarker = 0;
  for (int i = 1; i <= list.Count(); ++i) {
    const Series& s = list.Item(i);
    // One flag chooses the series type for every series.
    QXYSeries* qs = chart.SmoothLines() ? static_cast<QXYSeries*>(new QSplineSeries) : new QLineSeries;
    qs->setName(s.Name());
    const std::vector<double> ys = s.Values().Numbers();
    std::vector<double> xs = s.XValues().Numbers();
    if (!s.XValues().Set())
      for (std::size_t k = 0; k < ys.size(); ++k) xs.push_back(double(k + 1));
    QList<QPointF> pts;
    // Points past the end of the shorter list are dropped.
    const std::size_t n = std::min(xs.size(), ys.size());
    pts.reserve(qsizetype(n));
    // Assumes AxisGroup is xlPrimary or xlSecondary, which gives index 0 or 1 into yExtent.
    const int group = s.AxisGroup() - 1;
    for (std::size_t k = 0; k < n; ++k) {
      // A point with a missing x or y is neither plotted nor counted in the extents.
      if (std::isnan(xs[k]) || std::isnan(ys[k])) continue;
      xExtent.Add(xs[k]);
      yExtent[group].Add(ys[k]);
      // Extents stay in serial days; only the plotted x values become epoch milliseconds for the
      // date axis.
      pts.append(QPointF(dates ? double(SerialToMsecs(xs[k])) : xs[k], ys[k]));
    }
    qs->replace(pts);
    const unsigned colour = s.Border().ColorSet() ? s.Border().Color() : kDefaultColours[(i - 1) % 6];
    QPen pen(FromWindows(colour), chart.LinesShown() ? s.Border().WidthPoints() * kPixelsPerPoint : 0);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    // Hidden lines get zero width and no pen, leaving only the markers.
    if (!chart.LinesShown()) pen.setStyle(Qt::NoPen);
    qs->setPen(pen);
    int style = s.MarkerStyle();
    // The counter advances only for series with automatic markers, so the second such series gets
    // a square wherever it sits in the list.
    if (style == xlMarkerStyleAutomatic) style = kAutomaticMarkers[automaticMarker++ % 7];
    if (style != xlMarkerStyleNone) {
      // Marker colours that are not set fall back to the line colour.
      const QColor fg = FromWindows(s.MarkerForegroundColorSet() ? s.MarkerForegroundColor() : colour);
      const QColor bg = FromWindows(s.MarkerBackgroundColorSet() ? s.MarkerBackgroundColor() : colour);
      qs->setLightMarker(MarkerImage(style, fg, bg, kMarkerImagePixels));
      qs->setMarkerSize(s.MarkerSize() * kPixelsPerPoint);
    }
    q->addSeries(qs);
    // Axes can only be attached after they exist and are added to the chart, so the series are
    // remembered until then.
    made.emplace_back(qs, group);
  }

  QAbstractAxis* xAxis = nullptr;
  const Axis& px = chart.AxisAt(xlCategory, xlPrimary);
  if (dates) {
    auto* axis = new QDateTimeAxis;
    const auto [lo, hi] = AxisRange(px, xExtent);
    axis->setRange(QDateTime::fromMSecsSinceEpoch(SerialToMsecs(lo)), QDateTime::fromMSecsSinceEpoch(SerialToMsecs(hi)));
    int ticks = 5;
    // A span of 10 days with a unit of 2 gives floor(5 + 1e-9) + 1 = 6 ticks; the small epsilon
    // stops a quotient such as 4.9999999 from losing a tick.
    if (!px.MajorUnitIsAuto()) ticks = int(std::floor((hi - lo) / px.MajorUnit() + 1e-9)) + 1;
    axis->setTickCount(std::clamp(ticks, 2, 60));
    const SheetLocale& locale = chart.Parent().Parent().Locale();
    // Each label has two lines: the locale's short date, then hours and minutes.
    axis->setFormat(locale.ShortDateFormat() + QStringLiteral("<br>HH:mm"));
    axis->setGridLineVisible(px.HasMajorGridlines());
    axis->setMinorGridLineVisible(px.HasMinorGridlines());
    xAxis = axis;
  } else {
    auto* axis = new QValueAxis;
    ApplyValueAxis(axis, px, xExtent);
    xAxis = axis;
  }
  ApplyTitle(xAxis, px);
  q->addAxis(xAxis, Qt::AlignBottom);

  auto* yPrimary = new QValueAxis;
  const Axis& py = chart.AxisAt(xlValue, xlPrimary);
  ApplyValueAxis(yPrimary, py, yExtent[0]);
  ApplyTitle(yPrimary, py);
  q->addAxis(yPrimary, Qt::AlignLeft);
  QValueAxis* ySecondary = nullptr;
  // Without secondary axes, series in group 2 are attached to the primary value axis.
  if (chart.HasSecondaryAxes()) {
    ySecondary = new QValueAxis;
    const Axis& sy = chart.AxisAt(xlValue, xlSecondary);
    ApplyValueAxis(ySecondary, sy, yExtent[1]);
    ApplyTitle(ySecondary, sy);
    q->addAxis(ySecondary, Qt::AlignRight);
  }
  const QFont labels = ChartFontOf(QStringLiteral("Calibri"), 9, false);
  // All three axes are present by now, so the shared label font and line colours reach each one.
  for (QAbstractAxis* axis : q->axes()) {
    axis->setLabelsFont(labels);
    axis->setLinePenColor(QColor(0x86, 0x86, 0x86));
    axis->setGridLineColor(QColor(0xD9, 0xD9, 0xD9));
  }
  for (auto& [qs, group] : made) {
    qs->attachAxis(xAxis);
    qs->attachAxis(group == 1 && ySecondary ? ySecondary : yPrimary);
  }
  return q;
}

}  // namespace workbook
