// The locale settings the export writes its texts with: the decimal
// separator its number conversions use, and the date and time formats of the
// sample-time texts handed to the workbook (those the workbook reads typed
// date-time texts with).
#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

namespace workbook {
class SheetLocale;
}

namespace export_ {

struct ExportLocale {
  QLocale locale;
  QChar decimalSeparator = '.';
  QString shortDateFormat = "dd/MM/yyyy";  // Qt date format with a four-digit year
  QString longTimeFormat = "HH:mm:ss";     // Qt time format with seconds
};

// The settings of the spreadsheet application's locale.
ExportLocale ExportLocaleOf(const workbook::SheetLocale& sheetLocale);

}  // namespace export_
