/*
 * Parses logger sample times of the form "d/m/yyyy h:mm[:ss]" and turns a parsed date and second
 * of day into a fractional day count. A forward-only cursor reads the trimmed text field by field,
 * and any missing field or separator gives nothing at once. Hour, minute and second are
 * range-checked only after the whole text has been read. QDate then rejects an impossible day or
 * month, such as 31/02.
 */
#include "export/sample_time.h"

namespace {

constexpr qint64 kDayZero = 2415019;  // Julian day of 30.12.1899

class Cursor {
public:
  explicit Cursor(QStringView text) : text_(text) {}

  // A number of minDigits..maxDigits decimal digits.
  std::optional<int> Number(int minDigits, int maxDigits) {
    int value = 0, digits = 0;
    // Only ASCII digits count, because isDigit also accepts digits of other scripts and their code
    // minus '0' would give wrong values. Reading stops at maxDigits, so a third digit is left for
    // AtEnd or the next Take to reject.
    while (pos_ < text_.size() && digits < maxDigits && text_[pos_].isDigit() && text_[pos_].unicode() < 128) {
      value = value * 10 + (text_[pos_].unicode() - '0');
      ++pos_, ++digits;
    }
    if (digits < minDigits) return std::nullopt;
    return value;
  }
  bool Take(char c) {
    if (pos_ >= text_.size() || text_[pos_] != QLatin1Char(c)) return false;
    ++pos_;
    return true;
  }
  bool Blanks() {
    const qsizetype start = pos_;
    while (pos_ < text_.size() && text_[pos_] == QLatin1Char(' ')) ++pos_;
    return pos_ > start;
  }
  bool AtEnd() const { return pos_ == text_.size(); }

private:
  QStringView text_;
  qsizetype pos_ = 0;
};

}  // namespace

// Example: 31.12.1899 at 12:00:00 is Julian day kDayZero + 1, so it gives 1 + 43200/86400 = 1.5.
double SampleTime::DayCount() const { return double(date.toJulianDay() - kDayZero) + secondOfDay / 86400.0; }

std::optional<SampleTime> ParseSampleTime(QStringView text) {
  Cursor in(text.trimmed());
  const auto day = in.Number(1, 2);
  if (!day || !in.Take('/')) return std::nullopt;
  const auto month = in.Number(1, 2);
  if (!month || !in.Take('/')) return std::nullopt;
  const auto year = in.Number(4, 4);
  // At least one blank must separate date and time, and any number of blanks is accepted.
  if (!year || !in.Blanks()) return std::nullopt;
  const auto hour = in.Number(1, 2);
  if (!hour || !in.Take(':')) return std::nullopt;
  const auto minute = in.Number(1, 2);
  if (!minute) return std::nullopt;
  int second = 0;
  if (in.Take(':')) {
    const auto s = in.Number(1, 2);
    if (!s) return std::nullopt;
    second = *s;
  }
  // Text such as "25:00" reads its digits but is rejected here, as is anything left after the last
  // field.
  if (!in.AtEnd() || *hour > 23 || *minute > 59 || second > 59) return std::nullopt;
  const QDate date(*year, *month, *day);
  if (!date.isValid()) return std::nullopt;
  return SampleTime{date, *hour * 3600 + *minute * 60 + second};
}
