#include "export/figure_cells.h"

#include "report/figure_text.h"
#include "workbook/object_model.h"

using namespace statistics;

namespace export_ {

using namespace workbook;

void PutFigure(Worksheet& sheet, int row, int column, const QString& format, const FigureValue& value) {
  Range cell = sheet.Cells(row, column);
  cell.SetNumberFormat(format);
  if (!value.isValid()) return;
  if (value.typeId() == QMetaType::Double)
    cell.SetValue2(value.toDouble());
  else
    cell.SetValue2(value.toString());
}

void PutHeader(Worksheet& sheet, int row, int column, const QString& text) {
  Range cell = sheet.Cells(row, column);
  cell.SetNumberFormat(figure_format::kText);
  cell.SetValue2(text);
  cell.Font().SetBold(true);
}

int ShownWidth(const QString& format, const FigureValue& value) {
  if (!value.isValid()) return 0;
  if (format == figure_format::kText) return int(value.toString().size());
  return int(report::FigureText(format, value, QLatin1Char('.')).size());
}

}  // namespace export_
