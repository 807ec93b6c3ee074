// The load-time scan (LoggerFileScan) and its steps, one line at a time,
// which the batch command's scan also runs beside the description scan's.
#pragma once

#include "logfile/encoding.h"
#include "logfile/data_line.h"
#include "logfile/line_text.h"
#include "logfile/logfile.h"
#include "logfile/markers.h"
#include "logfile/sample_time.h"

#include <QString>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>

namespace logfile {

// Result of LoggerFileScan.
struct DeviceSummary {
  QString label;  // first line of six characters or more after "Ярлык"
  bool channel1Present = true;
  bool channel2Present = true;
  bool oneChannel = false;  // device line begins "Устройство - 21"
  QString firstTimeText = "null";
  QString lastTimeText;
  double earliest = 0;  // day counts since 30.12.1899; 0 = no data line
  double latest = 0;
  QString tag2;  // comparison tag of the data channel; "false" without channel 2
};

// Load-time scan. Raises LogFileError for an unreadable file or a bad sample time.
DeviceSummary LoggerFileScan(const QString& path);
DeviceSummary LoggerFileScan(const LoggerFileBytes& file);

enum class LabelState { None, Pending, Description };  // "false", "OK", "Dan"

constexpr std::size_t SampleTimeEnd = 20;  // positions 2-20 hold the sample time

// Whether the first 20 bytes (positions 1-20) are ASCII.
inline bool FirstBytesAscii(const char* p) {
  static_assert(SampleTimeEnd == 20, "three loads cover positions 1-20");
  std::uint64_t a, b;
  std::uint32_t c;
  std::memcpy(&a, p, 8);
  std::memcpy(&b, p + 8, 8);
  std::memcpy(&c, p + 16, 4);
  return ((a | b | c) & 0x8080808080808080ull) == 0;
}

inline int Digit(char c) { return c - '0'; }
inline bool IsDigit(char c) { return unsigned(c - '0') < 10; }

class SummaryScan {
public:
  SummaryScan(const QString& path, TextEncoding encoding) : path_(path), encoding_(encoding) {}

  void Line(const char* p, std::size_t n, long lineNumber) {
    if (dataSection_ && labelState_ != LabelState::Pending && n >= SampleTimeEnd && FirstBytesAscii(p)) {
      DataLineFast(p, n, lineNumber);
      return;
    }
    std::u32string line = DecodeLine(p, n, encoding_);
    Steps(line, lineNumber);
  }

  // The buffer is about to be refilled: keep the last data line's bytes.
  void BeforeRefill() {
    if (lastLine_) {
      lastLineBytes_.assign(lastLine_, lastLineSize_);
      lastLine_ = nullptr;
    }
  }

  DeviceSummary Finish() {
    FlushFastTimes();
    if (lastLine_) BeforeRefill();
    if (haveLastLineBytes_)
      summary_.lastTimeText =
          ToQString(SampleTimeText(DecodeLine(lastLineBytes_.data(), lastLineBytes_.size(), encoding_)));
    if (summary_.oneChannel) {
      summary_.firstTimeText += QStringLiteral(":00");
      summary_.lastTimeText += QStringLiteral(":00");
    }
    return summary_;
  }

private:
  void Steps(const std::u32string& line, long lineNumber) {
    if (labelState_ == LabelState::None && BeginsWith(line, OneChannelDevice)) {
      summary_.channel2Present = false;
      summary_.oneChannel = true;
    }
    if (line.size() <= 5) return;
    if (dataSection_) {
      FirstDataLine(line);
      haveLastLineBytes_ = false;
      lastLine_ = nullptr;
      summary_.lastTimeText = ToQString(SampleTimeText(line));
      QString timeText = ToQString(Copy(line, 2, 19));
      FlushFastTimes();
      AddSampleTime(ParseSampleTime(timeText, path_, lineNumber));
    }
    if (labelState_ == LabelState::Pending) {
      summary_.label = ToQString(line);
      labelState_ = LabelState::None;
    }
    if (BeginsWith(line, LabelHeading)) labelState_ = LabelState::Pending;
    if (BeginsWith(line, MeasuredValuesHeader) || BeginsWith(line, TemperatureValuesHeader)) dataSection_ = true;
    if (labelState_ == LabelState::Description) {
      if (BeginsWith(line, DataChannel) && Contains(line, Absent)) summary_.channel2Present = false;
      if (BeginsWith(line, TemperatureChannel) && Contains(line, Absent)) summary_.channel1Present = false;
    }
    if (BeginsWith(line, DataSaved)) labelState_ = LabelState::Description;
  }

