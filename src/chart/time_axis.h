// The x axis' scale and the format of its labels. An axis of sample times
// whose labels follow the step shows the date and the time while the step
// is under a day and the date alone from a day up, so that no two labels
// read the same; the workbook's chart is given the format this chooses.
#pragma once

#include "chart/axis_scale.h"
#include "chart/chart_description.h"

#include <QString>

namespace chart {

struct XAxisScale {
  Scale scale;
  QString numberFormat;  // of the labels
};

// `timeAxis`: the x values are sample times. The automatic step keeps the
// labels apart: at most 5 intervals when they show the time of day, 10 when
// they show the date alone, but never under a day then; under a day it is a
// round time (ScaleRules::timeSteps), so the ticks fall on round times.
XAxisScale ScaleXAxis(const Axis& axis, bool timeAxis, double dataMinimum, double dataMaximum);

// The label format of a time axis for a step in days.
QString TimeLabelFormat(const Axis& axis, double step);

}  // namespace chart
