#include "chart/time_axis.h"

#include "chart/number_format.h"

namespace chart {

namespace {

bool FollowsStep(const Axis& axis) { return !axis.dateTimeFormat.isEmpty() && !axis.dateFormat.isEmpty(); }

// Whether labels of the format show the time of day.
bool ShowsTimeOfDay(const QString& format) {
  const QString code = format.toLower();
  return code.contains(QLatin1Char('h')) || code.contains(QLatin1Char('s'));
}

Scale ScaleWithIntervals(const Axis& axis, double lo, double hi, int intervals, bool timeSteps) {
  ScaleRules rules;
  rules.towardZero = false;
  rules.maxIntervals = intervals;
  rules.timeSteps = timeSteps;
  return AutomaticScale(axis, lo, hi, rules);
}

// A date-alone axis: up to 10 intervals, but never a step under a day
// (its labels would repeat).
Scale DateAloneScale(const Axis& axis, double lo, double hi) {
  const Scale ten = ScaleWithIntervals(axis, lo, hi, 10, true);
  if (ten.step >= 1 || !axis.stepAuto) return ten;
  Axis daily = axis;
  daily.stepAuto = false;
  daily.step = 1;
  return ScaleWithIntervals(daily, lo, hi, 10, true);
}

}  // namespace

QString TimeLabelFormat(const Axis& axis, double step) {
  if (!FollowsStep(axis)) return axis.numberFormat;
  return step < 1 ? axis.dateTimeFormat : axis.dateFormat;
}

XAxisScale ScaleXAxis(const Axis& axis, bool timeAxis, double lo, double hi) {
  if (!timeAxis) return {ScaleWithIntervals(axis, lo, hi, 10, false), axis.numberFormat};
  if (!FollowsStep(axis)) {
    if (ShowsTimeOfDay(axis.numberFormat)) return {ScaleWithIntervals(axis, lo, hi, 5, true), axis.numberFormat};
    return {DateAloneScale(axis, lo, hi), axis.numberFormat};
  }
  // The step decides the labels, and the labels the automatic step: with
  // the time shown, five intervals; a step of a day or more then shows the
  // date alone, whose own limit never brings the step under a day.
  const Scale withTime = ScaleWithIntervals(axis, lo, hi, 5, true);
  if (withTime.step < 1) return {withTime, axis.dateTimeFormat};
  if (!axis.stepAuto) return {withTime, axis.dateFormat};
  return {DateAloneScale(axis, lo, hi), axis.dateFormat};
}

}  // namespace chart
