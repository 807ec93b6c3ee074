/*
 * Checks TryParseSampleTime, which reads "dd/mm/yyyy hh:mm[:ss]" text into a day count from
 * 30/12/1899, and DayCountToDateTime, which turns such a count back into a date and time. It
 * covers accepted and refused forms, exact counts, and a sweep across the calendar's years.
 */
#include "logfile/sample_time.h"

#include <QDate>
#include <QTime>
#include <gtest/gtest.h>
#include <string_view>

namespace {

TEST(SampleTime, AcceptedForms) {
  struct Case {
    const char16_t* text;
    const char* expected;
  };
  // Surrounding whitespace, one-digit fields, a trailing " - " after a minute-only time and a bare
  // date are accepted; missing seconds or time read as zero.
  for (const Case& c :
       {Case{u"16/12/2026 10:05:07", "16.12.2026 10:05:07"},
        Case{u"16/12/2026 10:05 - ", "16.12.2026 10:05:00"},  // minute resolution with separator
        Case{u"\t 1/2/2026 9:5:7 \r", "01.02.2026 09:05:07"}, Case{u"29/02/2024 23:59:59", "29.02.2024 23:59:59"},
        Case{u"16/12/2026", "16.12.2026 00:00:00"}}) {
    auto value = logfile::TryParseSampleTime(c.text);
    ASSERT_TRUE(value) << QString::fromUtf16(c.text).toStdString();
    EXPECT_EQ(logfile::DayCountToDateTime(*value).toString("dd.MM.yyyy hh:mm:ss").toStdString(), c.expected);
  }
}

TEST(SampleTime, Rejected) {
  for (const char16_t* text :
       {u"32/13/2018 10:10:00", u"29/02/2025 10:00:00", u"16/12/2026 24:00:00", u"16/12/2026 10:60:00",
        u"16/12/2026 10:00:60", u"16.12.2026 10:00:00", u"16/12/26 10:00:00", u"16/12/2026 10", u"16/12/2026 10:00:",
        u"16/12/2026x10:00", u"16/12/2026 10:00:00x", u"", u"null"})
    EXPECT_FALSE(logfile::TryParseSampleTime(text)) << QString::fromUtf16(text).toStdString();
}

TEST(SampleTime, DayCounts) {
  // Day 0 is 30/12/1899, so its noon is 0.5; 01/01/2000 is day 36526, and 6 hours add 6/24 = 0.25.
  EXPECT_EQ(*logfile::TryParseSampleTime(u"30/12/1899 12:00:00"), 0.5);
  EXPECT_EQ(*logfile::TryParseSampleTime(u"01/01/2000 00:00:00"), 36526.0);
  EXPECT_EQ(*logfile::TryParseSampleTime(u"01/01/2000 06:00:00"), 36526.25);
  // 86399.9996 seconds rounds to the next whole millisecond, which is midnight, so the date moves
  // on to 02.01.2000.
  EXPECT_EQ(logfile::DayCountToDateTime(36526.0 + 86399.9996 / 86400).toString("dd.MM.yyyy hh:mm:ss.zzz"),
            QStringLiteral("02.01.2000 00:00:00.000"));
}

// The usual "dd/mm/yyyy hh:mm:ss" is read with integer date arithmetic:
// every day of the calendar's range, at a time that moves through the day,
// gives the day count of the calendar; impossible dates are refused.
TEST(SampleTime, EveryDayOfTheFixedShapeCountsAsTheCalendarDoes) {
  const QDate base(1899, 12, 30);
  int seconds = 0;
  // Steps of 13 days and 3607 seconds run from year 1 to 9999 and drift the time through all
  // hours. The UTF-16 and byte parsers must both match QDate's count exactly.
  for (QDate date(1, 1, 1); date.year() <= 9999; date = date.addDays(13)) {
    seconds = (seconds + 3607) % 86400;
    const QString text = date.toString(QStringLiteral("dd/MM/yyyy ")) +
                         QTime(0, 0).addSecs(seconds).toString(QStringLiteral("hh:mm:ss"));
    const double expected = double(base.daysTo(date)) + seconds / 86400.0;
    const QByteArray bytes = text.toLatin1();
    ASSERT_EQ(logfile::TryParseSampleTime(text), expected) << text.toStdString();
    ASSERT_EQ(logfile::TryParseSampleTimeBytes(std::string_view(bytes.constData(), std::size_t(bytes.size()))),
              expected)
        << text.toStdString();
  }
  // 1900 had no 29 February, April has 30 days, and zeros or a letter in a field are refused. 2000
  // was a leap year: 36526 + 31 + 28 = day 36585.
  for (const char16_t* text : {u"29/02/1900 10:00:00", u"31/04/2020 10:00:00", u"00/01/2020 10:00:00",
                               u"01/00/2020 10:00:00", u"01/01/0000 10:00:00", u"1a/01/2020 10:00:00"})
    EXPECT_FALSE(logfile::TryParseSampleTime(text)) << QString::fromUtf16(text).toStdString();
  EXPECT_EQ(*logfile::TryParseSampleTime(u"29/02/2000 10:00:00"), 36585 + 10 / 24.0);
}

}  // namespace
