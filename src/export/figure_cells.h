// Export: the steps of one export and the sheets it fills.
// Writing figures into a sheet: a cell of a number format with its value,
// a bold header cell, and how wide a shown value is.
#pragma once

#include "statistics/figure_formats.h"

namespace workbook {
class Worksheet;
}

namespace export_ {

// Dates and date-times are shown in the workbook's locale, as the data
// sheet's sample times are; every other format as it stands.
void PutFigure(workbook::Worksheet& sheet, int row, int column, const QString& format,
               const statistics::FigureValue& value);
void PutHeader(workbook::Worksheet& sheet, int row, int column, const QString& text);

// The widest column a sheet of figures makes, in characters (the reader
// refuses more than 255): longer texts and numbers, such as long curve
// names or values near the largest double, are kept whole in their cells
// and shown cut at the column's edge.
constexpr int kMaxColumnWidth = 60;

// Characters a value of the format takes when PutFigure shows it in `sheet`.
int ShownWidth(const workbook::Worksheet& sheet, const QString& format, const statistics::FigureValue& value);

}  // namespace export_
