/*
 * Closes and emits the pixel columns for PixelColumnReducer. Start ends the previous column before
 * opening a new one, or passes a NaN point through as a break. Finish writes up to four points at
 * the column centre, ordered by their index within the column.
 */
#include "chartview/point_reduction.h"

#include <algorithm>
#include <cmath>

namespace chartview {

// A break, or the first point of a new column.
void PixelColumnReducer::Start(const QPointF& p) {
  Finish();
  if (std::isnan(p.x()) || std::isnan(p.y())) {
    out_.push_back(p);
    return;
  }
  open_ = true;
  column_ = PixelFloor(p.x());
  count_ = 1;
  firstY_ = p.y();
  lowest_ = highest_ = last_ = Kept{p.y(), 0};
}

void PixelColumnReducer::Finish() {
  if (!open_) return;
  open_ = false;
  const double x = column_ + 0.5;
  const Kept& low = lowest_.index < highest_.index ? lowest_ : highest_;
  const Kept& high = lowest_.index < highest_.index ? highest_ : lowest_;
  // In drawing order, each once.
  const Kept keep[4] = {Kept{firstY_, 0}, low, high, last_};
  std::size_t previous = count_;
  for (const Kept& k : keep) {
    // previous starts at count_, an index no kept point can have, so the first point is always
    // written. The four indices never decrease, so a repeat is always adjacent; one point alone
    // writes once.
    if (k.index == previous) continue;
    out_.emplace_back(x, k.y);
    previous = k.index;
  }
}

}  // namespace chartview
