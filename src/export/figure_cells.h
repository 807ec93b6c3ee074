// Writing figures into a sheet: a cell of a number format with its value,
// a bold header cell, and how wide a shown value is.
#pragma once

#include "export/figure_formats.h"

namespace workbook {
class Worksheet;
}

void PutFigure(workbook::Worksheet& sheet, int row, int column, const QString& format, const FigureValue& value);
void PutHeader(workbook::Worksheet& sheet, int row, int column, const QString& text);

// Characters a value of the format takes when shown.
int ShownWidth(const QString& format, const FigureValue& value);
