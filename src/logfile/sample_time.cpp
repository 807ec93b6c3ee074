/*
 * Parses logger sample times into day counts (whole days since 30.12.1899, the time of day as the
 * fraction) and turns day counts back into UTC date-times. One template parser serves UTF-16 text
 * and raw bytes alike through the Unit and Part overloads. It trims blanks, tries the exact
 * 19-character shape with integer date arithmetic, and otherwise falls back to a general reader
 * that checks the date with QDate and the time by range. ParseSampleTime throws LogFileError with
 * the message NotADateTimeMessage builds.
 */
#include "logfile/sample_time.h"

#include "logfile/logfile.h"

#include <cmath>

namespace logfile {

namespace {

// The Julian day of 30.12.1899, subtracted so that this date has day count 0.
const qint64 DayZero = QDate(1899, 12, 30).toJulianDay();
constexpr qint64 MsecsPerDay = 86400000;

// The parser reads UTF-16 text or raw bytes alike: `Unit` gives the code
// of position i, a byte at or above 0x80 counting as no blank and no digit,
// as the character it stands for does.
inline unsigned Unit(QStringView s, qsizetype i) { return s[i].unicode(); }
inline unsigned Unit(std::string_view s, std::size_t i) { return static_cast<unsigned char>(s[i]); }

inline QStringView Part(QStringView s, qsizetype from, qsizetype n) { return s.mid(from, n); }
inline std::string_view Part(std::string_view s, std::size_t from, std::size_t n) { return s.substr(from, n); }

inline bool IsBlank(unsigned c) { return c <= 0x20; }
inline bool IsDigit(unsigned c) { return c >= '0' && c <= '9'; }

// Reads minDigits..maxDigits decimal digits at pos.
template <typename Text, typename Pos>
bool ReadNumber(Text s, Pos& pos, int minDigits, int maxDigits, int& value) {
  int digits = 0;
  value = 0;
  // Stops at maxDigits even if more digits follow, so "123/01/2020" reads a day of 12 and then
  // fails because '3' is not '/'.
  while (pos < Pos(s.size()) && digits < maxDigits && IsDigit(Unit(s, pos))) {
    value = value * 10 + int(Unit(s, pos) - '0');
    ++pos;
    ++digits;
  }
  return digits >= minDigits;
}

template <typename Text, typename Pos>
bool Expect(Text s, Pos& pos, char c) {
  if (pos >= Pos(s.size()) || Unit(s, pos) != unsigned(c)) return false;
  ++pos;
  return true;
}

// Days from 1 January 1970 to the date (proleptic Gregorian calendar).
constexpr qint64 DaysFromCivil(qint64 year, unsigned month, unsigned day) {
  // January and February count as months 11 and 12 of the year before, so a leap day falls at the
  // end of the computed year.
  year -= month <= 2;
  // Floors the division for negative years so each era spans 400 whole years.
  const qint64 era = (year >= 0 ? year : year - 399) / 400;
  const unsigned yearOfEra = unsigned(year - era * 400);
  const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + qint64(dayOfEra) - 719468;
}
// Computed at compile time; this many days separate the two epochs, so adding it moves a date to
// this program's day count.
constexpr qint64 kDaysFrom1899To1970 = DaysFromCivil(1970, 1, 1) - DaysFromCivil(1899, 12, 30);

constexpr int DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Gregorian rule: 1900 is not a leap year, 2000 is.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// The shape the loggers' reader programs write, "dd/mm/yyyy hh:mm:ss", read
// digit by digit with integer date arithmetic; nothing for any other text
// (which the general reading below then takes).
template <typename Text>
std::optional<double> FixedShapeSampleTime(Text s) {
  // After trimming the text must be exactly 19 units long, so a line ending " -" or a one-digit
  // day goes to the general reader.
  if (s.size() != 19) return std::nullopt;
  int digit[19];
  for (int i = 0; i < 19; ++i) {
    const unsigned c = Unit(s, i);
    static constexpr char kShape[] = "00/00/0000 00:00:00";
    // Each '0' of the shape needs a digit and every other character must match; "05/03/2021
    // 14:07:09" passes.
    if (kShape[i] == '0' ? !IsDigit(c) : c != unsigned(kShape[i])) return std::nullopt;
    // Separators get a digit value too, but only digit positions are read below.
    digit[i] = int(c) - '0';
  }
  const int day = digit[0] * 10 + digit[1], month = digit[3] * 10 + digit[4];
  const int year = digit[6] * 1000 + digit[7] * 100 + digit[8] * 10 + digit[9];
  const int hour = digit[11] * 10 + digit[12], minute = digit[14] * 10 + digit[15];
  const int second = digit[17] * 10 + digit[18];
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 ||
      second > 59)
    return std::nullopt;
  // For 01/01/1970 00:00:00 DaysFromCivil gives 0, plus the offset, the same day count that
  // DayCount gives through QDate.
  const qint64 days = DaysFromCivil(year, unsigned(month), unsigned(day)) + kDaysFrom1899To1970;
  return double(days) + (hour * 3600 + minute * 60 + second) / 86400.0;
}

template <typename Text>
std::optional<double> ParseSampleTimeText(Text text) {
  using Pos = decltype(text.size());
  Pos begin = 0, end = text.size();
  while (begin < end && IsBlank(Unit(text, begin))) ++begin;
  while (end > begin && IsBlank(Unit(text, end - 1))) --end;
  const Text s = Part(text, begin, end - begin);
  // The fixed shape answers the usual line, and its day count matches what the general reader
  // would compute.
  if (const auto fixed = FixedShapeSampleTime(s)) return fixed;

  Pos pos = 0;
  const Pos size = s.size();
  int day, month, year;
  if (!ReadNumber(s, pos, 1, 2, day) || !Expect(s, pos, '/') || !ReadNumber(s, pos, 1, 2, month) ||
      !Expect(s, pos, '/') || !ReadNumber(s, pos, 4, 4, year))
    return std::nullopt;
  // Rejects impossible dates such as 31/02/2021 before a QDate is built.
  if (!QDate::isValid(year, month, day)) return std::nullopt;
  const QDate date(year, month, day);
  // A date alone counts as midnight.
  if (pos == size) return DayCount(date, 0);

  // After the year only a blank may follow; any other character, even a tab, rejects the text.
  if (Unit(s, pos) != ' ') return std::nullopt;
  while (pos < size && Unit(s, pos) == ' ') ++pos;
  int hour, minute, second = 0;
  if (!ReadNumber(s, pos, 1, 2, hour) || !Expect(s, pos, ':') || !ReadNumber(s, pos, 1, 2, minute)) return std::nullopt;
  // A colon must be followed by one or two digits, so "14:07:" fails; without a colon the seconds
  // stay 0.
  if (pos < size && Unit(s, pos) == ':' && !(++pos, ReadNumber(s, pos, 1, 2, second))) return std::nullopt;
  // After the time only a blank may follow, and the rest is ignored, as in "05/03/2021 14:07 -".
  if (pos < size && Unit(s, pos) != ' ') return std::nullopt;
  // ReadNumber allows up to 99, so the ranges are checked here: "24:00" is rejected.
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return DayCount(date, hour * 3600 + minute * 60 + second);
}

}  // namespace

