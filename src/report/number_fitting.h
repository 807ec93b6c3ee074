// The printed report: its pages, tables and fonts.
// A number kept to its column's width: a value such as ±1e308 written out
// in full would widen its column until the columns after it ran off the
// page, so a number column keeps a number's width and a number too long
// for it is shown in its shortest form, then in exponent form with fewer
// digits, then cut with "…".
#pragma once

#include <QString>
#include <functional>

namespace report {

// The widest a number column grows, in the widths `advance` measures: a
// value of seven digits before the decimal point and two after.
double NumberColumnWidth(const std::function<double(const QString&)>& advance);

// Whether `text` is a number, with either decimal separator.
bool IsNumberText(const QString& text);

// `text` as it is when it fits `width`, else shortened as above. A text
// that is not a number is only cut.
QString FittedNumber(const QString& text, double width, const std::function<double(const QString&)>& advance);

}  // namespace report
