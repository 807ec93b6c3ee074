/*
 * Maps the marker dialog's shape numbers to spreadsheet marker style constants through a table
 * indexed by shape.
 */
#include "export/marker_styles.h"

#include "workbook/constants.h"

#include <iterator>

namespace export_ {

namespace {

// Index = shape.
constexpr int kMarkerStyles[] = {
    workbook::xlMarkerStyleNone,     workbook::xlMarkerStyleSquare, workbook::xlMarkerStyleDiamond,
    workbook::xlMarkerStyleTriangle, workbook::xlMarkerStyleX,      workbook::xlMarkerStyleStar,
    workbook::xlMarkerStyleDot,      workbook::xlMarkerStyleDash,   workbook::xlMarkerStyleCircle,
    workbook::xlMarkerStylePlus,
};

}  // namespace

std::optional<int> MarkerStyleOfShape(int shape) {
  // The bound comes from the table's size, so any shape below 0 or past its last entry gives
  // nothing.
  if (shape < 0 || shape >= int(std::size(kMarkerStyles))) return std::nullopt;
  return kMarkerStyles[shape];
}

}  // namespace export_
