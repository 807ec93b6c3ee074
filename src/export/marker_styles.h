// Marker shapes as the marker dialog numbers them (0 none, 1 square,
// 2 diamond, 3 triangle, 4 X, 5 star, 6 short bar, 7 long bar, 8 circle,
// 9 plus) and the spreadsheet marker styles that draw them.
#pragma once

#include <optional>

namespace export_ {

// Nothing for a shape outside 0..9.
std::optional<int> MarkerStyleOfShape(int shape);

}  // namespace export_
