// Sample times of logger data lines and the day counts the program computes
// with: whole days since 30.12.1899, the time of day as the fraction.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <optional>
#include <string_view>

namespace logfile {

// Day count of a date and a time of day given in seconds.
double DayCount(const QDate& date, int secondsOfDay);

// The wall-clock date and time of a day count, rounded to the millisecond,
// as a QDateTime in UTC (so that no time-zone rule shifts it).
QDateTime DayCountToDateTime(double dayCount);

// Parses a sample time: day/month/year ("dd/mm/yyyy", one or two digits for
// day and month, four for the year), then blanks and hours:minutes with
// optional seconds. Blanks and control characters around the text are
// ignored, and so is whatever follows the time after a blank (the " -" of a
// minute-resolution data line). Empty when the text is not a date and time.
std::optional<double> TryParseSampleTime(QStringView text);
// The same over the bytes of a line in either encoding of the logger files:
// a time is ASCII, so the bytes give the same result as the decoded text.
std::optional<double> TryParseSampleTimeBytes(std::string_view bytes);

// The same, raising LogFileError that names the file, the line and the text.
double ParseSampleTime(QStringView text, const QString& path, long lineNumber);

// `Файл <path>, строка <n>: "<text>" не является датой и временем`
QString NotADateTimeMessage(const QString& path, long lineNumber, QStringView text);

}  // namespace logfile
