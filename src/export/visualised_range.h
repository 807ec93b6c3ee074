// The visualised time range as the eight range selectors hold it, and its
// test: a sample is kept when start <= time <= end.
#pragma once

#include <QString>

// One row of selectors: "dd.mm.yyyy", hour, minute, second.
struct RangeSelectorTexts {
  QString date, hour, minute, second;
};

struct VisualisedRange {
  double start = 0, end = 0;  // day counts, both ends inclusive

  bool Contains(double time) const { return start <= time && time <= end; }
};

// Raises ExportError naming the end of the range that is not a date and time.
VisualisedRange ParseVisualisedRange(const RangeSelectorTexts& from, const RangeSelectorTexts& to);