  void FirstDataLine(const std::u32string& line) {
    if (!tagDone_) {
      summary_.tag2 = ToQString(DataChannelTag(line, summary_.channel1Present, summary_.channel2Present));
      tagDone_ = true;
    }
    if (!firstTimeSet_) {
      summary_.firstTimeText = ToQString(SampleTimeText(line));
      firstTimeSet_ = summary_.firstTimeText != QLatin1String("null");
    }
  }

  // Inline on every data line; the rare cases are out of line.
  __attribute__((always_inline)) void DataLineFast(const char* p, std::size_t n, long lineNumber) {
    if (!tagDone_ || !firstTimeSet_) FirstDataLineBytes(p, n);
    lastLine_ = p;
    lastLineSize_ = n;
    haveLastLineBytes_ = true;
    const std::int64_t second = SecondFromBytes(p + 1);
    if (second <= 0) {
      RareSampleTime(p, second, lineNumber);
      return;
    }
    fastEarliest_ = std::min(fastEarliest_, second);
    fastLatest_ = std::max(fastLatest_, second);
  }

  __attribute__((noinline)) void FirstDataLineBytes(const char* p, std::size_t n) {
    FirstDataLine(DecodeLine(p, n, encoding_));
  }

  // A time the byte-level reading leaves to the general parser, or one at
  // or before the day count 0, which stands for "no time yet" in the
  // summary and is therefore taken in order.
  __attribute__((noinline)) void RareSampleTime(const char* p, std::int64_t second, long lineNumber) {
    FlushFastTimes();
    if (second == NotATime)
      AddSampleTime(ParseSampleTime(QString::fromLatin1(p + 1, SampleTimeEnd - 1), path_, lineNumber));
    else
      AddSampleTime(DayCountOfSecond(second));
  }

  static constexpr std::int64_t NotATime = INT64_MIN;

  // Whether the lanes of `word` that `digits` marks hold ASCII digits; the
  // bytes are ASCII, so adding 6 carries into no other lane.
  static bool DigitLanes(std::uint64_t word, std::uint64_t digits) {
    const std::uint64_t high = digits * 0xF0;
    return (word & high) == (0x30 * digits) && ((word + 6 * digits) & high) == (0x30 * digits);
  }

  // Positions 2-20 as bytes, as seconds since 30.12.1899 00:00:00:
  // "dd/mm/yyyy hh:mm:ss", or "dd/mm/yyyy hh:mm" followed by a blank.
  // NotATime for anything else, which goes to the general parser.
  std::int64_t SecondFromBytes(const char* t) {
    std::uint64_t date, time;  // "dd/mm/yy", "yy hh:mm"
    std::memcpy(&date, t, 8);
    std::memcpy(&time, t + 8, 8);
    // Lanes 2-7 of the second word: " hh:mm" (little-endian lane order).
    constexpr std::uint64_t timeDigits = 0x0101'0001'0100'0000ull;  // lanes 3, 4, 6 and 7
    constexpr std::uint64_t separatorLanes = 0x0000'FF00'00FF'0000ull;
    constexpr std::uint64_t separators = 0x0000'3A00'0020'0000ull;  // ' ' in lane 2, ':' in lane 5
    if (!DigitLanes(time, timeDigits) || (time & separatorLanes) != separators) return NotATime;
    const bool seconds = t[16] == ':' && IsDigit(t[17]) && IsDigit(t[18]);
    if (!seconds && t[16] != ' ') return NotATime;
    const std::uint16_t yearEnd = std::uint16_t(time & 0xFFFF);
    if ((date != cachedDate_ || yearEnd != cachedYearEnd_) && !CacheDate(date, yearEnd, t)) return NotATime;
    const int hour = Digit(t[11]) * 10 + Digit(t[12]);
    const int minute = Digit(t[14]) * 10 + Digit(t[15]);
    const int second = seconds ? Digit(t[17]) * 10 + Digit(t[18]) : 0;
    if (hour > 23 || minute > 59 || second > 59) return NotATime;
    return cachedDay_ * 86400 + hour * 3600 + minute * 60 + second;
  }

