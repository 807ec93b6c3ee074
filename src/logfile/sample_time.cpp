#include "logfile/sample_time.h"

#include "logfile/logfile.h"

#include <cmath>

namespace logfile {

namespace {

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

template <typename Text>
std::optional<double> ParseSampleTimeText(Text text) {
  using Pos = decltype(text.size());
  Pos begin = 0, end = text.size();
  while (begin < end && IsBlank(Unit(text, begin))) ++begin;
  while (end > begin && IsBlank(Unit(text, end - 1))) --end;
  const Text s = Part(text, begin, end - begin);

  Pos pos = 0;
  const Pos size = s.size();
  int day, month, year;
  if (!ReadNumber(s, pos, 1, 2, day) || !Expect(s, pos, '/') || !ReadNumber(s, pos, 1, 2, month) ||
      !Expect(s, pos, '/') || !ReadNumber(s, pos, 4, 4, year))
    return std::nullopt;
  if (!QDate::isValid(year, month, day)) return std::nullopt;
  const QDate date(year, month, day);
  if (pos == size) return DayCount(date, 0);

  if (Unit(s, pos) != ' ') return std::nullopt;
  while (pos < size && Unit(s, pos) == ' ') ++pos;
  int hour, minute, second = 0;
  if (!ReadNumber(s, pos, 1, 2, hour) || !Expect(s, pos, ':') || !ReadNumber(s, pos, 1, 2, minute)) return std::nullopt;
  if (pos < size && Unit(s, pos) == ':' && !(++pos, ReadNumber(s, pos, 1, 2, second))) return std::nullopt;
  if (pos < size && Unit(s, pos) != ' ') return std::nullopt;
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return DayCount(date, hour * 3600 + minute * 60 + second);
}

}  // namespace

double DayCount(const QDate& date, int secondsOfDay) {
  return double(date.toJulianDay() - DayZero) + secondsOfDay / 86400.0;
}

QDateTime DayCountToDateTime(double dayCount) {
  double whole = std::floor(dayCount);
  qint64 msecs = std::llround((dayCount - whole) * MsecsPerDay);
  qint64 days = qint64(whole);
  if (msecs >= MsecsPerDay) {
    ++days;
    msecs -= MsecsPerDay;
  }
  return QDateTime(QDate::fromJulianDay(days + DayZero), QTime::fromMSecsSinceStartOfDay(int(msecs)), Qt::UTC);
}

std::optional<double> TryParseSampleTime(QStringView text) { return ParseSampleTimeText(text); }

std::optional<double> TryParseSampleTimeBytes(std::string_view bytes) { return ParseSampleTimeText(bytes); }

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

}  // namespace logfile
