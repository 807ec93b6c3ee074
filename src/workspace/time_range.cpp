/*
 * Converts between the eight range selector texts and day-count ranges, and tests grid interval
 * texts against a range. RangeTextsFor formats rounded day counts for the selectors. ParseRange
 * and RangeProblem both go by InvalidRangeTexts, so a range parses exactly when RangeProblem gives
 * no message. IsOutsideRange, WholeRange and RangeTextsFromInterval split an interval at " - " and
 * check both ends with TryParseSampleTime before using them.
 */
#include "workspace/time_range.h"

#include "logfile/sample_time.h"

#include <QRegularExpression>
#include <array>
#include <cmath>
#include <cstdio>

namespace workspace {

namespace {

const QString kIntervalSeparator = " - ";

// Only one or two digits with surrounding whitespace pass, and only within low..high: " 7 " gives
// 7 as an hour, while "007" and "24" give nothing.
std::optional<int> Number(const QString& text, int low, int high) {
  static const QRegularExpression digits("^\\s*(\\d{1,2})\\s*$");
  const auto match = digits.match(text);
  if (!match.hasMatch()) return std::nullopt;
  const int value = match.captured(1).toInt();
  if (value < low || value > high) return std::nullopt;
  return value;
}

// The year must be exactly four characters. QDate then rejects a day that passes Number but does
// not exist in that month, such as day 31 in a 30-day month.
std::optional<QDate> DateOf(const QString& text, QChar separator) {
  const QStringList parts = text.trimmed().split(separator);
  if (parts.size() != 3 || parts[2].size() != 4) return std::nullopt;
  bool yearOk = false;
  const int year = parts[2].toInt(&yearOk);
  const auto day = Number(parts[0], 1, 31);
  const auto month = Number(parts[1], 1, 12);
  if (!yearOk || !day || !month) return std::nullopt;
  const QDate date(year, *month, *day);
  if (!date.isValid()) return std::nullopt;
  return date;
}

// Sample times are whole seconds; rounding keeps 09:59:59.9999 from showing as 09:59:59.
QDateTime ToNearestSecond(double dayCount) {
  // Adding 500 ms and then dropping the resulting milliseconds rounds half up: 12.5 s gives 13 s,
  // and 12.4 s gives 12 s.
  const QDateTime shifted = logfile::DayCountToDateTime(dayCount).addMSecs(500);
  return shifted.addMSecs(-shifted.time().msec());
}

// "dd.mm.yyyy"
QString DottedDate(const QDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", date.day(), date.month(), date.year());
  return QString::fromLatin1(text);
}

}  // namespace

bool RangeTexts::operator==(const RangeTexts& o) const {
  return fromDate == o.fromDate && fromHour == o.fromHour && fromMinute == o.fromMinute && fromSecond == o.fromSecond &&
         toDate == o.toDate && toHour == o.toHour && toMinute == o.toMinute && toSecond == o.toSecond;
}

QStringList RangeDateItems(double globmin, double globmax) {
  const QDate first = ToNearestSecond(globmin).date();
  int days = 0;
  // Counts one-day steps from globmin while still below globmax: 100.5 to 102.2 steps at 100.5 and
  // 101.5, so days is 2 and three dates are listed. Equal or reversed ends list one date.
  for (double d = globmin; d < globmax; d += 1) ++days;
  QStringList items;
  items.reserve(days + 1);
  for (int i = 0; i <= days; ++i) items << DottedDate(first.addDays(i));
  return items;
}

QStringList RangeHourItems() {
  QStringList items;
  for (int hour = 0; hour <= 24; ++hour) items << QString::number(hour);
  return items;
}

QStringList RangeMinuteItems() {
  QStringList items;
  for (int minute = 0; minute <= 60; ++minute) items << QString("%1").arg(minute, 2, 10, QChar('0'));
  return items;
}

RangeTexts RangeTextsFor(double from, double to) {
  // Both ends are rounded first, so an end half a second or less before midnight shows the next
  // day's date and 00:00:00.
  const QDateTime start = ToNearestSecond(from), end = ToNearestSecond(to);
  const auto two = [](int value) { return QString("%1").arg(value, 2, 10, QChar('0')); };
  return {DottedDate(start.date()),   QString::number(start.time().hour()),
          two(start.time().minute()), two(start.time().second()),
          DottedDate(end.date()),     QString::number(end.time().hour()),
          two(end.time().minute()),   two(end.time().second())};
}

std::array<bool, 8> InvalidRangeTexts(const RangeTexts& t) {
  return {!DateOf(t.fromDate, '.'),     !Number(t.fromHour, 0, 23), !Number(t.fromMinute, 0, 59),
          !Number(t.fromSecond, 0, 59), !DateOf(t.toDate, '.'),     !Number(t.toHour, 0, 23),
          !Number(t.toMinute, 0, 59),   !Number(t.toSecond, 0, 59)};
}

std::optional<TimeRange> ParseRange(const RangeTexts& t) {
  for (bool invalid : InvalidRangeTexts(t))
    if (invalid) return std::nullopt;
  // Number has already shown each field to be digits only, so toInt cannot fail here; 13, 05 and
  // 09 give 47109 seconds. The order of from and to is not checked.
  const auto secondsOf = [](const QString& h, const QString& m, const QString& s) {
    return h.trimmed().toInt() * 3600 + m.trimmed().toInt() * 60 + s.trimmed().toInt();
  };
  return TimeRange{logfile::DayCount(*DateOf(t.fromDate, '.'), secondsOf(t.fromHour, t.fromMinute, t.fromSecond)),
                   logfile::DayCount(*DateOf(t.toDate, '.'), secondsOf(t.toHour, t.toMinute, t.toSecond))};
}

std::optional<QString> RangeProblem(const RangeTexts& t) {
  const auto invalid = InvalidRangeTexts(t);
  // Indices 0–3 are the start texts and 4–7 the end texts; each wrong end is quoted with its texts
  // as typed.
  const bool fromWrong = invalid[0] || invalid[1] || invalid[2] || invalid[3];
  const bool toWrong = invalid[4] || invalid[5] || invalid[6] || invalid[7];
  if (!fromWrong && !toWrong) return std::nullopt;
  const auto text = [](const QString& date, const QString& h, const QString& m, const QString& s) {
    return QString::fromUtf8("«%1 %2:%3:%4»").arg(date, h, m, s);
  };
  QStringList wrong;
  if (fromWrong) wrong << QString::fromUtf8("начало ") + text(t.fromDate, t.fromHour, t.fromMinute, t.fromSecond);
  if (toWrong) wrong << QString::fromUtf8("конец ") + text(t.toDate, t.toHour, t.toMinute, t.toSecond);
  return QString::fromUtf8(
             "Визуализируемый диапазон задан неверно: %1 не является датой и временем. "
             "Часы должны быть от 0 до 23, минуты и секунды от 00 до 59.")
      .arg(wrong.join(QString::fromUtf8(" и ")));
}

bool IsOutsideRange(const QString& intervalText, const std::optional<TimeRange>& range) {
  if (!range) return false;
  const int separator = intervalText.indexOf(kIntervalSeparator);
  if (separator < 0) return false;
  const auto first = logfile::TryParseSampleTime(intervalText.left(separator));
  // Here the end runs to the end of the text, while WholeRange and RangeTextsFromInterval cut it
  // to 19 characters.
  const auto last = logfile::TryParseSampleTime(intervalText.mid(separator + kIntervalSeparator.size()));
  if (!first || !last) return false;
  return range->from > *last || range->to < *first;
}

std::optional<TimeRange> WholeRange(const QStringList& intervalTexts) {
  std::optional<TimeRange> whole;
  for (const QString& interval : intervalTexts) {
    const int separator = interval.indexOf(kIntervalSeparator);
    if (separator < 0) continue;
    const auto first = logfile::TryParseSampleTime(interval.left(separator));
    const auto last = logfile::TryParseSampleTime(interval.mid(separator + kIntervalSeparator.size(), 19));
    if (!first || !last) continue;
    // The first parsed interval seeds the range, so min and max never compare against TimeRange's
    // zero defaults.
    if (!whole) whole = TimeRange{*first, *last};
    whole->from = std::min(whole->from, *first);
    whole->to = std::max(whole->to, *last);
  }
  return whole;
}

std::optional<RangeTexts> RangeTextsFromInterval(const QString& intervalText) {
  const int separator = intervalText.indexOf(kIntervalSeparator);
  if (separator < 0 || !logfile::TryParseSampleTime(intervalText.left(separator)) ||
      !logfile::TryParseSampleTime(intervalText.mid(separator + 3, 19)))
    return std::nullopt;
  QString s = intervalText;
  s.replace('/', '.');
  // The first colon belongs to the start time; in "dd/mm/yyyy hh:mm:ss" it sits at index 13,
  // giving hours 11–12, minutes 14–15 and seconds 17–18. toDate comes from this '.'-converted
  // copy, and the end's time fields come from the original text.
  const int colon = s.indexOf(':');
  const QString end = intervalText.mid(separator + 3, 19);
  const int endColon = end.indexOf(':');
  RangeTexts texts;
  texts.fromDate = s.left(10);
  texts.fromHour = s.mid(colon - 2, 2);
  texts.fromMinute = s.mid(colon + 1, 2);
  texts.fromSecond = s.mid(colon + 4, 2);
  texts.toDate = s.mid(separator + 3, 10);
  texts.toHour = end.mid(endColon - 2, 2);
  texts.toMinute = end.mid(endColon + 1, 2);
  texts.toSecond = end.mid(endColon + 4, 2);
  return texts;
}

}  // namespace workspace
