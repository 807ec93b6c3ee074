/*
 * Writes figure cells and bold header cells into a worksheet, and measures how many characters a
 * shown value takes. The date and date-time format markers are swapped for the workbook locale's
 * number formats. ShownWidth measures such values by the locale's date and time texts, and other
 * values by the report's figure text with a full stop.
 */
#include "export/figure_cells.h"

#include "report/figure_text.h"
#include "workbook/range.h"
#include "workbook/workbook.h"
#include "workbook/sheet_locale.h"
#include "workbook/worksheet.h"

#include <QDateTime>
#include <cmath>

using namespace statistics;

namespace export_ {

using namespace workbook;

namespace {

QString SheetFormat(const Worksheet& sheet, const QString& format) {
  if (format == figure_format::kDateTime) return sheet.Parent().Locale().DateTimeNumberFormat();
  if (format == figure_format::kDay) return sheet.Parent().Locale().DateNumberFormat();
  return format;
}

// A day count as the locale shows it in a date or date-time cell.
QString LocaleDateText(const SheetLocale& locale, const QString& format, double serial) {
  // Day count from the 1899-12-30 epoch, rounded to whole seconds: serial 1.5 gives 31.12.1899
  // 12:00:00.
  const QDateTime time = QDateTime(QDate(1899, 12, 30), QTime(0, 0)).addSecs(std::llround(serial * 86400));
  QString text = locale.Locale().toString(time.date(), locale.ShortDateFormat());
  if (format == figure_format::kDateTime)
    text += QLatin1Char(' ') + locale.Locale().toString(time.time(), locale.LongTimeFormat());
  return text;
}

}  // namespace

void PutFigure(Worksheet& sheet, int row, int column, const QString& format, const FigureValue& value) {
  Range cell = sheet.Cells(row, column);
  cell.SetNumberFormat(SheetFormat(sheet, format));
  // An empty value still gets the number format, so the cell ends up formatted but blank.
  if (!value.isValid()) return;
  // Doubles go in as numbers so the number format applies to them; any other value is written as
  // its text.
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

int ShownWidth(const Worksheet& sheet, const QString& format, const FigureValue& value) {
  if (!value.isValid()) return 0;
  if (format == figure_format::kText) return int(value.toString().size());
  if ((format == figure_format::kDateTime || format == figure_format::kDay) && value.typeId() == QMetaType::Double &&
      std::isfinite(value.toDouble()))
    return int(LocaleDateText(sheet.Parent().Locale(), format, value.toDouble()).size());
  return int(report::FigureText(format, value, QLatin1Char('.')).size());
}

}  // namespace export_
