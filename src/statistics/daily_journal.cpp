/*
 * Builds the daily journal's column lists, its grouping of channel reports into devices, and the
 * notes printed under it. JournalColumns gives each channel kind a fixed list of entries. Each
 * entry pairs a header and a number format with an accessor that turns one day's ChannelStatistics
 * into a cell. JournalDevices walks the reports once, groups the consecutive ones of a table row
 * into a device and gathers the days any of them has. JournalDevice::Day then looks up one
 * channel's figures for one of those days. A figure that is absent becomes an empty cell.
 */
#include "statistics/daily_journal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace statistics {

namespace {

using namespace figure_format;

// An empty optional gives a default QVariant, so the cell stays blank instead of showing 0.
FigureValue Number(std::optional<double> value) { return value ? FigureValue(*value) : FigureValue(); }

// Times of day: the day stands in the row. Taken from the whole seconds, not
// by subtracting the day from the time, which leaves a value just under the
// second (23:40:00 would read 23:39:59).
FigureValue TimeOfDay(std::optional<double> time) {
  if (!time) return FigureValue();
  // For example, 45000.75 days rounds to 3888064800 seconds, and the remainder 64800 is read back
  // as 0.75, that is 18:00:00.
  const std::int64_t seconds = std::llround(*time * 86400.0) % 86400;
  // C++ % keeps the sign of the dividend, so a time before day zero leaves a negative remainder,
  // which is moved back into 0..86399 here.
  return FigureValue(double(seconds < 0 ? seconds + 86400 : seconds) / 86400.0);
}

}  // namespace

const std::vector<JournalColumn>& JournalColumns(ChannelKind kind) {
  // The lists are static and built on the first call. The references they hold to the
  // figure_format constants, and the reference returned, stay valid for the whole run.
  static const std::vector<JournalColumn> values = {
      {"Отсчётов", kCount, [](const ChannelStatistics& s) { return FigureValue(double(s.samples)); }},
      {"Минимум", kValue, [](const ChannelStatistics& s) { return Number(s.minimum); }},
      {"Время минимума", kTimeOfDay, [](const ChannelStatistics& s) { return TimeOfDay(s.minimumTime); }},
      {"Максимум", kValue, [](const ChannelStatistics& s) { return Number(s.maximum); }},
      {"Время максимума", kTimeOfDay, [](const ChannelStatistics& s) { return TimeOfDay(s.maximumTime); }},
      {"Среднее", kValue, [](const ChannelStatistics& s) { return Number(s.mean); }},
      {"Время выше верхнего предела", kDuration, [](const ChannelStatistics& s) { return Number(s.timeAbove); }},
      {"Время ниже нижнего предела", kDuration, [](const ChannelStatistics& s) { return Number(s.timeBelow); }},
  };
  static const std::vector<JournalColumn> events = {
      {"Отсчётов", kCount, [](const ChannelStatistics& s) { return FigureValue(double(s.samples)); }},
      {"Доля времени «Есть»", kShare, [](const ChannelStatistics& s) { return Number(s.shareOn); }},
      {"Доля времени «Нет»", kShare, [](const ChannelStatistics& s) { return Number(s.shareOff); }},
  };
  // Temperature and Other channels share the value columns; only Event channels get the share
  // columns.
  return kind == ChannelKind::Event ? events : values;
}

// The channel's days are ascending, because ComputeChannelFigures builds them from a std::map
// keyed by day. lower_bound finds the first day not before `day`, and only an exact match counts
// as that day.
const ChannelStatistics* JournalDevice::Day(const ChannelReport& channel, double day) const {
  const auto found = std::lower_bound(channel.days.begin(), channel.days.end(), day,
                                      [](const DayStatistics& d, double value) { return d.day < value; });
  return found != channel.days.end() && found->day == day ? &found->figures : nullptr;
}

QList<JournalDevice> JournalDevices(const QList<ChannelReport>& reports) {
  QList<JournalDevice> devices;
  int lastRow = -1;
  for (const ChannelReport& r : reports) {
    // Only adjacent reports of the same row are grouped. A row that appears again after another
    // row starts a second device.
    if (devices.isEmpty() || r.row != lastRow) devices.append({r.fileName, r.label, {}, {}});
    lastRow = r.row;
    JournalDevice& device = devices.last();
    // The device keeps the address of the element of `reports`, not a copy of it.
    device.channels.append(&r);
    for (const DayStatistics& d : r.days) device.days.push_back(d.day);
  }
  for (JournalDevice& device : devices) {
    // Sorting and then unique leaves each day once, even when both channels have samples on it.
    std::sort(device.days.begin(), device.days.end());
    device.days.erase(std::unique(device.days.begin(), device.days.end()), device.days.end());
  }
  return devices;
}

// `excursions` is empty when neither limit exists, and value_or(0) then reads it as never outside.
bool OutsideLimits(const ChannelStatistics& figures) { return figures.excursions.value_or(0) > 0; }

const std::vector<const char*>& JournalNotes() {
  static const std::vector<const char*> notes = {
      "Сутки, которые видимый диапазон срезает, учитывают только отсчёты внутри диапазона; сутки без отсчётов "
      "в диапазоне не показаны.",
      "Время выше и ниже пределов и доли времени: каждый отсчёт действует до следующего отсчёта; часть этого "
      "времени после полуночи относится к следующим суткам, последний отсчёт не добавляет времени.",
      "Время минимума и максимума - время суток; значения взяты после поправок и сглаживания, как на листе "
      "«Данные».",
  };
  return notes;
}

}  // namespace statistics
