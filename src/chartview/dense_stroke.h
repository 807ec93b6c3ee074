// A curve denser than the device's pixel columns, stroked without a path:
// inside each pixel column it is a vertical stroke from its lowest to its
// highest point, widened to meet its neighbours halfway, so the whole curve
// is one rectangle of pixels per column. On a raster device that fills in a
// fraction of the time a wide pen's outline of thousands of joins takes,
// and paints the pixels an unsmoothed pen of that width would.
#pragma once

#include <QLineF>
#include <QRect>
#include <QPointF>
#include <vector>

namespace chartview {

// `points` are device coordinates in drawing order, each x at the centre of
// its pixel column (a NaN point ends a run); `width` is the pen's width in
// device pixels. Appends the pixel rectangles to `spans`, and each step of
// more than one column between two points, which the pen must draw, to
// `jumps`.
void DenseColumnSpans(const std::vector<QPointF>& points, double width, std::vector<QRect>& spans,
                      std::vector<QLineF>& jumps);

}  // namespace chartview
