/*
 * Builds the export's locale from a sheet locale, taking the first character of its decimal point,
 * or a full stop when that is empty.
 */
#include "export/export_locale.h"

#include "workbook/sheet_locale.h"

namespace export_ {

ExportLocale ExportLocaleOf(const workbook::SheetLocale& sheetLocale) {
  const QString point = sheetLocale.Locale().decimalPoint();
  return {sheetLocale.Locale(), point.isEmpty() ? QChar('.') : point.front(), sheetLocale.ShortDateFormat(),
          sheetLocale.LongTimeFormat()};
}

}  // namespace export_
