// The statistics of one channel and their sheet: the input's first byte
// chooses the channel's kind and which limits it has; then come the two
// limits (8 bytes each), the length of the curve's name (1 byte, in pairs
// of letters) and records of a value (8 bytes), a step in time
// (4 bytes, seconds, negative when the logger's clock was set back) and an
// event state (1 byte); switch 0x40 adds the days. Every figure must be finite, every duration at
// least zero and within the time the logger ran forward (a clock set back and
// forward again runs longer than its first to last sample), every share
// within 0..1, and the sheet must take them all.
#include "statistics/channel_statistics.h"
#include "statistics/device_statistics.h"
#include "export/statistics_sheet.h"
#include "workbook/workbook.h"
#include "workbook/workbook_error.h"
#include "workbook/worksheet.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

using namespace export_;
using namespace statistics;

namespace {

template <typename T>
bool Take(const std::uint8_t*& data, std::size_t& size, T& out) {
  if (size < sizeof out) return false;
  std::memcpy(&out, data, sizeof out);
  data += sizeof out, size -= sizeof out;
  return true;
}

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

void CheckFinite(const std::optional<double>& v) { Check(!v || std::isfinite(*v)); }

// The sample times a logger file can give: day counts of the years 1..9999.
constexpr double kFirstDay = -693593, kLastDay = 2958465;

// `forward`: the sum of the steps forward in time, which bounds every duration.
void CheckFigures(const ChannelStatistics& s, double forward) {
  const double longest = forward * (1 + 1e-9);
  for (const auto* v : {&s.minimum, &s.minimumTime, &s.maximum, &s.maximumTime, &s.mean, &s.standardDeviation,
                        &s.meanKineticTemperature, &s.timeAbove, &s.timeBelow, &s.shareOn, &s.shareOff, &s.interval})
    CheckFinite(*v);
  if (s.mean) Check(*s.minimum <= *s.mean && *s.mean <= *s.maximum);
  if (s.standardDeviation) Check(*s.standardDeviation >= 0);
  if (s.timeAbove) Check(*s.timeAbove >= 0 && *s.timeAbove <= longest);
  if (s.timeBelow) Check(*s.timeBelow >= 0 && *s.timeBelow <= longest);
  if (s.timeAbove && s.timeBelow) Check(*s.timeAbove + *s.timeBelow <= longest);
  if (s.excursions) Check(*s.excursions >= 0 && *s.excursions <= s.samples);
  if (s.shareOn) Check(*s.shareOn >= 0 && *s.shareOn <= 1 && *s.shareOff >= 0 && *s.shareOff <= 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::uint8_t head = 0;
  if (!Take(data, size, head)) return 0;
  const ChannelKind kind = head % 3 == 0   ? ChannelKind::Temperature
                           : head % 3 == 1 ? ChannelKind::Other
                                           : ChannelKind::Event;
  ChannelLimits limits;
  double upper = 0, lower = 0;
  if (!Take(data, size, upper) || !Take(data, size, lower)) return 0;
  if ((head & 0x10) && std::isfinite(upper)) limits.upper = upper;
  if ((head & 0x20) && std::isfinite(lower)) limits.lower = lower;
  std::uint8_t nameLength = 0;
  if (!Take(data, size, nameLength)) return 0;

  ChannelSamples samples;
  // Sample times are whole seconds, made as the reader makes them: the day
  // plus the seconds of the day / 86400.
  std::int64_t second = 45000LL * 86400;
  double value = 0;
  std::int32_t step = 0;
  std::uint8_t on = 0;
  double forward = 0;
  while (samples.times.size() < 4096 && Take(data, size, value) && Take(data, size, step) && Take(data, size, on)) {
    if (!std::isfinite(value)) continue;  // the export's values are numbers read from text
    const std::int64_t next =
        std::clamp<std::int64_t>(second + step, std::int64_t(kFirstDay) * 86400, std::int64_t(kLastDay) * 86400);
    if (!samples.times.empty()) forward += double(std::max<std::int64_t>(next - second, 0)) / 86400;
    second = next;
    const std::int64_t day = second >= 0 ? second / 86400 : -((-second + 86399) / 86400);
    samples.times.push_back(double(day) + double(second - day * 86400) / 86400.0);
    samples.values.push_back(value);
    samples.eventOn.push_back(on & 1);
  }

  const ChannelFigures figures = ComputeChannelFigures(samples, kind, limits, head & 0x40);
  for (const DayStatistics& day : figures.days) CheckFigures(day.figures, forward);
  const ChannelStatistics& s = figures.whole;
  Check(s.samples == int(samples.times.size()));
  CheckFigures(s, forward);

  // The sheet: every figure as a cell, the limit lines as their table.
  workbook::Workbook book(workbook::SheetLocale(), 1);
  ChannelReport report;
  report.fileName = QStringLiteral("fuzz.txt");
  report.curveName = QString(2 * nameLength, QChar(0x44F));
  report.kind = kind;
  report.statistics = s;
  const QList<ChannelReport> reports{report};
  try {
    const int row = WriteStatisticsSheet(book.Sheets(1), reports, {});
    WriteLimitLineTable(book.Sheets(1), row, QStringLiteral("Линии пределов на графике"), LimitLinesOf(reports));
  } catch (const workbook::WorkbookError&) {
    __builtin_trap();  // no figure the sheet refuses
  }
  return 0;
}