double DayCount(const QDate& date, int secondsOfDay) {
  // The day difference comes first, then the fraction: noon on 30.12.1899 gives 0.5.
  return double(date.toJulianDay() - DayZero) + secondsOfDay / 86400.0;
}

QDateTime DayCountToDateTime(double dayCount) {
  // floor sends negative day counts to the earlier day: -0.25 gives 29.12.1899 at 18:00.
  double whole = std::floor(dayCount);
  // A fraction very close to 1 rounds to a full 86400000 ms, which is carried into the next day
  // below.
  qint64 msecs = std::llround((dayCount - whole) * MsecsPerDay);
  qint64 days = qint64(whole);
  if (msecs >= MsecsPerDay) {
    ++days;
    msecs -= MsecsPerDay;
  }
  return QDateTime(QDate::fromJulianDay(days + DayZero), QTime::fromMSecsSinceStartOfDay(int(msecs)), Qt::UTC);
}

std::optional<double> TryParseSampleTime(QStringView text) { return ParseSampleTimeText(text); }

// Each byte is one unit; a byte at 0x80 or above is neither blank nor digit, so it is rejected as
// the decoded character would be.
std::optional<double> TryParseSampleTimeBytes(std::string_view bytes) { return ParseSampleTimeText(bytes); }

double ParseSampleTime(QStringView text, const QString& path, long lineNumber) {
  if (auto value = TryParseSampleTime(text)) return *value;
  // The message shows the text trimmed.
  throw LogFileError(NotADateTimeMessage(path, lineNumber, text));
}

QString NotADateTimeMessage(const QString& path, long lineNumber, QStringView text) {
  return QStringLiteral("Файл %1, строка %2: \"%3\" не является датой и временем")
      .arg(path)
      .arg(lineNumber)
      .arg(text.trimmed().toString());
}

}  // namespace logfile