  // Reads and remembers the date "dd/mm/yyyy" while consecutive lines share it.
  __attribute__((noinline)) bool CacheDate(std::uint64_t date, std::uint16_t yearEnd, const char* t) {
    constexpr std::uint64_t dateDigits = 0x0101'0001'0100'0101ull;  // lanes 0, 1, 3, 4, 6, 7
    constexpr std::uint64_t slashLanes = 0x0000'FF00'00FF'0000ull;
    constexpr std::uint64_t slashes = 0x0000'2F00'002F'0000ull;
    if (!DigitLanes(date, dateDigits) || (date & slashLanes) != slashes || !IsDigit(t[8]) || !IsDigit(t[9]))
      return false;
    const int day = Digit(t[0]) * 10 + Digit(t[1]);
    const int month = Digit(t[3]) * 10 + Digit(t[4]);
    const int year = Digit(t[6]) * 1000 + Digit(t[7]) * 100 + Digit(t[8]) * 10 + Digit(t[9]);
    if (!QDate::isValid(year, month, day)) return false;
    cachedDay_ = std::int64_t(DayCount(QDate(year, month, day), 0));
    cachedDate_ = date;
    cachedYearEnd_ = yearEnd;
    return true;
  }

  // The bounds of the data lines read since the last flush, in seconds;
  // all of them after the day count 0, so the order they came in does not
  // matter.
  void FlushFastTimes() {
    if (fastEarliest_ > fastLatest_) return;
    AddSampleTime(DayCountOfSecond(fastEarliest_));
    AddSampleTime(DayCountOfSecond(fastLatest_));
    fastEarliest_ = INT64_MAX;
    fastLatest_ = INT64_MIN;
  }

  // As DayCount computes it: whole days, then the seconds of the day as the fraction.
  static double DayCountOfSecond(std::int64_t second) {
    std::int64_t day = second / 86400;
    std::int64_t rest = second % 86400;
    if (rest < 0) rest += 86400, --day;
    return double(day) + int(rest) / 86400.0;
  }

  void AddSampleTime(double t) {
    if (summary_.earliest == 0 || t < summary_.earliest) summary_.earliest = t;
    if (summary_.latest == 0 || t > summary_.latest) summary_.latest = t;
  }

  const QString& path_;
  TextEncoding encoding_;
  DeviceSummary summary_;
  LabelState labelState_ = LabelState::None;
  bool dataSection_ = false;
  bool tagDone_ = false;
  bool firstTimeSet_ = false;  // firstTimeText is no longer "null"

  const char* lastLine_ = nullptr;  // last data line of the fast path, still in the buffer
  std::size_t lastLineSize_ = 0;
  std::string lastLineBytes_;
  bool haveLastLineBytes_ = false;  // the last data line came through the fast path

  std::uint64_t cachedDate_ = 0;  // bytes of the cached "dd/mm/yyyy"
  std::uint16_t cachedYearEnd_ = 0;
  std::int64_t cachedDay_ = 0;  // its day count
  std::int64_t fastEarliest_ = INT64_MAX;
  std::int64_t fastLatest_ = INT64_MIN;
};

}  // namespace logfile
