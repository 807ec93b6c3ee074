// The locale settings the export writes its texts with: the decimal
// separator its number conversions use and the date and time formats of the
// sample-time texts handed to the workbook. Taken from the system locale by
// the program; tests fix one.
#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

struct ExportLocale {
  QLocale locale;
  QChar decimalSeparator;
  QString shortDateFormat;  // Qt date format, always with a four-digit year
  QString longTimeFormat;   // Qt time format with seconds, without time zone

  static ExportLocale From(const QLocale& locale);
  static ExportLocale System() { return From(QLocale::system()); }
};
