/*
 * Parses sample times, day/month/year with optional hours:minutes and seconds, from UTF-16 text
 * into day counts since 30.12.1899, and converts day counts back to UTC date-times.
 * TryParseSampleTime trims blanks, reads the date with ReadNumber and Expect, checks it with
 * QDate, then reads an optional time. ParseSampleTime turns a failed parse into LogFileError.
 */
#include "logfile/sampletime.h"

#include "logfile/logfile.h"

#include <cmath>

namespace {

const qint64 DayZero = QDate(1899, 12, 30).toJulianDay();
constexpr qint64 MsecsPerDay = 86400000;

// Every unit up to 0x20, control characters included, counts as blank for trimming.
bool IsBlank(QChar c) { return c.unicode() <= 0x20; }
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Reads minDigits..maxDigits decimal digits at pos.
bool ReadNumber(QStringView s, qsizetype& pos, int minDigits, int maxDigits, int& value) {
  int digits = 0;
  value = 0;
  while (pos < s.size() && digits < maxDigits && IsDigit(s[pos])) {
    // At most four digits are read, so value cannot overflow.
    value = value * 10 + (s[pos].unicode() - u'0');
    ++pos;
    ++digits;
  }
  return digits >= minDigits;
}

bool Expect(QStringView s, qsizetype& pos, QChar c) {
  if (pos >= s.size() || s[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

double DayCount(const QDate& date, int secondsOfDay) {
  return double(date.toJulianDay() - DayZero) + secondsOfDay / 86400.0;
}

QDateTime DayCountToDateTime(double dayCount) {
  double whole = std::floor(dayCount);
  // A fraction near 1 can round to a full day, which the next step carries into the date.
  qint64 msecs = std::llround((dayCount - whole) * MsecsPerDay);
  qint64 days = qint64(whole);
  if (msecs >= MsecsPerDay) {
    ++days;
    msecs -= MsecsPerDay;
  }
  return QDateTime(QDate::fromJulianDay(days + DayZero), QTime::fromMSecsSinceStartOfDay(int(msecs)), Qt::UTC);
}

std::optional<double> TryParseSampleTime(QStringView text) {
  qsizetype begin = 0, end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  QStringView s = text.mid(begin, end - begin);

  qsizetype pos = 0;
  int day, month, year;
  if (!ReadNumber(s, pos, 1, 2, day) || !Expect(s, pos, u'/') || !ReadNumber(s, pos, 1, 2, month) ||
      !Expect(s, pos, u'/') || !ReadNumber(s, pos, 4, 4, year))
    return std::nullopt;
  // Impossible dates such as 29/02/2023 are rejected here.
  if (!QDate::isValid(year, month, day)) return std::nullopt;
  QDate date(year, month, day);
  // A date alone counts as midnight, its whole day count.
  if (pos == s.size()) return DayCount(date, 0);

  // Only a blank may follow the year; a tab or a letter rejects the text.
  if (s[pos] != u' ') return std::nullopt;
  while (pos < s.size() && s[pos] == u' ') ++pos;
  int hour, minute, second = 0;
  if (!ReadNumber(s, pos, 1, 2, hour) || !Expect(s, pos, u':') || !ReadNumber(s, pos, 1, 2, minute))
    return std::nullopt;
  // The comma expression steps past the colon before reading seconds; "10:30:" fails, "10:30"
  // keeps seconds at 0.
  if (pos < s.size() && s[pos] == u':' && !(++pos, ReadNumber(s, pos, 1, 2, second))) return std::nullopt;
  // After the time only a blank may follow, and the rest is ignored.
  if (pos < s.size() && s[pos] != u' ') return std::nullopt;
  // Digits up to 99 are accepted while reading, so the ranges are checked here.
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return DayCount(date, hour * 3600 + minute * 60 + second);
}

double ParseSampleTime(QStringView text, const QString& path, long lineNumber) {
  if (auto value = TryParseSampleTime(text)) return *value;
  throw LogFileError(NotADateTimeMessage(path, lineNumber, text));
}

QString NotADateTimeMessage(const QString& path, long lineNumber, QStringView text) {
  return QStringLiteral("Файл %1, строка %2: \"%3\" не является датой и временем")
      .arg(path)
      .arg(lineNumber)
      .arg(text.trimmed().toString());
}
