/*
 * Draws the marker shapes as small black outlines. MarkerPicture makes a transparent pixmap, and
 * returns it blank for a shape number out of range. Otherwise it sets a one-pixel black pen with
 * no fill and antialiasing off, centres a 10-unit box in the pixmap, and hands painter and box to
 * the drawer at that shape's place in a table of lambdas.
 */
#include "dialogs/marker_pictures.h"

#include "workspace/chart_value_checks.h"

#include <QPainter>
#include <QPolygonF>
#include <functional>

namespace dialogs {

namespace {

// A horizontal bar `pixels` long through the middle of `box`.
void DrawBar(QPainter& p, const QRectF& box, int pixels) {
  const QPoint c = box.center().toPoint();
  // The line's ends are inclusive: for 5 pixels, pixels / 2 is 2, so it runs from c.x() - 2 to
  // c.x() - 2 + 4 = c.x() + 2, five pixels in all.
  p.drawLine(c.x() - pixels / 2, c.y(), c.x() - pixels / 2 + pixels - 1, c.y());
}

using ShapeDrawer = std::function<void(QPainter&, const QRectF&)>;

// Each shape drawn inside `box`, a square about 11 pixels wide at the centre.
const ShapeDrawer kShapes[workspace::kMarkerShapeCount] = {
    // 1 square
    [](QPainter& p, const QRectF& box) { p.drawRect(box); },
    // 2 diamond
    [](QPainter& p, const QRectF& box) {
      const QPointF c = box.center();
      p.drawPolygon(QPolygonF({QPointF(c.x(), box.top()), QPointF(box.right(), c.y()), QPointF(c.x(), box.bottom()),
                               QPointF(box.left(), c.y())}));
    },
    // 3 triangle
    [](QPainter& p, const QRectF& box) {
      p.drawPolygon(QPolygonF({QPointF(box.center().x(), box.top()), box.bottomRight(), box.bottomLeft()}));
    },
    // 4 diagonal cross
    [](QPainter& p, const QRectF& box) {
      p.drawLine(box.topLeft(), box.bottomRight());
      p.drawLine(box.topRight(), box.bottomLeft());
    },
    // 5 star of crossing lines
    [](QPainter& p, const QRectF& box) {
      const QPointF c = box.center();
      p.drawLine(box.topLeft(), box.bottomRight());
      p.drawLine(box.topRight(), box.bottomLeft());
      p.drawLine(QPointF(c.x(), box.top()), QPointF(c.x(), box.bottom()));
    },
    // 6 short horizontal bar, 5 pixels
    [](QPainter& p, const QRectF& box) { DrawBar(p, box, 5); },
    // 7 long horizontal bar, 9 pixels
    [](QPainter& p, const QRectF& box) { DrawBar(p, box, 9); },
    // 8 circle
    [](QPainter& p, const QRectF& box) { p.drawEllipse(box); },
    // 9 plus
    [](QPainter& p, const QRectF& box) {
      const QPointF c = box.center();
      p.drawLine(QPointF(c.x(), box.top()), QPointF(c.x(), box.bottom()));
      p.drawLine(QPointF(box.left(), c.y()), QPointF(box.right(), c.y()));
    },
};

}  // namespace

QPixmap MarkerPicture(int shape, QSize size) {
  QPixmap picture(size);
  picture.fill(Qt::transparent);
  // Shapes are numbered from 1, so 0, negatives and anything past the table give the empty
  // transparent picture.
  if (shape < 1 || shape > workspace::kMarkerShapeCount) return picture;
  QPainter painter(&picture);
  // Without antialiasing each one-pixel line falls on whole pixels instead of blurring over two.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::NoBrush);
  constexpr double kSide = 10;
  // For a 16 by 16 pixmap the box starts at (16 - 10) / 2 = 3 on both axes and ends at 13.
  const QRectF box((size.width() - kSide) / 2.0, (size.height() - kSide) / 2.0, kSide, kSide);
  // The range check above keeps shape - 1 within the table.
  kShapes[shape - 1](painter, box);
  return picture;
}

}  // namespace dialogs
