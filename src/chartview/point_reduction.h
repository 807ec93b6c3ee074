// Fewer points for a dense curve, the same picture: of the points that
// fall into one device pixel column only the first, the lowest, the
// highest and the last (in their order) can change a pixel of a polyline
// through the column's centre, so only those are kept.
#pragma once

#include "chartview/pixel_floor.h"

#include <QPointF>
#include <cmath>
#include <cstddef>
#include <vector>

namespace chartview {

// Takes a curve's points (device coordinates, in drawing order) one at a
// time and appends the kept ones to `out`, each moved to the centre of its
// pixel column. A NaN point ends a run and is kept as a break.
class PixelColumnReducer {
public:
  explicit PixelColumnReducer(std::vector<QPointF>& out) : out_(out) {}
  // Inline: called for every point of every dense curve.
  void Add(const QPointF& p) {
    const double column = PixelFloor(p.x());
    if (open_ && column == column_ && !std::isnan(p.y())) {
      const Kept k{p.y(), count_++};
      if (k.y < lowest_.y) lowest_ = k;
      if (k.y > highest_.y) highest_ = k;
      last_ = k;
      return;
    }
    Start(p);
  }
  // Appends what the last column keeps.
  void Finish();

private:
  void Start(const QPointF& p);
  struct Kept {
    double y;
    std::size_t index;  // in the column
  };
  std::vector<QPointF>& out_;
  bool open_ = false;
  double column_ = 0;
  std::size_t count_ = 0;
  double firstY_ = 0;
  Kept lowest_{}, highest_{}, last_{};
};

}  // namespace chartview
