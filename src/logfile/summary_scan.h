// The load-time scan's steps, one line at a time: LoggerFileScan runs them
// alone, the batch command's scan beside the description scan's.
#pragma once

#include "logfile/encoding.h"
#include "logfile/linetext.h"
#include "logfile/logfile.h"
#include "logfile/markers.h"
#include "logfile/sampletime.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace logfile {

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
    if (lastLine_) BeforeRefill();
    if (haveLastLineBytes_)
      summary_.lastTimeText = ToQString(SampleTimeText(DecodeLine(lastLineBytes_.data(), lastLineBytes_.size(), encoding_)));
    if (summary_.oneChannel) {
      summary_.firstTimeText += QStringLiteral(":00");
      summary_.lastTimeText += QStringLiteral(":00");
    }
    return summary_;
  }

private:
  void Steps(const std::u32string& line, long lineNumber) {
    if (labelState_ == LabelState::None && BeginsWith(line, OneChannelDevice)) {
      summary_.channel2Present = QStringLiteral("NO");
      summary_.oneChannel = true;
    }
    if (line.size() <= 5) return;
    if (dataSection_) {
      FirstDataLine(line);
      haveLastLineBytes_ = false;
      lastLine_ = nullptr;
      summary_.lastTimeText = ToQString(SampleTimeText(line));
      QString timeText = ToQString(Copy(line, 2, 19));
      AddSampleTime(ParseSampleTime(timeText, path_, lineNumber));
    }
    if (labelState_ == LabelState::Pending) {
      summary_.label = ToQString(line);
      labelState_ = LabelState::None;
    }
    if (BeginsWith(line, LabelHeading)) labelState_ = LabelState::Pending;
    if (BeginsWith(line, MeasuredValuesHeader) || BeginsWith(line, TemperatureValuesHeader)) dataSection_ = true;
    if (labelState_ == LabelState::Description) {
      if (BeginsWith(line, DataChannel) && Contains(line, Absent)) summary_.channel2Present = QStringLiteral("NO");
      if (BeginsWith(line, TemperatureChannel) && Contains(line, Absent)) summary_.channel1Present = QStringLiteral("NO");
    }
    if (BeginsWith(line, DataSaved)) labelState_ = LabelState::Description;
  }

  void FirstDataLine(const std::u32string& line) {
    if (!tagDone_) {
      summary_.tag2 = ToQString(DataChannelTag(line, summary_.channel1Present == QLatin1String("OK"),
                                               summary_.channel2Present == QLatin1String("OK")));
      tagDone_ = true;
    }
    if (!firstTimeSet_) {
      summary_.firstTimeText = ToQString(SampleTimeText(line));
      firstTimeSet_ = summary_.firstTimeText != QLatin1String("null");
    }
  }

  void DataLineFast(const char* p, std::size_t n, long lineNumber) {
    if (!tagDone_ || !firstTimeSet_) FirstDataLine(DecodeLine(p, n, encoding_));
    lastLine_ = p;
    lastLineSize_ = n;
    haveLastLineBytes_ = true;
    AddSampleTime(SampleTimeFromBytes(p + 1, lineNumber));
  }

  // Positions 2-20 as bytes: "dd/mm/yyyy hh:mm:ss", or "dd/mm/yyyy hh:mm"
  // followed by a blank. Anything else goes to the general parser.
  double SampleTimeFromBytes(const char* t, long lineNumber) {
    bool seconds = t[16] == ':' && IsDigit(t[17]) && IsDigit(t[18]);
    bool shape = IsDigit(t[0]) && IsDigit(t[1]) && t[2] == '/' && IsDigit(t[3]) && IsDigit(t[4]) && t[5] == '/' &&
                 IsDigit(t[6]) && IsDigit(t[7]) && IsDigit(t[8]) && IsDigit(t[9]) && t[10] == ' ' &&
                 IsDigit(t[11]) && IsDigit(t[12]) && t[13] == ':' && IsDigit(t[14]) && IsDigit(t[15]) &&
                 (seconds || t[16] == ' ');
    if (shape) {
      int hour = Digit(t[11]) * 10 + Digit(t[12]);
      int minute = Digit(t[14]) * 10 + Digit(t[15]);
      int second = seconds ? Digit(t[17]) * 10 + Digit(t[18]) : 0;
      if (hour < 24 && minute < 60 && second < 60 && CachedDate(t))
        return cachedDays_ + (hour * 3600 + minute * 60 + second) / 86400.0;  // as DayCount computes it
    }
    return ParseSampleTime(QString::fromLatin1(t, SampleTimeEnd - 1), path_, lineNumber);
  }

  // The date of "dd/mm/yyyy", remembered while consecutive lines share it.
  bool CachedDate(const char* t) {
    std::uint64_t head;
    std::uint16_t tail;
    std::memcpy(&head, t, 8);
    std::memcpy(&tail, t + 8, 2);
    if (head == cachedHead_ && tail == cachedTail_) return true;
    int day = Digit(t[0]) * 10 + Digit(t[1]);
    int month = Digit(t[3]) * 10 + Digit(t[4]);
    int year = Digit(t[6]) * 1000 + Digit(t[7]) * 100 + Digit(t[8]) * 10 + Digit(t[9]);
    if (!QDate::isValid(year, month, day)) return false;
    cachedDays_ = DayCount(QDate(year, month, day), 0);
    cachedHead_ = head;
    cachedTail_ = tail;
    return true;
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

  std::uint64_t cachedHead_ = 0;  // bytes of the cached "dd/mm/yyyy"
  std::uint16_t cachedTail_ = 0;
  double cachedDays_ = 0;         // its day count
};

}  // namespace logfile
