/*
 * Tests the export's number text helpers: ValueText, RoundedValue as its rounding without the
 * text, and ParseNumberText with its ASCII byte counterpart ParseNumberBytes. It also tests the
 * visualised range built from the eight selectors and the output base name. Several tests check
 * helpers against each other rather than against fixed values: RoundedValue against ValueText read
 * back, and ParseNumberBytes against ParseNumberText and std::from_chars. These run over large
 * generated sets with fixed seeds, so any failure reproduces.
 */
#include "export/number_text.h"
#include "export/output_name.h"
#include "logfile/sample_time.h"
#include "export/visualised_range.h"
#include "export/export_error.h"
#include "workbook/number_text.h"

#include "qt_printers.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iomanip>
#include <random>
#include <vector>
#include <charconv>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using namespace export_;

namespace {

// A double's bits, so that -0 and 0 are told apart.
std::uint64_t BitsOf(double value) {
  std::uint64_t bits;
  // Copies the object representation instead of comparing doubles, since -0.0 == 0.0 would hide a
  // sign difference.
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

}  // namespace

// Values are rounded to eight significant digits, then shown with exactly twelve decimals. For
// example, 0.0000001234567 needs thirteen decimals for eight digits, so the twelve-decimal limit
// gives 0.000000123457. A value of -1e-13 rounds to zero and is written without a sign.
TEST(ValueText, EightSignificantDigitsAndTwelveDecimalsWithAFullStop) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {23.456, "23.456000000000"},
      {-0.5, "-0.500000000000"},
      {0, "0.000000000000"},
      {100, "100.000000000000"},
      {1.0 / 3, "0.333333330000"},
      {2.0 / 3 * 100, "66.666667000000"},
      {-12345.678949, "-12345.679000000000"},
      {123456789, "123456790.000000000000"},  // 10^8 and more: still eight significant digits
      {9.99999999e9, "10000000000.000000000000"},
      {0.000012345678912, "0.000012345679"},  // twelve decimals limit first
      {0.0000001234567, "0.000000123457"},
      {-0.0000000000001, "0.000000000000"},  // no negative zero
      {99.999999996, "100.000000000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(ValueText(c.value), QString::fromLatin1(c.text)) << c.value;
}

// A full stop is always a decimal point, and the separator passed in is accepted as well, so with
// '.' a comma is invalid. Surrounding spaces, a sign, an exponent and a leading point are
// accepted; infinities, NaN, overflow, hex, repeated signs and trailing symbols give nullopt.
TEST(ParseNumberText, FullStopAlwaysWorksTheLocaleSeparatorToo) {
  EXPECT_EQ(ParseNumberText(u"1.5", ','), 1.5);
  EXPECT_EQ(ParseNumberText(u"1,5", ','), 1.5);
  EXPECT_EQ(ParseNumberText(u"1.5", '.'), 1.5);
  EXPECT_EQ(ParseNumberText(u"1,5", '.'), std::nullopt);
  EXPECT_EQ(ParseNumberText(u"  -2.25 ", '.'), -2.25);
  EXPECT_EQ(ParseNumberText(u"+3", '.'), 3);
  EXPECT_EQ(ParseNumberText(u"1e3", '.'), 1000);
  EXPECT_EQ(ParseNumberText(u".5", '.'), 0.5);
  for (const char16_t* bad :
       {u"", u"  ", u"abc", u"1.2.3", u"1,5,0", u"inf", u"nan", u"1e999", u"--1", u"+-1", u"1 2", u"0x10", u"1.5%"})
    EXPECT_EQ(ParseNumberText(bad, ','), std::nullopt) << QString::fromUtf16(bad).toStdString();
}

// The rounding without the text gives the very double the text reads back
// as: ties of eight digits, powers of ten, the twelve-decimal limit, logged
// values through coefficients, and random values of every magnitude.
TEST(RoundedValue, EqualsTheValueTextReadBack) {
  // The fixed cases include signed zeros, eight-digit ties, powers of ten, values near the
  // twelve-decimal limit, and extremes down to the smallest subnormal.
  std::vector<double> values = {0.0,
                                -0.0,
                                1,
                                10,
                                100,
                                -100,
                                1e7,
                                1e8,
                                99999999.5,
                                12345678.5,
                                12345678.49999999,
                                1.00000005,
                                9.99999995,
                                99.999999996,
                                0.1,
                                0.3,
                                2.0 / 3 * 100,
                                1e-4,
                                9.9999999e-5,
                                1e-5,
                                1.234567e-5,
                                1e15,
                                1e22,
                                1e300,
                                -1e-300,
                                5e-324,
                                0.0000001234567};
  // Covers logged readings put through scale and offset coefficients: 10001 values × 6
  // coefficients × 2 formulas gives 120012 values.
  for (int logged = -5000; logged <= 5000; ++logged)
    for (double a : {1.0, 1.8, 0.5, -1.5, 1e-7, 123456.789}) {
      values.push_back(a * (logged / 100.0) - 40);
      values.push_back(a * (logged / 16.0));
    }
  // Fixed seed, so the 200000 random values, alternately positive and negative with exponents from
  // -20 to 30, are the same on every run.
  std::mt19937_64 random(26);
  std::uniform_real_distribution<double> mantissa(1, 10);
  std::uniform_int_distribution<int> exponent(-20, 30);
  for (int i = 0; i < 200000; ++i)
    values.push_back((i % 2 ? -1 : 1) * mantissa(random) * std::pow(10.0, exponent(random)));
  for (double v : values) {
    // The expected value is whatever the text reads back as, so -0.0 must round to +0, since its
    // text carries no sign.
    const double expected = *ParseNumberText(ValueText(v), '.');
    const double rounded = RoundedValue(v);
    ASSERT_EQ(BitsOf(rounded), BitsOf(expected))
        << std::setprecision(17) << v << " gave " << rounded << " instead of " << expected;
  }
}

// For ASCII input the byte reader must agree with the text reader for both separators, including
// failures.
TEST(ParseNumberBytes, ReadsWhatTheTextReads) {
  for (const char* text : {"1.5", "1,5", "  -2.25 ", "+3", "1e3", "x", "", "1.2.3", "+-1", "1e999"})
    for (QChar separator : {QChar(','), QChar('.')})
      EXPECT_EQ(ParseNumberBytes(text, separator), ParseNumberText(QString::fromLatin1(text), separator)) << text;
  // Bytes beyond ASCII are for the decoded text to read.
  EXPECT_EQ(ParseNumberBytes("1\xD9\xAB"
                             "5",
                             QChar(0x066B)),
            std::nullopt);
  EXPECT_EQ(ParseNumberText(QString::fromUtf8("1\xD9\xAB"
                                              "5"),
                            QChar(0x066B)),
            1.5);
  EXPECT_EQ(ParseNumberBytes("1\xB7"
                             "5",
                             QChar(0xB7)),
            std::nullopt);
}

// Short decimals, read digit by digit, give exactly what the general reading
// of the text gives, signed zeros included.
TEST(ParseNumberBytes, ShortDecimalsReadAsTheGeneralReadingReadsThem) {
  std::mt19937 random(7);
  for (int n = 0; n < 200000; ++n) {
    // One text in four gets a minus sign. There are 1 to 17 digits and the point position ranges
    // from -1 (no point) to digits (trailing point). One digit draw in three uses only 0 and 1, to
    // produce long runs of those digits.
    std::string text = random() % 4 == 0 ? "-" : "";
    const int digits = 1 + int(random() % 17);
    const int point = int(random() % (digits + 2)) - 1;  // -1: none
    for (int i = 0; i < digits; ++i) {
      if (i == point) text += '.';
      text += char('0' + random() % (random() % 3 == 0 ? 2 : 10));
    }
    if (point == digits) text += '.';
    double expected = 0;
    // std::from_chars is the reference reading; the assert below makes sure it consumed the whole
    // text, so only valid decimals are compared.
    const auto read = std::from_chars(text.data(), text.data() + text.size(), expected);
    ASSERT_EQ(read.ptr, text.data() + text.size()) << text;
    // The text holds only '.', which is read whichever separator is given.
    for (QChar separator : {QChar('.'), QChar(',')}) {
      const auto value = ParseNumberBytes(text, separator);
      ASSERT_TRUE(value) << text;
      ASSERT_EQ(BitsOf(*value), BitsOf(expected)) << text << " gave " << *value;
    }
  }
  // A lone sign or point, doubled points or signs, and a trailing point after a fraction are all
  // rejected.
  for (const char* text : {"-", ".", "-.", "1..5", "1.5.", "--1", "1-"})
    EXPECT_EQ(ParseNumberBytes(text, '.'), std::nullopt) << text;
  EXPECT_EQ(ParseNumberBytes("-.5", '.'), -0.5);
  EXPECT_EQ(ParseNumberBytes("12,75", ','), 12.75);
}

TEST(ParseNumberText, ReadsBackEveryValueText) {
  // ValueText always writes a full stop, so the separator passed in makes no difference when
  // reading it back.
  for (double v : {23.456, -0.5, 1.0 / 7, 123456789.0, 1e-7})
    EXPECT_EQ(ParseNumberText(ValueText(v), ','), ParseNumberText(ValueText(v), '.'));
}

// Values up to the largest double: the whole text, read back as the value
// rounded to eight significant digits, by the export and by the workbook.
TEST(ValueText, HugeValuesKeepEveryDigit) {
  // Every integer digit is written: the largest double rounds to 17976931 followed by 301 zeros,
  // 309 digits before the point.
  const double largest = std::numeric_limits<double>::max();
  const struct {
    double value;
    std::string text;
  } cases[] = {
      {1e51, "1" + std::string(51, '0') + ".000000000000"},
      {-1e60, "-1" + std::string(60, '0') + ".000000000000"},
      {largest, "17976931" + std::string(301, '0') + ".000000000000"},
      {-largest, "-17976931" + std::string(301, '0') + ".000000000000"},
  };
  for (const auto& c : cases) {
    const QString text = ValueText(c.value);
    EXPECT_EQ(text.toStdString(), c.text);
    const auto back = ParseNumberText(text, ',');
    ASSERT_TRUE(back) << c.text;
    // The text is rounded to eight digits, so reading it back lands within a relative 1e-7 of the
    // value, not exactly on it.
    EXPECT_NEAR(*back, c.value, std::fabs(c.value) * 1e-7);
    // The workbook's own full-stop reader must give the same double as the export's reader.
    EXPECT_EQ(workbook::ParseFullStopNumber(text), back);
  }
  // Leading zeros do not count towards any length limit: 400 of them still read as 1.5.
  EXPECT_EQ(ParseNumberText(QString(400, '0') + "1.5", '.'), 1.5);
}

TEST(VisualisedRange, BuiltFromTheEightSelectorsBothEndsInclusive) {
  // The selectors are start date, hour, minute, second, then the same four for the end; hours may
  // be unpadded, as "9" here.
  const VisualisedRange range = ParseVisualisedRange({"01.02.2018", "9", "00", "00", "03.02.2018", "10", "30", "15"});
  const double start = *logfile::TryParseSampleTime(u"01/02/2018 09:00:00");
  const double end = *logfile::TryParseSampleTime(u"03/02/2018 10:30:15");
  EXPECT_TRUE(range.Contains(start));
  EXPECT_TRUE(range.Contains(end));
  // One second is 1/86400 of a day-based serial, so both bounds are inclusive to the second.
  EXPECT_FALSE(range.Contains(start - 1.0 / 86400));
  EXPECT_FALSE(range.Contains(end + 1.0 / 86400));
}

TEST(VisualisedRange, AnEndThatIsNoDateTimeIsNamed) {
  try {
    // Hour 24 is not a valid time. The message quotes the end's date and time joined as written,
    // with the end named as the failing part.
    ParseVisualisedRange({"01.02.2018", "9", "00", "00", "03.02.2018", "24", "00", "00"});
    FAIL();
  } catch (const ExportError& e) {
    EXPECT_EQ(
        e.Message(),
        QStringLiteral("Конец визуализируемого диапазона - \"03.02.2018 24:00:00\" - не является датой и временем."));
  }
  try {
    // Minute 60 is rejected at the start, and the message names the start.
    ParseVisualisedRange({"01.02.2018", "9", "60", "00", "03.02.2018", "1", "00", "00"});
    FAIL();
  } catch (const ExportError& e) {
    EXPECT_EQ(
        e.Message(),
        QStringLiteral("Начало визуализируемого диапазона - \"01.02.2018 9:60:00\" - не является датой и временем."));
  }
}

TEST(OutputBaseName, DirectoryPrefixAndTwentyFourHourStamp) {
  const QDateTime started(QDate(2019, 3, 5), QTime(21, 7, 3));
  // The stamp is ddMMyy_HHmmss in 24-hour form: 05.03.2019 21:07:03 gives 050319_210703. A slash
  // is added only when the directory lacks one.
  EXPECT_EQ(OutputBaseName("/data/", started), "/data/Tervika-050319_210703");
  EXPECT_EQ(OutputBaseName("/data", started), "/data/Tervika-050319_210703");
}
