// Sample times as the logger files write them: dd/mm/yyyy hh:mm[:ss], and
// date-time values as day counts since 30 December 1899 (time of day as the
// fraction), the unit of the chart's time axis.
#pragma once

#include <QDate>
#include <QStringView>
#include <optional>

struct SampleTime {
  QDate date;
  int secondOfDay = 0;

  double DayCount() const;  // days since 30.12.1899
};

// Day and month of one or two digits, a four-digit year, one or more blanks,
// hours and minutes of one or two digits, optional seconds. Nothing when the
// text is not a valid date and time.
std::optional<SampleTime> ParseSampleTime(QStringView text);
