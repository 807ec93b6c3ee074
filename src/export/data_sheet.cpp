/*
 * Writes one device's block of the data sheet. The header row is a bold merged title holding the
 * file name, over three bold header cells whose widths come from kColumnHeaders. Time or value
 * columns follow from row 3, each written as one range, then framed with continuous borders and
 * centred.
 */
#include "export/data_sheet.h"

#include "workbook/object_model.h"

namespace export_ {

using namespace workbook;

namespace {

struct ColumnHeader {
  const char* text;
  double width;
};

const ColumnHeader kColumnHeaders[] = {{"Дата", 18}, {"Канал-1", 10}, {"Канал-2", 10}};

void Frame(Range range) {
  range.Borders().SetLineStyle(xlContinuous);
  range.SetHorizontalAlignment(xlCenter);
}

// Rows 3 to rows + 2 of one column: 4 values cover rows 3 to 6.
Range ColumnBlock(Worksheet& sheet, int column, int rows) { return Range(sheet, {3, column, rows + 2, column}); }

}  // namespace

void WriteBlockHeader(Worksheet& sheet, int column, const QString& fileName) {
  Range title = sheet.Range(sheet.Cells(1, column), sheet.Cells(1, column + 2));
  title.Merge(false);
  title.SetNumberFormat(QStringLiteral("@"));
  title.SetValue2(fileName);
  Frame(title);
  title.Font().SetBold(true);

  for (int i = 0; i < 3; ++i) {
    Range cell = sheet.Cells(2, column + i);
    cell.SetValue2(QString::fromUtf8(kColumnHeaders[i].text));
    Frame(cell);
    cell.Font().SetBold(true);
    cell.SetColumnWidth(kColumnHeaders[i].width);
  }
}

void WriteTimeColumn(Worksheet& sheet, int column, const std::vector<double>& times) {
  // With nothing to write, the block would end on row 2, above its first row, so nothing is
  // written.
  if (times.empty()) return;
  Range block = ColumnBlock(sheet, column, int(times.size()));
  block.SetDateTimes(times);
  Frame(block);
}

void WriteValueColumn(Worksheet& sheet, int column, const std::vector<double>& values) {
  if (values.empty()) return;
  Range block = ColumnBlock(sheet, column, int(values.size()));
  block.SetNumbers(values);
  Frame(block);
}

}  // namespace export_
