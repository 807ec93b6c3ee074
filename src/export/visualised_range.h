// The visualised time range the export keeps samples in, from the texts of
// the eight range selectors: start <= sample time <= end.
#pragma once

#include "workspace/time_range.h"

namespace export_ {

struct VisualisedRange {
  double start = 0, end = 0;  // day counts, both ends inclusive

  bool Contains(double time) const { return start <= time && time <= end; }
};

// Raises ExportError naming the end of the range that is not a date and time.
VisualisedRange ParseVisualisedRange(const RangeTexts& texts);

}  // namespace export_
