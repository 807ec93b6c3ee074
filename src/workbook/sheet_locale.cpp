/*
 * Turns the locale's short date and long time patterns into typed patterns, spreadsheet number
 * formats and token lists, and uses them to print serial day numbers and to read date-time texts
 * back. The constructor cleans the patterns first, derives the number formats from them and then
 * compiles the tokens. ParseDateTime walks those tokens in order: the date tokens, a blank, then
 * the time tokens, where the seconds or an AM/PM mark may be missing at the end. Serial numbers
 * count days from 30 December 1899, and the fraction is the time of day.
 */
#include "workbook/sheet_locale.h"

#include <QDate>
#include <QTime>
#include <cmath>

namespace workbook {

namespace {

// Serial day 0; serial 1.0 is the day after, and 0.5 is noon of day 0.
const QDate kSerialBase(1899, 12, 30);

// The locale's pattern without the time zone, with four-digit years.
QString TypedPattern(QString pattern) {
  pattern.remove(QLatin1Char('t'));
  pattern = pattern.simplified();
  // A pattern that already holds "yyyy" is left alone, so it is never widened twice; "M/d/yy"
  // becomes "M/d/yyyy".
  if (!pattern.contains(QLatin1String("yyyy"))) pattern.replace(QLatin1String("yy"), QLatin1String("yyyy"));
  return pattern;
}

// Counts how often s[i] repeats from i on, at least once: in "dd.MM" it gives 2 at 0 and 1 at 2.
// Pattern letters are read in such runs.
int RunLength(const QString& s, int i) {
  int n = 1;
  while (i + n < s.size() && s[i + n] == s[i]) ++n;
  return n;
}

// Characters a number format shows as themselves without an escape.
bool ShownAsIs(QChar c) { return QStringView(u"$-+/():!^&~{}<>= ").contains(c); }

// A QDateTime pattern in the spreadsheet's number-format notation.
QString NumberFormatOf(const QString& pattern) {
  QString out;
  for (int i = 0; i < pattern.size();) {
    const QChar c = pattern[i];
    const int n = RunLength(pattern, i);
    // Day, year and second letters and plain symbols keep their run length; "dd.MM.yyyy" becomes
    // "dd\.mm\.yyyy", with the dots escaped by the last branch.
    if (c == 'd' || c == 'y' || c == 's' || ShownAsIs(c)) {
      out += QString(n, c);
    } else if (c == 'M') {
      out += QString(n, QLatin1Char('m'));
    } else if (c == 'h' || c == 'H') {
      // Both clocks become at most "hh"; a number format picks the 12-hour clock by whether it has
      // an AM/PM part.
      out += QString(qMin(n, 2), QLatin1Char('h'));
    } else if (c == 'm') {
      out += QString(qMin(n, 2), QLatin1Char('m'));
    } else if (c == 'A' || c == 'a') {
      // "AP" or "ap" is one mark, so "h:mm:ss AP" becomes "h:mm:ss AM/PM"; i moves past one or two
      // letters, not the whole run.
      out += QLatin1String("AM/PM");
      if (i + 1 < pattern.size() && (pattern[i + 1] == 'P' || pattern[i + 1] == 'p')) ++i;
      i += 1;
      continue;
    } else if (c == '\'') {
      // The quoted run is copied between double quotes without its apostrophes; an unclosed quote
      // takes the rest of the pattern.
      const int end = pattern.indexOf(QLatin1Char('\''), i + 1);
      const QString text = pattern.mid(i + 1, end < 0 ? -1 : end - i - 1);
      out += QLatin1Char('"') + text + QLatin1Char('"');
      i = end < 0 ? pattern.size() : end + 1;
      continue;
    } else {
      // Letters, dots and commas mean something in a format code: escaped,
      // they are shown as they are by every reader.
      for (int k = 0; k < n; ++k) out += QLatin1Char('\\') + c;
    }
    i += n;
  }
  return out;
}

// Reads at most maxDigits digits at pos and moves pos past them; fewer than minDigits gives -1. A
// four-digit year from "7" fails, while a day read from "12345" stops after "12".
int ReadNumber(QStringView s, int& pos, int minDigits, int maxDigits) {
  int value = 0, digits = 0;
  while (pos < s.size() && digits < maxDigits && s[pos].isDigit()) {
    value = value * 10 + s[pos].digitValue();
    ++pos;
    ++digits;
  }
  return digits >= minDigits ? value : -1;
}

}  // namespace

SheetLocale::SheetLocale() : SheetLocale(QLocale::system()) {}

SheetLocale::SheetLocale(const QLocale& locale) : locale_(locale) {
  dateFormat_ = TypedPattern(locale_.dateFormat(QLocale::ShortFormat));
  timeFormat_ = TypedPattern(locale_.timeFormat(QLocale::LongFormat));
  dateNumberFormat_ = NumberFormatOf(dateFormat_);
  // With "dd.MM.yyyy" and "HH:mm:ss" this gives "dd\.mm\.yyyy hh:mm:ss".
  dateTimeNumberFormat_ = dateNumberFormat_ + QLatin1Char(' ') + NumberFormatOf(timeFormat_);
  // Compile reads dateFormat_ and timeFormat_, so it has to run after they are set.
  Compile();
}

bool SheetLocale::Russian() const { return locale_.language() == QLocale::Russian; }

QString SheetLocale::DefaultSheetName(int index) const {
  return (Russian() ? QStringLiteral("Лист") : QStringLiteral("Sheet")) + QString::number(index);
}

QString SheetLocale::FormatDateTime(double serial) const {
  const double days = std::floor(serial);
  // The fraction is rounded to whole seconds; 86400 carries into the next day, so 45000.999999
  // gives day 45001 at midnight.
  const qint64 seconds = qint64(std::llround((serial - days) * 86400.0));
  const QDate date = kSerialBase.addDays(qint64(days) + seconds / 86400);
  const QTime time = QTime(0, 0).addSecs(int(seconds % 86400));
  const QString dateText = locale_.toString(date, dateFormat_);
  // Midnight prints the date alone, a form ParseDateTime also reads.
  if (time == QTime(0, 0)) return dateText;
  return dateText + QLatin1Char(' ') + locale_.toString(time, timeFormat_);
}

void SheetLocale::Compile() {
  auto compile = [](const QString& pattern) {
    std::vector<Token> tokens;
    for (int i = 0; i < pattern.size();) {
      const QChar c = pattern[i];
      const int n = RunLength(pattern, i);
      // Each run starts as a literal; longName marks runs of more than three letters, such as
      // "MMMM" for full month names against "MMM" for short ones.
      Token t{Token::Literal, {}, false, n > 3};
      // One or two d or M are numbers, longer runs are weekday or month names; any run of y is a
      // year.
      if (c == 'd' && n <= 2)
        t.kind = Token::Day;
      else if (c == 'd')
        t.kind = Token::DayName;
      else if (c == 'M' && n <= 2)
        t.kind = Token::Month;
      else if (c == 'M')
        t.kind = Token::MonthName;
      else if (c == 'y')
        t.kind = Token::Year;
      else if (c == 'h' || c == 'H') {
        t.kind = Token::Hour;
        // Lower-case h is the 12-hour clock, upper-case H the 24-hour one.
        t.twelveHour = (c == 'h');
      } else if (c == 'm')
        t.kind = Token::Minute;
      else if (c == 's')
        t.kind = Token::Second;
      else if (c == 'A' || c == 'a') {
        t.kind = Token::AmPm;
        i += (i + 1 < pattern.size() && (pattern[i + 1] == 'P' || pattern[i + 1] == 'p')) ? 2 : 1;
        tokens.push_back(t);
        continue;
      } else if (c == '\'') {
        const int end = pattern.indexOf(QLatin1Char('\''), i + 1);
        t.literal = pattern.mid(i + 1, end < 0 ? -1 : end - i - 1);
        tokens.push_back(t);
        i = end < 0 ? pattern.size() : end + 1;
        continue;
      } else {
        // Other characters, such as dots, slashes and blanks, form one literal of their whole run.
        t.literal = QString(n, c);
      }
      tokens.push_back(t);
      i += n;
    }
    return tokens;
  };
  dateTokens_ = compile(dateFormat_);
  timeTokens_ = compile(timeFormat_);
  // A 12-hour clock without an AM/PM token reads as a 24-hour clock.
  bool hasAmPm = false;
  for (const Token& t : timeTokens_) hasAmPm |= t.kind == Token::AmPm;
  // Clearing twelveHour leaves the hour read as 0..23.
  if (!hasAmPm)
    for (Token& t : timeTokens_) t.twelveHour = false;
}

int SheetLocale::ReadName(QStringView text, int& pos, bool month, bool longName) const {
  const QLocale::FormatType type = longName ? QLocale::LongFormat : QLocale::ShortFormat;
  int best = 0, bestLength = 0;
  // Tries each month 1..12 or weekday 1..7 in its formatted and its standalone form, ignoring
  // case, and keeps the longest name that starts at pos, so a shorter name that is a prefix of a
  // longer match does not win and leave letters unread.
  for (int i = 1; i <= (month ? 12 : 7); ++i) {
    const QString names[] = {month ? locale_.monthName(i, type) : locale_.dayName(i, type),
                             month ? locale_.standaloneMonthName(i, type) : locale_.standaloneDayName(i, type)};
    for (const QString& name : names)
      if (name.size() > bestLength && text.mid(pos).startsWith(name, Qt::CaseInsensitive)) {
        best = i;
        bestLength = int(name.size());
      }
  }
  // Without a match pos stays put and 0 is returned.
  pos += bestLength;
  return best;
}

std::optional<double> SheetLocale::ParseDateTime(QStringView text) const {
  text = text.trimmed();
  int pos = 0;
  int day = -1, month = -1, year = -1;
  // A date field missing from the pattern stays -1, and the QDate below rejects it.
  for (const Token& t : dateTokens_) {
    switch (t.kind) {
      case Token::Day:
        day = ReadNumber(text, pos, 1, 2);
        break;
      case Token::Month:
        month = ReadNumber(text, pos, 1, 2);
        break;
      case Token::MonthName:
        month = ReadName(text, pos, true, t.longName);
        if (month == 0) return std::nullopt;
        break;
      case Token::DayName:
        // The weekday name is only checked; it does not enter the date.
        if (ReadName(text, pos, false, t.longName) == 0) return std::nullopt;
        break;
      case Token::Year:
        year = ReadNumber(text, pos, 4, 4);
        break;
      case Token::Literal:
        if (!text.mid(pos).startsWith(t.literal)) return std::nullopt;
        pos += t.literal.size();
        // continue skips the check below, which only concerns number fields.
        continue;
      default:
        return std::nullopt;
    }
    if ((t.kind == Token::Day && day < 0) || (t.kind == Token::Month && month < 0) ||
        (t.kind == Token::Year && year < 0))
      return std::nullopt;
  }
  // Rejects dates that do not exist, such as 31.02.2024 or month 13.
  const QDate date(year, month, day);
  if (!date.isValid()) return std::nullopt;
  double serial = double(kSerialBase.daysTo(date));
  if (pos == text.size()) return serial;

  // The time has to follow at least one blank; further blanks are skipped.
  if (!text[pos].isSpace()) return std::nullopt;
  while (pos < text.size() && text[pos].isSpace()) ++pos;
  int hour = -1, minute = 0, second = 0;
  bool pm = false, amPmSeen = false, twelveHour = false;
  for (std::size_t k = 0; k < timeTokens_.size(); ++k) {
    const Token& t = timeTokens_[k];
    if (pos == text.size()) {
      // Seconds may be left out: the text may end before the separator
      // that leads to them, or before an AM/PM mark.
      const bool restOptional =
          t.kind == Token::Second || t.kind == Token::AmPm ||
          (t.kind == Token::Literal && k + 1 < timeTokens_.size() && timeTokens_[k + 1].kind == Token::Second);
      // Stopping early is allowed only once an hour was read. With "HH:mm:ss", "05.03.2024 14:30"
      // stops at the ":" before the seconds and gives the date's serial plus 52200/86400.
      if (restOptional && hour >= 0) break;
      return std::nullopt;
    }
    switch (t.kind) {
      case Token::Hour:
        hour = ReadNumber(text, pos, 1, 2);
        twelveHour = t.twelveHour;
        if (hour < 0) return std::nullopt;
        break;
      case Token::Minute:
        minute = ReadNumber(text, pos, 1, 2);
        if (minute < 0) return std::nullopt;
        break;
      case Token::Second:
        second = ReadNumber(text, pos, 1, 2);
        if (second < 0) return std::nullopt;
        break;
      case Token::AmPm: {
        const QStringView rest = text.mid(pos);
        // PM is tried before AM.
        if (rest.startsWith(locale_.pmText(), Qt::CaseInsensitive)) {
          pm = true;
          pos += locale_.pmText().size();
        } else if (rest.startsWith(locale_.amText(), Qt::CaseInsensitive)) {
          pos += locale_.amText().size();
        } else {
          return std::nullopt;
        }
        amPmSeen = true;
        break;
      }
      case Token::Literal: {
        // A blank in the pattern matches any run of blanks.
        if (t.literal.trimmed().isEmpty()) {
          while (pos < text.size() && text[pos].isSpace()) ++pos;
          break;
        }
        if (!text.mid(pos).startsWith(t.literal)) return std::nullopt;
        pos += t.literal.size();
        break;
      }
      default:
        return std::nullopt;
    }
  }
  // Any characters left over reject the text.
  if (pos != text.size()) return std::nullopt;
  if (twelveHour && amPmSeen) {
    if (hour < 1 || hour > 12) return std::nullopt;
    // Maps 12 AM to 0, 12 PM to 12 and 3 PM to 15.
    hour = hour % 12 + (pm ? 12 : 0);
  }
  if (hour < 0 || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return serial + (hour * 3600 + minute * 60 + second) / 86400.0;
}

}  // namespace workbook
