/*
 * Paints the About picture on a transparent pixmap: a rounded sheet with a light grid and axes,
 * two curves sampled from fixed functions, and a thermometer to the right of the sheet, with most
 * positions following from the size.
 */
#include "dialogs/about_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace dialogs {

namespace {

// The curve y = f(x), both in [0, 1], drawn across `plot`.
template <typename F>
QPainterPath Curve(const QRectF& plot, F f) {
  QPainterPath path;
  constexpr int kSamples = 40;
  // Forty-one points at x = 0, 0.025, ..., 1, joined by straight segments; y is measured up from
  // the plot's bottom.
  for (int i = 0; i <= kSamples; ++i) {
    const double x = double(i) / kSamples;
    const QPointF point(plot.left() + x * plot.width(), plot.bottom() - f(x) * plot.height());
    if (i == 0)
      path.moveTo(point);
    else
      path.lineTo(point);
  }
  return path;
}

}  // namespace

QPixmap AboutPicture(QSize size) {
  QPixmap picture(size);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);

  // Chart sheet with a light grid.
  const QRectF sheet(1.5, 1.5, size.width() - 14, size.height() - 3);
  // The sheet ends 14 pixels short of the right edge, leaving the strip where the thermometer is
  // centred 7 pixels from that edge; the half-pixel origin puts the 1-pixel frame on whole pixels.
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.setBrush(QColor(250, 250, 244));
  p.drawRoundedRect(sheet, 3, 3);
  const QRectF plot = sheet.adjusted(9, 6, -5, -9);
  p.setPen(QPen(QColor(215, 215, 215), 1));
  for (int i = 1; i < 4; ++i) {
    const double y = plot.top() + i * plot.height() / 4;
    p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
  }
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(plot.bottomLeft(), plot.topLeft());
  p.drawLine(plot.bottomLeft(), plot.bottomRight());

  // Temperature and humidity curves.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(200, 30, 30), 1.6));
  p.drawPath(Curve(plot, [](double x) { return 0.55 + 0.3 * std::sin(x * 7.0) * std::exp(-x); }));
  p.setPen(QPen(QColor(30, 90, 200), 1.6));
  p.drawPath(Curve(plot, [](double x) { return 0.25 + 0.12 * std::cos(x * 9.0) + 0.2 * x; }));

  // Thermometer at the right edge.
  const double tx = size.width() - 7;
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(tx - 2.5, 6, 5, size.height() - 18), 2.5, 2.5);
  p.setBrush(QColor(200, 30, 30));
  p.drawEllipse(QPointF(tx, size.height() - 9), 4.5, 4.5);
  p.setPen(Qt::NoPen);
  // The red column runs from 40% of the height to 10 pixels above the bottom, reaching the bulb
  // centred 9 above it; at the box's 73-pixel height it spans y 29.2 to 63.
  p.drawRect(QRectF(tx - 1, size.height() * 0.4, 2, size.height() * 0.6 - 10));
  return picture;
}

}  // namespace dialogs
