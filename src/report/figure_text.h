// The printed report: its pages, tables and fonts.
// The text a cell of a figure's number format shows, so that the printed
// report shows the very texts the sheets show.
#pragma once

#include "statistics/figure_formats.h"

#include <QChar>
#include <QString>

namespace report {

// What a cell of `format` holding `value` shows, with `decimalPoint`; empty
// for an empty cell.
QString FigureText(const QString& format, const statistics::FigureValue& value, QChar decimalPoint);

}  // namespace report
