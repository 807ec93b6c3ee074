/*
 * Draws the grid's four pictures in code: two gradient bands and two checkbox images.
 */
#include "app/grid_images.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace app {

namespace {

// A vertical gradient from top to bottom, with a one-pixel edge line along the bottom row.
QPixmap Band(int width, int height, QColor top, QColor bottom, QColor edge) {
  QPixmap band(width, height);
  QPainter painter(&band);
  QLinearGradient gradient(0, 0, 0, height);
  gradient.setColorAt(0, top);
  gradient.setColorAt(1, bottom);
  painter.fillRect(band.rect(), gradient);
  painter.setPen(edge);
  painter.drawLine(0, height - 1, width - 1, height - 1);
  return band;
}

QPixmap Box(bool ticked) {
  QPixmap box(16, 16);
  box.fill(Qt::transparent);
  QPainter painter(&box);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(90, 100, 120), 1));
  painter.setBrush(QColor(252, 252, 252));
  // The half-pixel offset puts the antialiased one-pixel outline on whole pixels inside the 16 x
  // 16 image.
  painter.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2, 2);
  if (ticked) {
    QPainterPath tick;
    tick.moveTo(4, 8.5);
    tick.lineTo(7, 11.5);
    tick.lineTo(12.5, 4.5);
    painter.setPen(QPen(QColor(20, 140, 50), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tick);
  }
  return box;
}

}  // namespace

GridImages MakeGridImages() {
  // The order follows GridImages: header band, row highlight, unticked box, ticked box.
  return {Band(64, 21, QColor(52, 84, 140), QColor(20, 38, 74), QColor(10, 20, 40)),
          Band(64, 21, QColor(240, 246, 255), QColor(204, 222, 248), QColor(170, 195, 230)), Box(false), Box(true)};
}

}  // namespace app
