// The visualised time range: the texts of the eight range selectors, the
// date-time values behind them and the range test of a device's interval.
// Date-time values are day counts (logfile/sample_time.h); interval texts are
// "dd/mm/yyyy hh:mm:ss - dd/mm/yyyy hh:mm:ss" as the grid shows them.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace workspace {

// The texts of the eight selectors, "с" first, then "по".
struct RangeTexts {
  QString fromDate, fromHour, fromMinute, fromSecond;
  QString toDate, toHour, toMinute, toSecond;
  bool operator==(const RangeTexts& other) const;
};

struct TimeRange {
  double from = 0, to = 0;
};

// Date items of the two date selectors of the range: the day of earliest, then one day more
// while the running value is earlier than latest.
QStringList RangeDateItems(double earliest, double latest);
QStringList RangeHourItems();    // "0" .. "24"
QStringList RangeMinuteItems();  // "00" .. "60", also the seconds

// SetRangeTexts: date "dd.mm.yyyy", hour without leading zero, minute and second with two digits.
RangeTexts RangeTextsFor(double from, double to);

// The range the selectors give; nothing when either end is not a valid date and time.
std::optional<TimeRange> ParseRange(const RangeTexts& texts);

// The message for a range that is not a valid date and time, naming each
// wrong end with its text; nothing when the range is valid.
std::optional<QString> RangeProblem(const RangeTexts& texts);

// Which of the eight selector texts keep the range from being a valid date
// and time, in the order of RangeTexts.
std::array<bool, 8> InvalidRangeTexts(const RangeTexts& texts);

// A device whose interval text "first - last" ends before the range starts or
// begins after it ends is outside; touching it at one instant is inside.
// Without a valid range, or with an interval that is not two date-times, the
// device counts as inside.
bool IsOutsideRange(const QString& intervalText, const std::optional<TimeRange>& range);

// "Весь диапазон": the earliest first and the latest last sample time of the
// interval texts; intervals without data are passed over; nothing without
// any (an empty table), and the selectors are then left as they are.
std::optional<TimeRange> WholeRange(const QStringList& intervalTexts);

// The range of one device's interval cell, cut out of its text as the
// selectors show it (hours keep their leading zero); nothing when the cell
// does not hold two date-times.
std::optional<RangeTexts> RangeTextsFromInterval(const QString& intervalText);

}  // namespace workspace
