// The locale a workbook is written in: it decides the default sheet names
// ("Лист1" in Russian, "Sheet1" otherwise), the date formats of its cells
// and how FormulaR1C1Local reads date-time texts typed in the locale's own
// format. By default it is the system locale; tests fix one.
#pragma once

#include <QLocale>
#include <QString>
#include <optional>
#include <vector>

namespace workbook {

class SheetLocale {
public:
  SheetLocale();  // QLocale::system()
  explicit SheetLocale(const QLocale& locale);

  const QLocale& Locale() const { return locale_; }
  bool Russian() const;

  // "Лист3" / "Sheet3".
  QString DefaultSheetName(int index) const;

  // The locale's short date format and long time format in QDateTime
  // notation, as date-time texts are typed in this locale: the time zone
  // part is dropped and a two-digit year is widened to four digits
  // (e.g. "dd.MM.yyyy" and "HH:mm:ss" for Russian, "M/d/yyyy" and
  // "h:mm:ss AP" for US English). Whoever writes texts for
  // Range::SetFormulaR1C1Local formats them with these:
  // date + " " + time, or the date alone for midnight.
  QString ShortDateFormat() const { return dateFormat_; }
  QString LongTimeFormat() const { return timeFormat_; }
  // Formats a serial day number (days since 30.12.1899) that way.
  QString FormatDateTime(double serial) const;

  // Reads a date-time text typed in this locale: the date alone, or the
  // date, a blank and the time with or without seconds. Surrounding blanks
  // are ignored. Returns the serial day number, or nothing when the text is
  // not a date-time of this locale.
  std::optional<double> ParseDateTime(QStringView text) const;

  // Number formats (spreadsheet notation) for date-time cells: the date
  // with the time, and the date alone (used for midnight values).
  QString DateTimeNumberFormat() const { return dateTimeNumberFormat_; }
  QString DateNumberFormat() const { return dateNumberFormat_; }

private:
  struct Token {
    enum Kind { Day, Month, MonthName, DayName, Year, Hour, Minute, Second, AmPm, Literal } kind;
    QString literal;          // Literal only
    bool twelveHour = false;  // Hour only
    bool longName = false;    // MonthName, DayName: full names
  };
  void Compile();
  // Reads a month (1..12) or weekday name of the locale at `pos`; 0 if none.
  int ReadName(QStringView text, int& pos, bool month, bool longName) const;

  QLocale locale_;
  QString dateFormat_, timeFormat_;
  QString dateTimeNumberFormat_, dateNumberFormat_;
  std::vector<Token> dateTokens_, timeTokens_;
};

}  // namespace workbook
