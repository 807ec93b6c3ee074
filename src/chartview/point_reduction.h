// Fewer points for a dense curve, the same picture: of the points that
// fall into one device pixel column only the first, the lowest, the
// highest and the last (in their order) can change a pixel of a polyline,
// so only those are kept.
#pragma once

#include <QPointF>
#include <vector>

namespace chartview {

// Appends the kept points of `points` (device coordinates, in drawing
// order) to `out`. A NaN point ends a run and is kept as a break.
void ReduceToPixelColumns(const std::vector<QPointF>& points, std::vector<QPointF>& out);

}  // namespace chartview
